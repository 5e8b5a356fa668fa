#include "game/services/analytics/analytics_first_time.h"

#include <utility>

#include "engine/storage/preferences.h"
#include "game/common/prelude.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/vmr/vmr_events_helper.h"

namespace plonx {
namespace {

constexpr const char* StepKey = "step";
constexpr const char* FirstObjectMenuStep = "015";

std::string MarkerOf(const std::string& step) {
    return fmt::format("{}_{}{}", AnalyticsFirstTime::KeyHeader, StepKey, step);
}

bool IsReported(const std::string& step) {
    return Preferences::HasKey(MarkerOf(step));
}

Task<> AwaitForEventTrigger(Owner, std::function<bool()> conditionCheck, std::string step) {
    co_await Until(std::move(conditionCheck));
    // The step may have been armed more than once.
    if (IsReported(step)) {
        co_return;
    }
    Preferences::SetFloat(MarkerOf(step), 1);
    AnalyticsManager::LogCustom(StepKey, {{StepKey, step}});
    if (step == FirstObjectMenuStep) {
        VMREventsHelper::SendFirstMenuUse();
    }
}

}  // namespace

void AnalyticsFirstTime::CreateStepAwaiter(std::function<bool()> checkFunc, const std::string& prefix) {
    if (!IsReported(prefix)) {
        AwaitForEventTrigger(RunOwner(), std::move(checkFunc), prefix);
    }
}

void AnalyticsFirstTime::CreateStepAwaiter(const std::string& prefix) {
    CreateStepAwaiter([] { return true; }, prefix);
}

}  // namespace plonx
