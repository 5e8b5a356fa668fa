/*
 * Drives the popup that offers advertisement-free time, and the interface button that opens it.
 * Closing an interstitial shows the popup and stops the service's clocks; closing the popup, or
 * earning a reward whose request had no callback, starts them again. The stop flag lives in the
 * shared AdsService, so the popup also remembers whether it was the one that set it. The button
 * leaves when the countdown starts and returns on the same interstitial event that opens the
 * popup.
 */
#include "game/ads/popups/prolongation_popup.h"

#include <fmt/format.h>

#include "engine/injection/container.h"
#include "engine/platform/platform.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/ads/ingame/ad_absent_controller.h"
#include "game/ads/popups/ads_popup.h"
#include "game/ads/sdk/interstitial_ad_view.h"
#include "game/ads/sdk/rewarded_ad_view.h"
#include "game/ads/service/ads_service.h"
#include "game/input_ui/buttons/button.h"
#include "game/saves/panels/confirmation_popup.h"

namespace plonx {

void ProlongationPopup::Construct(Container& container) {
    container.Fill(_adsService);
}

void ProlongationPopup::Start() {
    InterstitialAdView::OnInterstitialHide().Subscribe(this, &ProlongationPopup::ShowAfterInterstitial);
    RewardedAdView::OnRewardHide().Subscribe(this, &ProlongationPopup::ShowAfterReward);
}

void ProlongationPopup::OnDestroy() {
    // A popup that goes while the clocks wait for it would leave them stopped for the rest of the run: the exit
    // interstitial closes while the location is still there, and its popup goes with the location.
    if (_holdsClocks && _adsService) {
        _adsService->HasStoppedTimer = false;
    }
    Window::OnDestroy();
}

Task<> ProlongationPopup::ShowAsync(ShowParamsPtr) {
    if (_root) {
        _root->SetActive(true);
    }
    // The popup can be shown again while it is already open, for instance by an interstitial
    // closing after the player opened it. The flag keeps the handlers from being connected twice,
    // which would run each click twice.
    if (!_buttonsConnected) {
        _buttonsConnected = true;
        if (_adButton) {
            _adButton->Clicked.Subscribe(this, &ProlongationPopup::OnAdButtonClicked);
        }
        if (_closeButton) {
            _closeButton->Clicked.Subscribe(this, &ProlongationPopup::HidePopup);
        }
    }
    co_return;
}

Task<> ProlongationPopup::HideAsync() {
    if (_buttonsConnected) {
        _buttonsConnected = false;
        if (_adButton) {
            _adButton->Clicked.Unsubscribe(*this);
        }
        if (_closeButton) {
            _closeButton->Clicked.Unsubscribe(*this);
        }
    }
    if (_root) {
        _root->SetActive(false);
    }
    co_return;
}

void ProlongationPopup::ShowAfterInterstitial() {
    ShowAsync();
    UpdateTimer();
    // With the clocks stopped the time stands still, so the text is written once and Update leaves
    // it alone.
    InvokedByButton = false;
    _adsService->HasStoppedTimer = true;
    _holdsClocks = true;
}

void ProlongationPopup::ShowAfterReward(const std::function<void()>& callback) {
    // A request with a callback has its own use for the reward. Only a reward without one brings
    // the popup back, this time with the clocks running and the text live.
    if (callback) {
        return;
    }
    ShowAsync();
    UpdateTimer();
    InvokedByButton = true;
    _adsService->HasStoppedTimer = false;
    _holdsClocks = false;
}

void ProlongationPopup::HidePopup() {
    _adsService->HasStoppedTimer = false;
    _holdsClocks = false;
    HideAsync();
}

void ProlongationPopup::OnAdButtonClicked() {
    if (CheckInternetConnection()) {
        ShowRewardAd();
    }
}

void ProlongationPopup::Update() {
    if (InvokedByButton) {
        UpdateTimer();
    }
}

void ProlongationPopup::UpdateTimer() {
    const int time = _adsService->GetTimeToNextAd();
    // Once no time is left the last text stays, so a zero or negative time is never written.
    if (time <= 0 || !_timerText) {
        return;
    }
    // 125 seconds read as "2 mins 5 sec".
    _timerText->SetText(fmt::format("Next Ad will be in {} mins {} sec", time / 60, time % 60));
}

// More than a test: without a network it also opens the notice that explains why, under this
// popup's own node if no spawn container is set.
bool ProlongationPopup::CheckInternetConnection() {
    if (Platform::IsNetworkReachable()) {
        return true;
    }
    ShowAdAbsentPopup(_popupTemplate, _spawnContainer ? *_spawnContainer : GetNode(),
                      RewardedAdView::NoConnectionReason, _cachedPopup);
    return false;
}

Task<> ProlongationPopup::ShowRewardAd() {
    co_await HideAsync();
    _adsService->HasProlongation = false;
    // The clocks stand still while the advertisement is fetched and watched, and ShowAfterReward
    // starts them again. Both flags are set before the call, so a reward raised during it would
    // still leave the clocks running, and OnDestroy can release them if the popup goes first.
    _adsService->HasStoppedTimer = true;
    _holdsClocks = true;
    _adsService->CallProlongationAd();
}

void NoAdTimeButtonGUI::Start() {
    if (_button) {
        _button->Clicked.Subscribe(this, &NoAdTimeButtonGUI::OnNoAdTimeButtonClick);
    }
    InterstitialAdView::OnInterstitialHide().Subscribe(this, &NoAdTimeButtonGUI::ShowButton);
    if (_adsPopup) {
        _adsPopup->OnCounterStarted.Subscribe(this, &NoAdTimeButtonGUI::HideButton);
    }
    if (_animatedObject) {
        // The resting place is read once, before any slide, and both slides are measured from it.
        // Reading it later could catch the button halfway and shift it for good.
        _position = _animatedObject->AnchoredPosition().x;
    }
}

void NoAdTimeButtonGUI::OnEnable() {
    if (_animatedObject) {
        _animatedObject->GetNode().SetActive(true);
    }
}

// Converts the pixel offset to interface units: 200 pixels are 200 units on a screen 1080 high and
// 100 units on one 2160 high. The lower bound of 1 avoids a division by zero.
float NoAdTimeButtonGUI::Offset() const {
    // The interface is laid out 1080 units high, whatever the screen.
    return _positionOffset * 1080.0f / static_cast<float>(std::max(Screen::Height(), 1));
}

void NoAdTimeButtonGUI::HideButton() {
    if (_animatedObject) {
        // The completion runs 1.5 seconds later, so it keeps a reference of its own and tests it
        // before use.
        const Ref<UiRect> animated = _animatedObject;
        TweenAnchoredX(*_animatedObject, _position + Offset(), _animationDuration).OnComplete(this, [animated] {
            if (animated) {
                animated->GetNode().SetActive(false);
            }
        });
    }
    if (_prolongationPopup) {
        _prolongationPopup->HideAsync();
    }
}

void NoAdTimeButtonGUI::ShowButton() {
    if (_animatedObject) {
        // HideButton ends by switching the node off, so it has to be on again before it can be
        // seen sliding back.
        _animatedObject->GetNode().SetActive(true);
        TweenAnchoredX(*_animatedObject, _position, _animationDuration);
    }
}

void NoAdTimeButtonGUI::OnNoAdTimeButtonClick() {
    if (_prolongationPopup) {
        // Opening by hand does not touch the clocks; the flag makes Update refresh the time every
        // frame.
        _prolongationPopup->InvokedByButton = true;
        _prolongationPopup->ShowAsync();
    }
}

}  // namespace plonx
