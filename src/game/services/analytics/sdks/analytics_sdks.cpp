/*
 * Supplies the set of local receivers, which share one journal file, and turns analytics
 * parameters into JSON members.
 */
#include "game/services/analytics/sdks/analytics_sdks.h"

#include <utility>

#include "game/common/prelude.h"
#include "game/services/analytics/sdks/analytics_journal.h"
#include "game/services/analytics/sdks/local_analytics_sdks.h"

namespace plonx {

AnalyticsEvent AnalyticsEvent::Create(Json::Object members) {
    return {.Members = std::move(members), .Value = std::nullopt};
}

AnalyticsSdks& AnalyticsSdks::Current() {
    return Once([] { return MakeLocalAnalyticsSdks(std::make_shared<AnalyticsJournalFile>()); });
}

// The order is kept and nothing is merged, so a name that occurs twice gives two members.
Json::Object ToJsonMembers(const AnalyticsParameters& parameters) {
    Json::Object members;
    for (const auto& [name, value] : parameters) {
        members.push_back({name, value});
    }
    return members;
}

}  // namespace plonx
