/*
 * Moves the tour's pointing hand a small step at each update. Update first checks that a tour is
 * in progress and that the open windows allow the hand, then picks a movement by HandState:
 * TapObject and SwipeObject follow scene nodes, while Tap and Drag follow the anchor in Target and
 * need its dot to be visible. The movements share Approach for travel, and _handNearCenter,
 * _handSwipeObject and _isPulsating carry their phase from one update to the next.
 */
#include "game/tutorial/hand/tutorial_hand.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/input_ui/windows/gui_visible_window.h"
#include "game/tutorial/dots/red_dot_placement.h"
#include "game/tutorial/sandbox_tutorial_service.h"

namespace plonx {
namespace {

using WindowType = GUIVisibleWindow::WindowType;

// Absent is kept apart from Hidden because MayShow treats them differently: on an equipment step,
// a missing equipment group lets the hand show and a hidden one does not.
enum class GroupState { Absent, Hidden, Visible };

GroupState StateOf(WindowType type) {
    const FadeGroup* group = GUIVisibleWindow::GetCanvasGroup(type);
    if (!group) {
        return GroupState::Absent;
    }
    // Only an alpha of exactly 0 counts as hidden, so a group in the middle of a fade is still
    // visible.
    return group->Alpha == 0 ? GroupState::Hidden : GroupState::Visible;
}

bool IsVisible(WindowType type) {
    return StateOf(type) == GroupState::Visible;
}

}  // namespace

void TutorialHand::Spawn() {
    SpawnPosition();
    SpawnAnimation();
}

void TutorialHand::SpawnPosition() {
    if (Target) {
        GetNode().SetPosition(Target->PositionForHand().GetNode().Position());
    }
}

void TutorialHand::SpawnAnimation() {
    GetNode().SetLocalScale(Vec3(0));
    TweenScale(GetNode(), Vec3(1), 0.3f).SetEase(Ease::OutElastic);
}

void TutorialHand::SetTargets(Node* first, Node* second) {
    TargetObj = first;
    SecondTargetObj = second;
}

void TutorialHand::Start() {
    _camera = Camera::Main();
}

// The order of the tests matters: a button step with the tool menu visible passes before the test
// of the three windows can refuse it. With no current stage both casts give null, and the hand may
// show as long as the equipment window is not visible.
bool TutorialHand::MayShow() const {
    const TutorialSequence* step = _service ? _service->CurrentStage().get() : nullptr;
    const bool isButtonStep = dynamic_cast<const TutorialSequenceButton*>(step) != nullptr;
    const bool isEquipmentStep = dynamic_cast<const TutorialSequenceEquipmentDress*>(step) != nullptr ||
                                 dynamic_cast<const TutorialSequenceEquipmentWeapon*>(step) != nullptr;
    if (isButtonStep && IsVisible(WindowType::ToolMenu)) {
        return true;
    }
    if (IsVisible(WindowType::Equipment) && IsVisible(WindowType::GameGUI) && IsVisible(WindowType::Setting)) {
        return false;
    }
    if (isButtonStep || isEquipmentStep) {
        return StateOf(WindowType::Equipment) != GroupState::Hidden;
    }
    return !IsVisible(WindowType::Equipment);
}

void TutorialHand::Update() {
    if (!_service || !_service->TutorialInProgress()) {
        GetNode().SetActive(false);
        return;
    }
    if (!MayShow()) {
        ShowPicture(false);
        return;
    }
    // Handled ahead of the dot test, so this mode works whether or not Target has a visible dot.
    if (HandState == HandTutorialStep::TapObject) {
        TapObject();
        _handNearCenter = false;
        return;
    }
    if (Target && Target->IsVisibleDot()) {
        switch (HandState) {
            case HandTutorialStep::Disable:
                ShowPicture(false);
                break;
            case HandTutorialStep::Drag:
                ShowPicture(true);
                DragFromTheDot();
                // Returns instead of breaking, so that _handNearCenter lasts until the next
                // update. The other modes reset it below, and a later drag therefore begins by
                // heading for the dot.
                return;
            case HandTutorialStep::Tap: {
                ShowPicture(true);
                const float distance =
                    Approach(Goal(Target->PositionForHand().GetNode().Position()), _baseHandMovespeed);
                Pulse(distance);
                break;
            }
            case HandTutorialStep::SwipeObject:
                SwipeFromObjectToObject();
                break;
            case HandTutorialStep::TapObject:
                break;
        }
        _handNearCenter = false;
        return;
    }
    if (HandState == HandTutorialStep::SwipeObject) {
        SwipeFromObjectToObject();
    } else {
        ShowPicture(false);
    }
}

void TutorialHand::ShowPicture(bool isShown) const {
    if (_hand && _hand->GetNode().IsActiveSelf() != isShown) {
        _hand->GetNode().SetActive(isShown);
    }
}

// Subtracts the finger's local offset so that the finger, not the hand's origin, lands on the
// point: with the finger at (10, 30), the point (200, 100) gives (190, 70).
Vec2 TutorialHand::Goal(Vec2 point) const {
    return point - (_fingerTransform ? _fingerTransform->GetNode().LocalPosition() : Vec2());
}

// Scene nodes are seen through the camera while the hand moves in screen coordinates, hence the
// conversion. Without a camera the node's own position is used unchanged.
Vec2 TutorialHand::ScreenPointOf(const Node& node) const {
    return _camera ? _camera->WorldToScreen(node.DrawPosition()) : node.Position();
}

float TutorialHand::Approach(Vec2 target, float factor) {
    Node& node = GetNode();
    const Vec2 difference = target - node.Position();
    const float distance = Length(difference);
    constexpr float Arrived = 0.00001f;
    // Stopping here also keeps the division by distance below away from zero.
    if (distance <= Arrived) {
        return distance;
    }
    // The curve is sampled at the distance in units of _moveSpeed and its result scaled back. For
    // example, if _moveSpeed is 500 and the curve gives 0.5, a frame of 0.02 seconds with factor 1
    // moves the hand 5 units.
    const float step = _speedCurve.Evaluate(distance / _moveSpeed) * _moveSpeed * Time::UnscaledDelta() * factor;
    // The curve is authored to slow down near the goal; a step past it would only bring the hand back next frame.
    node.SetPosition(node.Position() + difference / distance * std::min(step, distance));
    // This is the distance before the step, so Pulse starts an update after the hand has come
    // close.
    return distance;
}

void TutorialHand::Pulse(float distance) {
    constexpr float Close = 2;
    // The flag keeps a resting hand from starting a new pulse at each update; one pulse takes 0.75
    // seconds, 0.25 to shrink and 0.5 to return.
    if (distance > Close || _isPulsating) {
        return;
    }
    _isPulsating = true;
    Sequence(*this)
        .Append(TweenScale(GetNode(), Vec3(0.8f), 0.25f).SetEase(Ease::InOutExpo))
        .Append(TweenScale(GetNode(), Vec3(1), 0.5f).SetEase(Ease::OutBack))
        .OnComplete(this, [this] { _isPulsating = false; });
}

void TutorialHand::TapObject() {
    if (!TargetObj) {
        return;
    }
    ShowPicture(true);
    Pulse(Approach(Goal(ScreenPointOf(*TargetObj)), _speed));
}

void TutorialHand::DragFromTheDot() {
    const Vec2 dot = Goal(Target->PositionForHand().GetNode().Position());
    // The far end is a fraction of the screen: an offset of 2 on a 1920 by 1080 screen gives (960,
    // 540) before the finger's offset is taken off.
    const Vec2 far = Goal(Screen::Size() / _screenCenterOffset);
    const Vec2 here = GetNode().Position();
    // The direction flips only within 4 units of an end and holds in between, so each leg is
    // completed. Scaling starts earlier, within 10 units.
    if (Distance(here, dot) <= 4) {
        _handNearCenter = true;
    } else if (Distance(here, far) <= 4) {
        _handNearCenter = false;
    }
    // The share of the remaining scale change made in this frame: 0.02 seconds gives 0.2. The
    // clamp keeps a long frame from overshooting the target scale.
    const float factor = std::clamp(10 * Time::UnscaledDelta(), 0.0f, 1.0f);
    if (Distance(here, dot) <= 10) {
        ScaleTowards({0.7f, 0.7f, 1}, factor);
    } else if (Distance(here, far) <= 10) {
        ScaleTowards(Vec3(1), factor);
    }
    Approach(_handNearCenter ? far : dot, _speed);
}

void TutorialHand::SwipeFromObjectToObject() {
    if (!TargetObj || !SecondTargetObj) {
        return;
    }
    // Both goals are worked out anew at each update, so the swipe follows objects or a camera that
    // move.
    const Vec2 first = Goal(ScreenPointOf(*TargetObj));
    const Vec2 second = Goal(ScreenPointOf(*SecondTargetObj));
    const Vec2 here = GetNode().Position();
    if (Distance(here, first) <= 1) {
        _handSwipeObject = true;
    } else if (Distance(here, second) <= 1) {
        _handSwipeObject = false;
    }
    // Without the multiplier used for dragging, the scale changes ten times more slowly here: 0.02
    // seconds gives 0.02.
    const float factor = std::clamp(Time::UnscaledDelta(), 0.0f, 1.0f);
    if (Distance(here, first) <= 1) {
        ScaleTowards({0.7f, 0.7f, 1}, factor);
    } else if (Distance(here, second) <= 1) {
        ScaleTowards(Vec3(1), factor);
    }
    Approach(_handSwipeObject ? second : first, _speed);
}

void TutorialHand::ScaleTowards(Vec3 scale, float factor) const {
    Node& node = GetNode();
    node.SetLocalScale(Mix(node.LocalScale(), scale, factor));
}

}  // namespace plonx
