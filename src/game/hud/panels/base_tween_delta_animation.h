#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/ui_tweens.h"
#include "game/common/prelude.h"

namespace plonx {

/// Switches a rectangle between a wide size and a square one.
class BaseTweenDeltaAnimation {
public:
    /// The cells of the side panels.
    static constexpr float FullWidth = 450;
    static constexpr float ShortWidth = 150;
    static constexpr float BaseHeight = 150;

    engine::Tween Tween;
    Vec2 Start{FullWidth, BaseHeight};
    Vec2 End{ShortWidth, BaseHeight};

    /// Gives it the size `Start` when opening and `End` otherwise, in the next update of the tweens.
    void MainListAnimation(bool opening, UiRect& obj) {
        Tween.Kill();
        Tween = TweenSizeDelta(obj, opening ? Start : End, 0).SetEase(Ease::InOutExpo);
    }
};

}  // namespace plonx
