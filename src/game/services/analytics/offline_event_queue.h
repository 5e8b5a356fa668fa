#pragma once

#include <deque>
#include <functional>
#include <string>

#include "game/common/prelude.h"
#include "game/services/analytics/analytics_parameters.h"

namespace plonx {

/// Analytics events that wait, in memory and in a file of the data folder, until the queue is open and the network is
/// reachable. They are then delivered oldest first.
class OfflineEventQueue final : public Object {
public:
    using Deliver = std::function<void(const std::string& key, const AnalyticsParameters& parameters)>;

    /// Takes over what an earlier run left in the file.
    OfflineEventQueue(std::string fileName, Deliver deliver);

    void Open() { _isOpen = true; }
    /// Whether an event may be delivered now, and so need not be queued.
    bool CanSend() const;
    void Append(const std::string& key, const AnalyticsParameters& parameters);

private:
    struct Entry {
        std::string Key;
        AnalyticsParameters Parameters;
        /// As it stands in the file. Each event rewrites all of that, and a player who is never online has thousands.
        std::string Text;
    };

    void Enqueue(const std::string& key, const AnalyticsParameters& parameters);
    void LoadLogs();
    void SaveLogs() const;
    void ArmFlush();
    Task<> FlushWhenPossible();
    void PushOfflineLogs();
    bool PushLog(const Entry& entry) const;

    std::string _fileName;
    Deliver _deliver;
    std::deque<Entry> _offlineLogs;
    Task<> _flush;
    bool _isOpen = false;
};

}  // namespace plonx
