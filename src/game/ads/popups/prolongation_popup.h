#pragma once

#include <functional>

#include "game/common/prelude.h"
#include "game/input_ui/windows/screen_window.h"
#include "game/input_ui/windows/window.h"

namespace engine {
class UiRect;
class UiText;
}  // namespace engine

namespace plonx {

class AdsPopup;
class AdsService;
class Button;
class ConfirmationPopup;

/// Tells the time left until the next interstitial, and sells time without them for a rewarded advertisement. It
/// opens after every interstitial, with the clocks stopped until it is closed, and whenever the player asks.
class ProlongationPopup final : public Window, public IScreenWindow {
public:
    Ref<Button> _adButton;
    Ref<Button> _closeButton;
    Ref<UiText> _timerText;
    Ref<Node> _root;
    TemplatePtr _popupTemplate;
    Ref<Node> _spawnContainer;

    /// Opened by the player, with a live timer, rather than after an interstitial.
    bool InvokedByButton = false;

    WindowTypeEnum WindowType() const override { return WindowTypeEnum::AdsProlongationPopup; }
    Task<> ShowAsync(ShowParamsPtr showParams = nullptr) override;
    Task<> HideAsync() override;

    void ShowAfterInterstitial();
    void ShowAfterReward(const std::function<void()>& callback);
    void HidePopup();
    void OnAdButtonClicked();
    void UpdateTimer();
    bool CheckInternetConnection();
    Task<> ShowRewardAd();

private:
    void Construct(Container& container) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    AdsService* _adsService = nullptr;
    Ref<ConfirmationPopup> _cachedPopup;
    bool _buttonsConnected = false;
    /// Whether this popup stopped the clocks and has not started them again.
    bool _holdsClocks = false;
};

/// The interface button that opens the prolongation popup. It slides away while a countdown runs, and back once an
/// interstitial has closed.
class NoAdTimeButtonGUI final : public Component {
public:
    static constexpr float _animationDuration = 1.5f;
    /// In screen pixels.
    static constexpr float _positionOffset = 200;

    Ref<Button> _button;
    Ref<ProlongationPopup> _prolongationPopup;
    Ref<UiRect> _animatedObject;
    Ref<AdsPopup> _adsPopup;

    void HideButton();
    void ShowButton();
    void OnNoAdTimeButtonClick();

private:
    void Start() override;
    void OnEnable() override;
    float Offset() const;

    float _position = 0;
};

}  // namespace plonx
