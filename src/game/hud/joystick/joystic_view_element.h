#pragma once

#include <functional>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/render/textures/sprite.h"
#include "game/common/prelude.h"

namespace engine {
class UiImage;
class UiStick;
}  // namespace engine

namespace plonx {

class Button;

/// One stick of the joystick window, with the button that switches its fire mode.
class JoysticViewElement final : public Component {
public:
    /// The squared deflection from which the stick counts as pushed to its rim.
    static constexpr float edgeSqrtMagnitude = 0.95f;

    /// Seconds that the two icons take to swap places.
    float _alternativeTransactionDuration = 0.25f;
    Ref<UiImage> _handlerImage;
    Color _defaulHandlerColor = colors::White;
    Color _onEdgeHandlerColor = colors::White;
    /// Optional.
    Ref<Button> _alternativeButton;
    /// The icon on the button.
    Ref<UiImage> _aternativeImage;
    /// The icon on the stick.
    Ref<UiImage> _iconImage;
    /// The icons' alpha over the swap, from 0 to 1.
    Curve _alphaCurve{{0, 1}, {0.5f, 0}, {1, 1}};
    /// Where the stick's icon and the button's icon rest.
    Ref<Node> _mainHandleInitialPosition;
    Ref<Node> _alternativeFireInitialPosition;
    Ref<UiStick> Joystic;

    /// The alternative mode is shown as chosen.
    bool IsAlternativeEnabled = false;
    /// Told when the button has switched the mode.
    std::function<void()> AlternativeFireClicked;

    /// The deflection, of length 1 at most; zero inside the dead zone and while the stick is let go.
    Vec2 Direction() const;
    float Horizontal() const;
    float Vertical() const;

    /// The stick is pushed to its rim.
    bool IsOnEdge() const { return CheckVectorIsOnDge(Direction()); }
    static bool CheckVectorIsOnDge(Vec2 vector) { return glm::dot(vector, vector) >= edgeSqrtMagnitude; }

    /// Shows the button when `available`, with `icon` as the alternative mode's icon, and tells `onClicked` of each
    /// switch the button makes.
    void UpdateAlternativeFireState(bool available, bool enabled, SpritePtr icon, std::function<void()> onClicked);

    /// A swap of the icons is running.
    bool IsSwapping() const { return _changeAnimationCoroutine.IsRunning(); }

private:
    void Awake() override;
    void Update() override;

    void UpdateIcons() const;
    void OnAlternativeButtonClicked();
    Routine ChangeAnimation();

    SpritePtr _initialIconImage;
    SpritePtr _alternativeIconImage;
    Color _initialMainImageColor = colors::White;
    Color _alternativeImageColor = colors::White;
    Routine _changeAnimationCoroutine;
};

}  // namespace plonx
