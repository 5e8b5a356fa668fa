#pragma once

#include <chrono>
#include <cstdint>

#include "game/common/prelude.h"

namespace plonx {

class AdsService;
class SkipItProvider;

/// Every eight hours the player may take one free ticket, or three for a rewarded advertisement. Keeps the offer's
/// clock in the preferences and looks once a second of real time whether it is open. Lives for the whole run.
class FreeSkipItOfferService final : public Component {
public:
    static constexpr const char* OfferReactivationPreventionKey = "OfferReactivationPrevention";
    static constexpr const char* UsedCountKey = "FreeSkipitUsedCount";
    static constexpr const char* LastCollectionTimeKey = "FreeSkipitLastCollectionTime";
    /// From this many collections on, the offer is switched off for good.
    static constexpr int OfferActivationsToDisableLimit = 999999;
    static constexpr float CooldownHours = 8;

    /// The time left while the offer is closed.
    Event<std::chrono::duration<double>> OnOfferCooldownTimerUpdated;
    Event<bool> OnOfferIsActiveStateChanged;
    Event<bool> OnOfferIsDisabledStateChanged;

    bool IsOfferActive() const { return _isOfferActive; }
    bool IsOfferDisabled() const { return _isOfferDisabled; }
    static int UsedSkipItCount();

    /// Neither asks whether the offer is open: the panel offers them only while it is.
    void TakeOne();
    void TakeMore();

    /// Brings the state up to date, as the once-a-second look does.
    void UpdateIsActiveStatus();

private:
    void Construct(Container& container) override;

    void SetDisabled(bool disabled);
    void SetActive(bool active);
    void AnnounceOpening() const;
    void SkipitCollected();
    void OnAdRewarded();
    Task<> Loop();
    std::int64_t CooldownEnd() const;

    bool _isOfferActive = false;
    bool _isOfferDisabled = false;
    std::int64_t _lastCollectionTimeTicks = 0;
    SkipItProvider* _skipItProvider = nullptr;
    AdsService* _adsService = nullptr;
};

}  // namespace plonx
