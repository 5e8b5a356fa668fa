#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "engine/animation/tween.h"
#include "game/common/prelude.h"

namespace engine {
class FadeGroup;
class UiButton;
class UiText;
}  // namespace engine

namespace plonx {

class FreeSkipItOfferService;

/// Offers one ticket for free, or three for an advertisement. Either answer, or closing, takes it away.
class FreeTicketPopup final : public Component {
public:
    Ref<UiButton> _takeButton;
    Ref<UiButton> _takeMoreButton;
    Ref<UiButton> _closeButton;

    void Init(std::function<void()> takeAction, std::function<void()> takeMoreButton);

private:
    void Awake() override;
    void OnTake();
    void OnTakeMore();
    void Close() { GetNode().Destroy(); }

    std::function<void()> _takeAction;
    std::function<void()> _takeMoreAction;
};

/// The free ticket offer: a claim button while it is open, the time left while it is closed. Once the offer is
/// switched off for good, the panel fades out and the layout around it closes the gap.
class FreeSkipitOffer final : public Component {
public:
    static constexpr float OfferDisableAnimationDuration = 0.5f;

    Ref<UiButton> _claimTicketsButton;
    Ref<UiText> _cooldownTimer;
    /// Has a `FreeTicketPopup` on its root.
    TemplatePtr _freeTicketPopupPrefab;
    Ref<FadeGroup> _rootCanvasGroup;
    Ref<FadeGroup> _ticketsIconCanvasGroup;
    std::vector<Ref<Node>> _activeStateObjects;
    std::vector<Ref<Node>> _inactiveStateObjects;

private:
    void Construct(Container& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnOfferActiveChanged(bool isActive);
    void OnCooldownTimerUpdated(std::chrono::duration<double> left);
    void OnOfferDisabledChanged(bool isDisabled);
    void ShowPopup();
    void PlayDisablingAnimation();
    void StopDisablingAnimation();

    FreeSkipItOfferService* _freeSkipItOfferService = nullptr;
    Sequence _disablingSequence;
};

}  // namespace plonx
