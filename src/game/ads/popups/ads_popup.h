#pragma once

#include "game/common/prelude.h"

namespace engine {
class UiRect;
class UiText;
}  // namespace engine

namespace plonx {

/// The panel that slides in and counts "ADVERTISING STARTS IN 5 SEC" down to 0 before an interstitial of a sandbox.
class AdsPopup final : public Component {
public:
    /// The slide of each way takes this long; the panel then jumps to its end.
    static constexpr float SlideSeconds = 3;

    /// Raised when a countdown starts.
    Event<> OnCounterStarted;

    /// Where the panel lies across when shown and when hidden.
    float _openX = -485;
    float _closeX = 594;
    /// Interface units per second.
    float _animationSpeed = 20;
    Ref<UiRect> _view;
    Ref<UiText> _text;

    /// Slides in, counts 5 to 0 a second apart, waits while a finger is down, and slides out.
    Task<> RunCounter();
    /// Writes the countdown line.
    void UpdateUI(int lastTime);
    void ShowPanel();
    void Hide();

private:
    void Construct(Container& container) override;
    Task<> Slide(float targetX);
};

}  // namespace plonx
