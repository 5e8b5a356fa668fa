/*
 * Shows one stick and lets its button swap the main and alternative fire icons. Awake records the
 * resting sprite and colours, UpdateAlternativeFireState supplies the other icon and the callback,
 * and a click starts ChangeAnimation. That routine flips the mode and tells the callback first,
 * then moves the icons, and UpdateIcons finally settles the sprites.
 */
#include "game/hud/joystick/joystic_view_element.h"

#include "engine/ui/controls/ui_stick.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/input_ui/buttons/button.h"

namespace plonx {

Vec2 JoysticViewElement::Direction() const {
    return Joystic ? Joystic->Direction() : Vec2{};
}

float JoysticViewElement::Horizontal() const {
    return Direction().x;
}

float JoysticViewElement::Vertical() const {
    return Direction().y;
}

void JoysticViewElement::Awake() {
    if (_iconImage) {
        _initialIconImage = _iconImage->Sprite;
    }
    if (_alternativeButton) {
        if (_iconImage) {
            _initialMainImageColor = _iconImage->Color;
        }
        if (_aternativeImage) {
            _alternativeImageColor = _aternativeImage->Color;
        }
        _alternativeButton->Clicked.Subscribe(this, [this] { OnAlternativeButtonClicked(); });
    }
}

void JoysticViewElement::Update() {
    if (_handlerImage) {
        // The limit applies to the squared length: 0.97 squared is about 0.941 and still inside,
        // 0.98 squared is about 0.960 and on the edge.
        _handlerImage->Color = IsOnEdge() ? _onEdgeHandlerColor : _defaulHandlerColor;
    }
}

void JoysticViewElement::UpdateAlternativeFireState(bool available, bool enabled, SpritePtr icon,
                                                    std::function<void()> onClicked) {
    // Stored before UpdateIcons, which reads both the icon and the mode.
    _alternativeIconImage = std::move(icon);
    IsAlternativeEnabled = enabled;
    UpdateIcons();
    if (_alternativeButton) {
        _alternativeButton->GetNode().SetActive(available);
        // An unavailable button also loses its callback, so nothing of the previous controller is
        // called.
        AlternativeFireClicked = available ? std::move(onClicked) : nullptr;
    }
}

void JoysticViewElement::UpdateIcons() const {
    if (_iconImage) {
        _iconImage->Sprite = IsAlternativeEnabled ? _alternativeIconImage : _initialIconImage;
    }
    if (_aternativeImage) {
        _aternativeImage->Sprite = IsAlternativeEnabled ? _initialIconImage : _alternativeIconImage;
    }
}

void JoysticViewElement::OnAlternativeButtonClicked() {
    // Clicks during a swap are dropped; two routines at once would both write the same positions
    // and colours.
    if (!_changeAnimationCoroutine.IsRunning()) {
        _changeAnimationCoroutine = ChangeAnimation();
    }
}

Routine JoysticViewElement::ChangeAnimation() {
    IsAlternativeEnabled = !IsAlternativeEnabled;
    if (AlternativeFireClicked) {
        AlternativeFireClicked();
    }
    const double start = Time::Now();
    // The floor keeps the division below from dividing by zero when the duration is set to 0.
    const float duration = std::max(_alternativeTransactionDuration, 1e-5f);
    const Vec2 buttonHome = _alternativeFireInitialPosition ? _alternativeFireInitialPosition->Position() : Vec2{};
    const Vec2 stickHome = _mainHandleInitialPosition ? _mainHandleInitialPosition->Position() : Vec2{};
    bool coloursSwapped = false;
    while (Time::Now() < start + duration) {
        const float u = static_cast<float>((Time::Now() - start) / duration);
        const float share = std::clamp(u, 0.0f, 1.0f);
        const float alpha = _alphaCurve.Evaluate(u);
        if (_aternativeImage) {
            _aternativeImage->GetNode().SetPosition(Lerp(buttonHome, stickHome, share));
        }
        if (_iconImage) {
            _iconImage->GetNode().SetPosition(Lerp(stickHome, buttonHome, share));
        }
        // With the default curve alpha is 0 at u = 0.5, so the colours change places while the
        // icons are all but invisible.
        if (!coloursSwapped && u > 0.5f) {
            coloursSwapped = true;
            if (_aternativeImage) {
                _aternativeImage->Color = _initialMainImageColor;
            }
            if (_iconImage) {
                _iconImage->Color = _alternativeImageColor;
            }
        }
        // Alpha is written after the exchange, because assigning a whole colour overwrites its A
        // too.
        if (_aternativeImage) {
            _aternativeImage->Color.A = alpha;
        }
        if (_iconImage) {
            _iconImage->Color.A = alpha;
        }
        co_await NextFrame();
    }
    // Both images go back to their own place and colour. The swap lasts because UpdateIcons
    // exchanges their sprites instead.
    if (_aternativeImage) {
        _aternativeImage->Color = _alternativeImageColor;
        _aternativeImage->GetNode().SetPosition(buttonHome);
    }
    if (_iconImage) {
        _iconImage->Color = _initialMainImageColor;
        _iconImage->GetNode().SetLocalPosition({});
    }
    UpdateIcons();
    _changeAnimationCoroutine = {};
}

}  // namespace plonx
