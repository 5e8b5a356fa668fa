/*
 * Turns journal entries into lines of text that tests can compare. `Install` hands the shared
 * journal to new receivers, so entries from several runs gather in one list.
 */
#include "support/recorded_analytics.h"

#include <fmt/format.h>

#include "game/services/analytics/sdks/local_analytics_sdks.h"

namespace plonx {
namespace {

// Strings go without quotes, and fractions through fmt, so 0.5 reads `0.5`.
std::string TextOf(const engine::Json& value) {
    if (value.IsString()) {
        return value.AsString();
    }
    return value.IsNumber() && !value.IsInteger() ? fmt::format("{}", value.AsNumber()) : value.Text();
}

}  // namespace

void RecordedAnalytics::Install() const {
    AnalyticsSdks::Current() = MakeLocalAnalyticsSdks(_journal);
}

std::vector<std::string> RecordedAnalytics::Of(std::string_view receiver, std::string_view start) const {
    std::vector<std::string> events;
    for (const AnalyticsJournalEntry& entry : _journal->Entries) {
        std::string text = entry.Name;
        for (const auto& [name, value] : entry.Details) {
            text += fmt::format(" {}={}", name, TextOf(value));
        }
        // Compares the finished text, details included: `count=1` at the end of `start` also
        // matches `count=12`.
        if (entry.Receiver == receiver && text.starts_with(start)) {
            events.push_back(std::move(text));
        }
    }
    return events;
}

int RecordedAnalytics::Count(std::string_view start) const {
    return static_cast<int>(Of("attribution", start).size());
}

}  // namespace plonx
