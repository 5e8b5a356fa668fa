#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/common/prelude.h"

namespace engine {
class Node;
class UiImage;
class UiRect;
}  // namespace engine

namespace plonx {

/// The ripple of a dot: it grows and fades, again and again, with a pause before each, until its node goes.
Routine RippleScale(Ref<UiImage> ripple, float delay);
Routine RippleFade(Ref<UiImage> ripple, float delay);

/// How deep in the HUD an attention dot sits.
enum class RedDotLevel { FirstLvl = 1, SecondLvl = 2, ThirdLvl = 3, Target = 4 };

/// The pulsing red marker on what a new player should touch next. It animates itself until it is destroyed.
class RedDotComponent final : public Component {
public:
    /// Its first active child rectangle is where the hand points.
    Ref<UiImage> _dot;
    /// The ripple.
    Ref<UiImage> _secondDot;
    /// The ring of the element, which the placement hands over.
    Ref<UiImage> _elipse;
    /// What pops in as the dot opens.
    Ref<Node> _panel;
    /// The edge, in world units, that the two watchers compare with.
    float _positionForHide = 0;
    /// Pins the dot to the edge while its element is above it.
    bool _maskForDot = false;
    /// Hides the dot while its element is left of the edge.
    bool _maskForDotX = false;
    int id = -1;
    RedDotLevel redDotLevel = RedDotLevel::FirstLvl;
    std::string TargetName;
    /// The ring blinks.
    bool EnableBlick = false;

    /// Raised whenever a dot turns visible or hidden.
    static Event<>& RedDotUpdateStatus() { return PerRun<Event<>>(); }

    UiRect& PositionForHand() const;
    void SetGraphicsVisible(bool isVisible) const;
    /// Shows or hides the graphics, and on showing plays the open animation again.
    void SetStateDot(bool isActive);
    void SetVisibleState(bool isVisible);
    bool IsVisibleDot() const { return _isVisibleDot; }
    bool State() const { return _state; }
    UiRect& GetTransformDot() const;
    void SetCircle(UiImage* circle) { _elipse = circle; }
    void SetPositionToHide(float position) { _positionForHide = position; }
    /// Hands its authored values to a placement on its node, made when there is none.
    void CreatePlacement();

private:
    static constexpr float RippleDelay = 2;

    void Start() override;
    void Update() override;
    void OpenAnimation();
    Tween MakeOpenTween() const;
    Routine Blink(float delay);
    Routine PinToTheEdge();
    Routine HideBeyondTheEdge();
    void SetDotsActive(bool isActive) const;
    float WorldX() const;
    float WorldY() const;

    Tween _openAnimation;
    /// Pinned to the edge.
    bool _stateRedDot = false;
    bool _isVisibleDot = false;
    bool _state = false;
};

}  // namespace plonx
