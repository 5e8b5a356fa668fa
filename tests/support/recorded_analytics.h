#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/analytics/sdks/analytics_journal.h"

namespace plonx {

/// Keeps what the analytics receivers accept, across restarts. An event reads as its name followed by its details:
/// `start_scene location_id=L1 count=1`.
class RecordedAnalytics {
public:
    /// Gives the current run receivers that write here. Call it before the game starts, in each run.
    void Install() const;

    /// What one receiver ("attribution", "design", "crash" or "vmr") has accepted, oldest first, and of that only
    /// the events that begin with `start`.
    std::vector<std::string> Of(std::string_view receiver, std::string_view start = {}) const;
    /// How many events that begin with this text have reached the attribution receiver, as every main event does.
    int Count(std::string_view start) const;
    void Clear() const { _journal->Entries.clear(); }

private:
    struct Journal final : IAnalyticsJournal {
        std::vector<AnalyticsJournalEntry> Entries;

        void Append(const AnalyticsJournalEntry& entry) override { Entries.push_back(entry); }
    };

    std::shared_ptr<Journal> _journal = std::make_shared<Journal>();
};

}  // namespace plonx
