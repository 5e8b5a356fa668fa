#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/json.h"

namespace plonx {

/// An event that one of the local receivers has accepted.
struct AnalyticsJournalEntry {
    /// "attribution", "design", "crash" or "vmr".
    std::string Receiver;
    std::string Name;
    engine::Json::Object Details;
};

/// Where the local receivers put what they accept.
class IAnalyticsJournal {
public:
    virtual ~IAnalyticsJournal() = default;
    virtual void Append(const AnalyticsJournalEntry& entry) = 0;
};

/// Writes one line of JSON for each entry to a file in the data folder. A full file replaces the one before it, so
/// there are never more than two.
class AnalyticsJournalFile final : public IAnalyticsJournal {
public:
    static constexpr const char* FileName = "analytics-events.jsonl";
    static constexpr const char* OlderFileName = "analytics-events.old.jsonl";
    static constexpr std::uintmax_t FullSize = 128 * 1024;

    void Append(const AnalyticsJournalEntry& entry) override;

private:
    bool _hasReportedFailure = false;
};

}  // namespace plonx
