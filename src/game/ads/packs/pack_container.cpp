/*
 * Turns a pack's two date texts into moments and measures them against the local clock, to tell
 * whether the pack is running and how long it has left. Initialize has to come first, because both
 * answers read the parsed moments, not the texts.
 */
#include "game/ads/packs/pack_container.h"

#include <chrono>

#include "engine/core/log.h"
#include "game/common/utilities/format_extensions.h"
#include "game/common/utilities/invariant_date.h"

namespace plonx {
namespace {

engine::DateTime ReadDate(const std::string& text) {
    if (const auto date = InvariantDate::ParseDateTime(text)) {
        return *date;
    }
    engine::Log::Error("A pack's date '{}' does not read as MM/dd/yyyy HH:mm:ss", text);
    // An unreadable end thus keeps the pack closed, while an unreadable start leaves it open until
    // its end.
    return {};
}

}  // namespace

void PackContainer::Initialize() {
    StartTime = ReadDate(_startTime);
    EndTime = ReadDate(_endTime);
}

engine::DateTime PackContainer::NowDateTime() {
    return engine::DateTime::Now();
}

bool PackContainer::IsTimeInRange() const {
    const engine::DateTime now = NowDateTime();
    return StartTime <= now && now < EndTime;
}

std::string PackContainer::ConvertToRemainingOfferTime() const {
    return FormatExtensions::ToRewardTimer(std::chrono::duration<double>(EndTime.SecondsSince(NowDateTime())));
}

}  // namespace plonx
