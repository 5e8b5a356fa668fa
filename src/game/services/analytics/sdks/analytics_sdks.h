#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/json.h"
#include "game/services/analytics/analytics_parameters.h"

namespace plonx {

/// The service that tells where installations came from.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    virtual void SendEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void AnonymizeUser(bool anonymize) = 0;
    virtual void LogAdRevenue(const std::string& mediationNetwork, double revenue, const std::string& currency) = 0;
};

/// Something that the player gained or spent.
struct ResourceEvent {
    std::string FlowType;
    std::string Currency;
    int Amount = 0;
    std::string ItemType;
    std::string ItemId;
    engine::Json::Object CustomFields;
};

/// The service that takes design events: names whose parts are joined by ':', with at most one number.
class IDesignEventSdk {
public:
    virtual ~IDesignEventSdk() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetSubmissionEnabled(bool enabled) = 0;
    virtual void SendDesignEvent(const std::string& name, std::optional<float> value) = 0;
    virtual void SendResourceEvent(const ResourceEvent& event) = 0;
};

/// The crash-reporting service, which takes events too.
class ICrashReportingSdk {
public:
    static constexpr int Available = 0;

    virtual ~ICrashReportingSdk() = default;
    /// Starts the service. The status may be delivered on any thread, but not after the service has gone.
    virtual void CheckDependencies(std::function<void(int status)> onChecked) = 0;
    virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

/// The social service, which the game only starts.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
};

/// One event of the VMR data service: "name", up to three subtypes and the client's default parameters.
struct AnalyticsEvent {
    engine::Json::Object Members;
    std::optional<std::int64_t> Value;
    bool IsAnonymous = false;

    static AnalyticsEvent Create(engine::Json::Object members);
    void Anonymize() { IsAnonymous = true; }
};

/// The client of the VMR data service. It accepts every event at any time.
class HAnalyticsVMR {
public:
    virtual ~HAnalyticsVMR() = default;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
    virtual engine::Json::Object VmrAdditionalDefaultParameters() const = 0;
    /// Empty while the service has given none.
    virtual std::string UserId() const = 0;
};

/// The receivers of this run. They are the local ones unless they are replaced before the game starts.
struct AnalyticsSdks {
    std::shared_ptr<IAttributionSdk> Attribution;
    std::shared_ptr<IDesignEventSdk> DesignEvents;
    std::shared_ptr<ICrashReportingSdk> CrashReporting;
    std::shared_ptr<ISocialSdk> Social;
    std::shared_ptr<HAnalyticsVMR> Vmr;

    static AnalyticsSdks& Current();
};

/// The parameters as the members of a JSON object.
engine::Json::Object ToJsonMembers(const AnalyticsParameters& parameters);

}  // namespace plonx
