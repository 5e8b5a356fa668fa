/*
 * Runs the clock of a recurring ticket offer from a stored time of last collection. Construct
 * reads that stamp and starts a loop that compares it with the present once a second, raising
 * events when the state changes and the time left while the offer is closed. Taking tickets adds
 * them first, then writes a new stamp, which closes the offer through the same comparison, and
 * logs last so that the totals include the collection.
 */
#include "game/ads/tickets/free_skip_it_offer_service.h"

#include <charconv>
#include <limits>
#include <string>

#include "engine/injection/container.h"
#include "engine/storage/preferences.h"
#include "game/ads/service/ads_service.h"
#include "game/ads/tickets/skip_it_provider.h"
#include "game/services/analytics/analytics_manager.h"

namespace plonx {
namespace {

// The hours become an integer before multiplying, so the product is exact: 8 * 3600 = 28800
// seconds' worth of ticks.
constexpr std::int64_t CooldownTicks =
    static_cast<std::int64_t>(FreeSkipItOfferService::CooldownHours) * 3600 * Time::TicksPerSecond;

std::int64_t ReadStamp() {
    const std::string text = Preferences::GetString(FreeSkipItOfferService::LastCollectionTimeKey);
    std::int64_t ticks = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, ticks);
    // The whole text must be a number: "12x" stops early and gives 0, as does a number too large
    // for the type. A stamp of 0 puts the end of the cooldown far in the past, so the offer opens.
    return fault == std::errc() && stop == end ? ticks : 0;
}

}  // namespace

int FreeSkipItOfferService::UsedSkipItCount() {
    return Preferences::GetInt(UsedCountKey);
}

void FreeSkipItOfferService::Construct(Container& container) {
    _skipItProvider = &container.Resolve<SkipItProvider>();
    _adsService = &container.Resolve<AdsService>();
    _lastCollectionTimeTicks = ReadStamp();
    UpdateIsActiveStatus();
    Loop();
}

std::int64_t FreeSkipItOfferService::CooldownEnd() const {
    // A stamp near the end of the calendar would overflow by the cooldown.
    return _lastCollectionTimeTicks > std::numeric_limits<std::int64_t>::max() - CooldownTicks
               ? std::numeric_limits<std::int64_t>::max()
               : _lastCollectionTimeTicks + CooldownTicks;
}

void FreeSkipItOfferService::UpdateIsActiveStatus() {
    // The same as reaching the limit: 999999 disables, 999998 does not.
    SetDisabled(UsedSkipItCount() > OfferActivationsToDisableLimit - 1);
    const std::int64_t now = Time::UtcTicks();
    const std::int64_t end = CooldownEnd();
    // At the exact end tick the offer is still closed and reports zero time left; it opens one
    // tick later.
    SetActive(end < now);
    if (!_isOfferActive && end >= now) {
        OnOfferCooldownTimerUpdated.Fire(
            std::chrono::duration<double>(static_cast<double>(end - now) / Time::TicksPerSecond));
    }
}

void FreeSkipItOfferService::SetDisabled(bool disabled) {
    // Raised only on a change, and the state starts as false. A listener that subscribes late
    // therefore has to read the present state itself.
    if (_isOfferDisabled != disabled) {
        _isOfferDisabled = disabled;
        OnOfferIsDisabledStateChanged.Fire(disabled);
    }
}

void FreeSkipItOfferService::SetActive(bool active) {
    if (_isOfferActive == active) {
        return;
    }
    _isOfferActive = active;
    OnOfferIsActiveStateChanged.Fire(active);
    if (active) {
        AnnounceOpening();
    }
}

void FreeSkipItOfferService::AnnounceOpening() const {
    // The stored key lets one opening be logged once, even when the game is restarted while the
    // offer stays open.
    if (Preferences::HasKey(OfferReactivationPreventionKey)) {
        return;
    }
    AnalyticsManager::LogSkipitActivated(UsedSkipItCount(), _skipItProvider->SkipCount());
    Preferences::SetInt(OfferReactivationPreventionKey, 1);
}

void FreeSkipItOfferService::TakeOne() {
    _skipItProvider->AddSkipIt(1);
    SkipitCollected();
    AnalyticsManager::LogSkipitCollected(UsedSkipItCount(), _skipItProvider->SkipCount(), "free");
}

void FreeSkipItOfferService::TakeMore() {
    // The reward arrives later, so the callback holds a Ref and tests it before use.
    const Ref<FreeSkipItOfferService> self(this);
    _adsService->ShowRewardAdCallback(
        [self] {
            if (self) {
                self->OnAdRewarded();
            }
        },
        "rv_freeticketgiveaway");
}

void FreeSkipItOfferService::OnAdRewarded() {
    _skipItProvider->AddSkipIt(3);
    SkipitCollected();
    AnalyticsManager::LogSkipitCollected(UsedSkipItCount(), _skipItProvider->SkipCount(), "ad");
}

void FreeSkipItOfferService::SkipitCollected() {
    Preferences::SetInt(UsedCountKey, UsedSkipItCount() + 1);
    // The new stamp has to be in place before UpdateIsActiveStatus, which would otherwise find the
    // old cooldown over and leave the offer open.
    _lastCollectionTimeTicks = Time::UtcTicks();
    Preferences::SetString(LastCollectionTimeKey, std::to_string(_lastCollectionTimeTicks));
    UpdateIsActiveStatus();
    // Lets the next opening be logged again.
    Preferences::DeleteKey(OfferReactivationPreventionKey);
}

Task<> FreeSkipItOfferService::Loop() {
    // Never ends by itself; it runs as long as the component does.
    while (true) {
        UpdateIsActiveStatus();
        co_await RealSeconds(1);
    }
}

}  // namespace plonx
