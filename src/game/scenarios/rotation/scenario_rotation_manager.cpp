/*
 * Works out from the local clock which slot of each pack is current, and tells listeners when a
 * slot newly becomes so. UpdatePacks rebuilds the current slots and the earliest moment one of
 * them ends, then compares their ids with the list saved in the preferences, so a change that
 * happened between two runs is noticed too. ContentExpireTimer keeps asking, and the work is
 * repeated only after that moment has passed.
 */
#include "game/scenarios/rotation/scenario_rotation_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/injection/container.h"
#include "engine/storage/date_time.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"

namespace plonx {
namespace {

constexpr double TicksPerHour = 36'000'000'000.0;

/// Whole milliseconds, halves away from zero, as ticks.
std::int64_t HoursToTicks(double hours) {
    // For example, 1.5 hours are 5,400,000 milliseconds, which make 54,000,000,000 ticks.
    return std::llround(hours * 3'600'000.0) * 10'000;
}

std::vector<std::string> ReadActiveSlots() {
    std::vector<std::string> ids;
    try {
        const std::string text = Preferences::GetString(ScenarioRotationManager::ACTIVE_KEY);
        if (text.empty()) {
            return ids;
        }
        const Json value = Json::Parse(text);
        if (value.IsNull()) {
            return ids;
        }
        for (const Json& id : value.AsArray()) {
            ids.push_back(id.AsString());
        }
    } catch (const JsonError&) {
        // Drops ids read before the error, so a damaged list counts as empty and every current
        // slot as newly active.
        ids.clear();
    }
    return ids;
}

void WriteActiveSlots(const std::vector<std::string>& ids) {
    Json::Array array;
    for (const std::string& id : ids) {
        array.emplace_back(id);
    }
    Preferences::SetString(ScenarioRotationManager::ACTIVE_KEY, Json(std::move(array)).Text());
}

std::int64_t LocalNow() {
    return DateTime::Now().Ticks();
}

}  // namespace

// The text is parsed as JSON, so the quotes inside it are required: a bare date gives nothing.
std::optional<std::int64_t> ScenarioPack::StartTime() const {
    try {
        const Json value = Json::Parse(_startTimeSeconds);
        if (!value.IsString()) {
            return std::nullopt;
        }
        // An offset gives a local moment; "Z" or none gives the reading as written. Either way, the reading.
        if (const std::optional<DateTime> start = DateTime::FromIsoText(value.AsString())) {
            return start->Ticks();
        }
    } catch (const JsonError&) {
    }
    return std::nullopt;
}

ScenarioRotationManager::ScenarioRotationManager(std::vector<ScenarioPackHolder> scenarioPackHolders)
    : _scenarioPackHolders(std::move(scenarioPackHolders)), _activeSavePack(ReadActiveSlots()) {
    // Copied first, because UpdatePacks replaces the saved list. Its event fires before anyone can
    // subscribe, so the same comparison is made again here and the result kept.
    const std::vector<std::string> before = _activeSavePack;
    UpdatePacks();
    for (const ScenarioTimeSlot& slot : _currentScenarios) {
        if (std::ranges::find(before, slot.Id) == before.end()) {
            _unheardActivations.push_back(slot.Id);
        }
    }
}

void ScenarioRotationManager::CallUpdateScenarios() {
    if (_packExpiringTime < LocalNow()) {
        UpdatePacks();
    }
}

void ScenarioRotationManager::UpdatePacks() {
    _currentScenarios.clear();
    _packExpiringTime = INT64_MAX;
    const std::int64_t now = LocalNow();
    for (const ScenarioPackHolder& holder : _scenarioPackHolders) {
        const ScenarioPack& pack = holder.Pack;
        const std::optional<std::int64_t> start = pack.StartTime();
        if (!start) {
            Log::Warning("A scenario pack starts at {}, which is no date; it is left out", pack._startTimeSeconds);
            continue;
        }
        if (*start >= now) {
            continue;
        }
        float total = 0;
        for (const ScenarioTimeSlot& slot : pack.Slots()) {
            total += slot.DurationHours;
        }
        const double elapsed = static_cast<double>(now - *start) / TicksPerHour;
        // The position within the present cycle. Slots of 48 and 24 hours make a cycle of 72: 100
        // hours after the start this is 28, so the first slot is current and ends in 20 hours;
        // after 130 hours it is 58, in the second slot, with 14 left.
        const double a = std::fmod(elapsed, static_cast<double>(total));
        // A pack with no slots, or with a total of zero hours, has a remainder that is not a
        // number and is left out.
        if (std::isnan(a)) {
            continue;
        }
        const std::int64_t cycleStart = LocalNow() - HoursToTicks(a);
        float sum = 0;
        for (const ScenarioTimeSlot& slot : pack.Slots()) {
            sum += slot.DurationHours;
            // The end is exclusive: at exactly 48 hours the second slot is current. A slot of zero
            // hours is never chosen.
            if (a < static_cast<double>(sum)) {
                _currentScenarios.push_back(slot);
                _packExpiringTime = std::min(_packExpiringTime, cycleStart + HoursToTicks(sum));
                break;
            }
        }
    }

    std::vector<std::string> ids;
    for (const ScenarioTimeSlot& slot : _currentScenarios) {
        ids.push_back(slot.Id);
    }
    // The new list is stored and saved before any handler runs. Slots that have ended drop out of
    // it, so they are announced again when their turn returns; a slot that directly follows
    // itself, as in a pack of one, is not.
    const std::vector<std::string> before = std::exchange(_activeSavePack, ids);
    WriteActiveSlots(_activeSavePack);
    for (const std::string& id : ids) {
        if (std::ranges::find(before, id) == before.end()) {
            PackActivated.Fire(id);
        }
    }
}

void ContentExpireTimer::Construct(Container& container) {
    container.Fill(_manager);
}

void ContentExpireTimer::Start() {
    Poll();
}

Routine ContentExpireTimer::Poll() {
    while (true) {
        // Checked before the first wait, so a slot that has already run out is replaced without a
        // second's delay.
        _manager->CallUpdateScenarios();
        co_await Seconds(1);
    }
}

}  // namespace plonx
