#pragma once

#include <array>

#include "engine/animation/tween.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "game/common/prelude.h"
#include "game/tutorial/hand/hand_tutorial_step.h"

namespace engine {
class Camera;
class UiImage;
class UiRect;
}  // namespace engine

namespace plonx {

class RedDotPlacement;
class SandboxTutorialService;

/// The hand that shows a new player what to do: it taps a dot, drags from a library item, taps a placed object or
/// swipes from one object to another. It lives on the HUD, so all its distances are in pixels.
class TutorialHand final : public Component {
public:
    /// Shown and hidden; the hand's own node stays active.
    Ref<UiImage> _hand;
    Ref<UiRect> _handTransform;
    /// At the fingertip: its local position is what lies between the hand's pivot and the point that it touches.
    Ref<UiRect> _fingerTransform;
    /// From the distance left over `_moveSpeed` to a share of the speed. It falls to 0 at 0.
    Curve _speedCurve;
    float _moveSpeed = 600;
    /// Onto objects and from one to another.
    float _speed = 1;
    /// Onto a dot.
    float _baseHandMovespeed = 1;
    /// The screen's size divided by these is the point that a drag heads for.
    Vec2 _screenCenterOffset{2, 2};

    Ref<RedDotPlacement> Target;
    Ref<Node> TargetObj;
    Ref<Node> SecondTargetObj;
    HandTutorialStep HandState = HandTutorialStep::Disable;

    void SetService(SandboxTutorialService& service) { _service = &service; }
    void Spawn();
    void SpawnPosition();
    void SpawnAnimation();
    void SetTarget(RedDotPlacement* target) { Target = target; }
    void SetTargets(Node* first, Node* second);
    void SetState(HandTutorialStep step) { HandState = step; }
    UiRect& GetTransform() const { return *_handTransform; }
    UiImage& GetImage() const { return *_hand; }

    /// Moves towards a point, and tells how far it was.
    float Approach(Vec2 target, float factor);
    /// Shrinks and grows once, when it has arrived and is not doing so already.
    void Pulse(float distance);
    /// May it be shown, given what the HUD shows.
    bool MayShow() const;

private:
    void Start() override;
    void Update() override;
    void ShowPicture(bool isShown) const;
    Vec2 Goal(Vec2 point) const;
    Vec2 ScreenPointOf(const Node& node) const;
    void TapObject();
    void DragFromTheDot();
    void SwipeFromObjectToObject();
    void ScaleTowards(Vec3 scale, float factor) const;

    SandboxTutorialService* _service = nullptr;
    Camera* _camera = nullptr;
    bool _isPulsating = false;
    bool _handNearCenter = false;
    bool _handSwipeObject = false;
};

}  // namespace plonx
