/*
 * Shows the ticket offer as a panel and opens a popup to collect from it. The panel keeps no offer
 * state of its own: it follows the service's three events and catches up by hand on construction
 * and on being enabled. The popup knows nothing of the service and only runs the two actions it
 * was given. When the offer is disabled, a short sequence fades and shrinks the panel while
 * LateUpdate has the parent laid out again.
 */
#include "game/ads/tickets/free_skipit_offer.h"

#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_tweens.h"
#include "game/ads/tickets/free_skip_it_offer_service.h"
#include "game/common/utilities/format_extensions.h"

namespace plonx {

// May come after Awake, as it does in ShowPopup: the button handlers look at the stored actions
// only when pressed.
void FreeTicketPopup::Init(std::function<void()> takeAction, std::function<void()> takeMoreButton) {
    _takeAction = std::move(takeAction);
    _takeMoreAction = std::move(takeMoreButton);
}

void FreeTicketPopup::Awake() {
    _takeButton->OnClick.Subscribe(this, &FreeTicketPopup::OnTake);
    _takeMoreButton->OnClick.Subscribe(this, &FreeTicketPopup::OnTakeMore);
    _closeButton->OnClick.Subscribe(this, &FreeTicketPopup::Close);
}

void FreeTicketPopup::OnTake() {
    // Calling an empty std::function throws, so a popup without an action just closes.
    if (_takeAction) {
        _takeAction();
    }
    // Closing comes last because the action belongs to the popup that Close destroys.
    Close();
}

void FreeTicketPopup::OnTakeMore() {
    if (_takeMoreAction) {
        _takeMoreAction();
    }
    Close();
}

void FreeSkipitOffer::Construct(Container& container) {
    _freeSkipItOfferService = &container.Resolve<FreeSkipItOfferService>();
    _freeSkipItOfferService->OnOfferCooldownTimerUpdated.Subscribe(this, &FreeSkipitOffer::OnCooldownTimerUpdated);
    _freeSkipItOfferService->OnOfferIsActiveStateChanged.Subscribe(this, &FreeSkipitOffer::OnOfferActiveChanged);
    _freeSkipItOfferService->OnOfferIsDisabledStateChanged.Subscribe(this, &FreeSkipitOffer::OnOfferDisabledChanged);
    // The service raises this event only on a change, so the present state is applied once by
    // hand.
    OnOfferActiveChanged(_freeSkipItOfferService->IsOfferActive());
}

void FreeSkipitOffer::Awake() {
    _claimTicketsButton->OnClick.Subscribe(this, &FreeSkipitOffer::ShowPopup);
}

void FreeSkipitOffer::OnEnable() {
    if (!_freeSkipItOfferService) {
        return;
    }
    // The closed look would show no time until the next second.
    _freeSkipItOfferService->UpdateIsActiveStatus();
    // OnOfferDisabledChanged ignores the event while the panel is hidden, so a missed one is made
    // up for here. If the refresh above has already begun the animation, it simply starts over.
    if (_freeSkipItOfferService->IsOfferDisabled()) {
        PlayDisablingAnimation();
    }
}

void FreeSkipitOffer::OnDisable() {
    // Puts alpha and scale back, so the panel is not left half faded when it is next enabled.
    StopDisablingAnimation();
}

void FreeSkipitOffer::LateUpdate() {
    // The surrounding layout follows the panel as it shrinks.
    if (_disablingSequence.IsActive() && GetNode().Parent()) {
        UpdateLayout(*GetNode().Parent());
    }
}

void FreeSkipitOffer::OnOfferActiveChanged(bool isActive) {
    _claimTicketsButton->Interactable = isActive;
    // The two lists are opposites: at any time one is shown and the other hidden.
    for (const Ref<Node>& shown : _activeStateObjects) {
        shown->SetActive(isActive);
    }
    for (const Ref<Node>& shown : _inactiveStateObjects) {
        shown->SetActive(!isActive);
    }
}

void FreeSkipitOffer::OnCooldownTimerUpdated(std::chrono::duration<double> left) {
    _cooldownTimer->SetText(FormatExtensions::ToRewardTimer(left));
}

void FreeSkipitOffer::OnOfferDisabledChanged(bool isDisabled) {
    if (isDisabled && IsActiveAndEnabled()) {
        PlayDisablingAnimation();
    }
}

void FreeSkipitOffer::ShowPopup() {
    // The popup goes under the root canvas rather than inside the panel; without a canvas the
    // panel's parent has to do.
    Node* canvas = Canvas::RootOf(GetNode()) ? &Canvas::RootOf(GetNode())->GetNode() : GetNode().Parent();
    Node& popup = GetNode().GetScene()->Services().Instantiate(_freeTicketPopupPrefab, {.Parent = canvas});
    // The actions capture the service and not the panel, so the popup can still be answered after
    // the panel is gone.
    const Ref<FreeSkipItOfferService> service(_freeSkipItOfferService);
    popup.RequireComponent<FreeTicketPopup>().Init(
        [service] {
            if (service) {
                service->TakeOne();
            }
        },
        [service] {
            if (service) {
                service->TakeMore();
            }
        });
}

void FreeSkipitOffer::PlayDisablingAnimation() {
    // Clears an earlier run first, so the sequence starts from full alpha and scale.
    StopDisablingAnimation();
    constexpr float Half = OfferDisableAnimationDuration / 2;
    constexpr Vec3 Shrunk{0.9f, 0.9f, 1};
    Node& root = _rootCanvasGroup->GetNode();
    // The icon fades and shrinks from 0 to 0.5 s, and the whole panel follows from 0.25 to 0.5 s,
    // so both finish together. The last callback sets width and height to 0, since a scale of 0.9
    // would still take up room.
    _disablingSequence =
        Sequence(this)
            .Append(TweenAlpha(*_ticketsIconCanvasGroup, 0, OfferDisableAnimationDuration))
            .Join(TweenScale(_ticketsIconCanvasGroup->GetNode(), Shrunk, OfferDisableAnimationDuration))
            .Insert(Half, TweenAlpha(*_rootCanvasGroup, 0, Half))
            .Insert(Half, TweenScale(root, Shrunk, Half))
            .AppendCallback([&root] { root.SetLocalScale({0, 0, 1}); });
}

void FreeSkipitOffer::StopDisablingAnimation() {
    // Killed before the reset, or a running tween could overwrite the restored values on its next
    // step.
    _disablingSequence.Kill();
    for (const Ref<FadeGroup>& group : {_rootCanvasGroup, _ticketsIconCanvasGroup}) {
        if (group) {
            group->Alpha = 1;
            group->GetNode().SetLocalScale({1, 1, 1});
        }
    }
}

}  // namespace plonx
