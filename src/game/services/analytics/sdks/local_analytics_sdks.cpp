/*
 * Implements the analytics receivers locally, with all but the social one writing to a shared
 * journal under their own labels. Attribution events are marked while the user is anonymous,
 * design events are dropped while submission is off, and crash and VMR events are written in any
 * case. The writers share ownership of the journal, so it lives as long as a receiver that uses
 * it.
 */
#include "game/services/analytics/sdks/local_analytics_sdks.h"

#include <utility>

#include "game/services/analytics/sdks/analytics_journal.h"

namespace plonx {
namespace {

using engine::Json;

/// One receiver's way into the shared journal.
struct JournalWriter {
    std::shared_ptr<IAnalyticsJournal> Journal;
    // This is not owned, so the text must outlive the writer. The factory below passes string
    // literals, which last for the whole run.
    const char* Receiver;

    void Write(const std::string& name, Json::Object details) const {
        Journal->Append({Receiver, name, std::move(details)});
    }
};

class LocalAttribution final : public IAttributionSdk {
public:
    explicit LocalAttribution(JournalWriter writer) : _writer(std::move(writer)) {}

    void SendEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        Write(name, ToJsonMembers(parameters));
    }
    void AnonymizeUser(bool anonymize) override { _isAnonymous = anonymize; }
    void LogAdRevenue(const std::string& mediationNetwork, double revenue, const std::string& currency) override {
        Write("ad_revenue", {{"network", mediationNetwork}, {"revenue", revenue}, {"currency", currency}});
    }

private:
    // Both kinds of attribution event pass through here, so neither can miss the anonymity mark.
    // The mark is added after the event's own details, which are kept as they are.
    void Write(const std::string& name, Json::Object details) const {
        if (_isAnonymous) {
            details.push_back({"anonymous", true});
        }
        _writer.Write(name, std::move(details));
    }

    JournalWriter _writer;
    // Events sent before the first call of AnonymizeUser carry the mark.
    bool _isAnonymous = true;
};

class LocalDesignEvents final : public IDesignEventSdk {
public:
    explicit LocalDesignEvents(JournalWriter writer) : _writer(std::move(writer)) {}

    void Initialize() override { _isInitialized = true; }
    bool IsInitialized() const override { return _isInitialized; }
    void SetSubmissionEnabled(bool enabled) override { _isEnabled = enabled; }

    void SendDesignEvent(const std::string& name, std::optional<float> value) override {
        // The test is for presence and not for zero: a value of 0 is written as "value", while a
        // missing one gives empty details.
        Submit(name, value ? Json::Object{{"value", double{*value}}} : Json::Object{});
    }
    void SendResourceEvent(const ResourceEvent& event) override {
        Submit("resource", {{"flow", event.FlowType},
                            {"currency", event.Currency},
                            {"amount", event.Amount},
                            {"item_type", event.ItemType},
                            {"item_id", event.ItemId},
                            {"fields", event.CustomFields}});
    }

private:
    // What arrives while submission is off is dropped, not kept for later. Only that switch counts
    // here; whether Initialize was called is not checked.
    void Submit(const std::string& name, Json::Object details) const {
        if (_isEnabled) {
            _writer.Write(name, std::move(details));
        }
    }

    JournalWriter _writer;
    bool _isInitialized = false;
    bool _isEnabled = false;
};

/// It depends on nothing, and reports no crashes.
class LocalCrashReporting final : public ICrashReportingSdk {
public:
    explicit LocalCrashReporting(JournalWriter writer) : _writer(std::move(writer)) {}

    // The answer comes on the calling thread before this method returns, so whatever the callback
    // uses must be ready before the call.
    void CheckDependencies(std::function<void(int)> onChecked) override { onChecked(Available); }
    void SetReportUncaughtExceptionsAsFatal(bool) override {}
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        _writer.Write(name, ToJsonMembers(parameters));
    }

private:
    JournalWriter _writer;
};

class LocalSocial final : public ISocialSdk {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(std::function<void()> onInitialized) override {
        // The flag is set first, so that the callback already finds the service initialised.
        _isInitialized = true;
        onInitialized();
    }

private:
    bool _isInitialized = false;
};

/// With no service behind it, it has no user id to give or to leave out.
class LocalVmrClient final : public HAnalyticsVMR {
public:
    explicit LocalVmrClient(JournalWriter writer) : _writer(std::move(writer)) {}

    // The "name" member becomes the name of the journal entry and the others its details. For
    // example, name "fps", st1 "system" and a value of 60 give the entry "fps" with
    // {"st1":"system","value":60}. Without a "name" member the entry's name is empty.
    void LogEvent(const AnalyticsEvent& event) override {
        std::string name;
        Json::Object details;
        for (const Json::Member& member : event.Members) {
            if (member.Key == "name") {
                name = member.Value.AsString();
            } else {
                details.push_back(member);
            }
        }
        if (event.Value) {
            details.push_back({"value", *event.Value});
        }
        _writer.Write(name, std::move(details));
    }
    Json::Object VmrAdditionalDefaultParameters() const override { return {}; }
    std::string UserId() const override { return {}; }

private:
    JournalWriter _writer;
};

}  // namespace

// The journal must not be null, since the writers use it unchecked. The labels given here are what
// tells the receivers apart in the journal.
AnalyticsSdks MakeLocalAnalyticsSdks(const std::shared_ptr<IAnalyticsJournal>& journal) {
    return {
        .Attribution = std::make_shared<LocalAttribution>(JournalWriter{journal, "attribution"}),
        .DesignEvents = std::make_shared<LocalDesignEvents>(JournalWriter{journal, "design"}),
        .CrashReporting = std::make_shared<LocalCrashReporting>(JournalWriter{journal, "crash"}),
        .Social = std::make_shared<LocalSocial>(),
        .Vmr = std::make_shared<LocalVmrClient>(JournalWriter{journal, "vmr"}),
    };
}

}  // namespace plonx
