/*
 * Moves a mask onto an element of the HUD or an object of the world and keeps it there. Both
 * Higlite overloads begin with BeginHighlight, then either place the mask once or start a routine
 * that shrinks it onto the target and goes on following. The routines measure the target anew at
 * each placement, and sizes are divided by the canvas scale because they are measured on the
 * screen. Hiding the mask is what ends the following.
 */
#include "game/tutorial/panel/tutorial_panel.h"

#include "engine/injection/container.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/objects/geometry/spawnable_object_bounds.h"
#include "game/objects/spawning/component_factory.h"

namespace plonx {

void TutorialPanel::Construct(Container& container) {
    container.Fill(_componentFactory);
}

void TutorialPanel::Awake() {
    _canvasScaler = GetNode().GetComponentInParent<Canvas>();
}

float TutorialPanel::CanvasScale() const {
    return _canvasScaler ? _canvasScaler->ScaleFactor() : 1;
}

void TutorialPanel::BeginHighlight() {
    // An object may have left the mask rotated, and elements of the HUD are framed without setting
    // a rotation. Stopping the routines keeps an earlier highlight from placing the mask as well.
    // The mask must be active before a new routine starts, since following lasts only while it is.
    _mask->GetNode().SetRotation(0);
    StopRoutines();
    _mask->GetNode().SetActive(true);
}

void TutorialPanel::Higlite(UiRect& target, bool instant) {
    BeginHighlight();
    _lastRectHiglitTransform = &target;
    if (instant) {
        PlaceMask(target.GetNode().Position(), FrameSizeOf(target));
        return;
    }
    MoveInToTheElement();
}

Vec2 TutorialPanel::CentreOf(const UiRect& target) {
    return target.WorldCenter();
}

Vec2 TutorialPanel::FrameSizeOf(const UiRect& target) const {
    // The element may sit in a panel of its own scale, and the hole is measured in canvas units.
    const auto corners = target.WorldCorners();
    const Vec2 onScreen{Distance(corners[0], corners[3]), Distance(corners[0], corners[1])};
    // With a canvas scale of 2 and an enlargement of 1.2, an element of 200 by 100 on the screen
    // gives 100 by 50, then a hole of 120 by 60.
    return onScreen / CanvasScale() * _additionalTargetScale;
}

void TutorialPanel::PlaceMask(Vec2 position, Vec2 size) const {
    _mask->GetNode().SetPosition(position);
    _mask->SetSize(size);
}

Routine TutorialPanel::MoveInToTheElement() {
    // The routine holds its own reference, so clearing or replacing the member does not change the
    // target it follows.
    const Ref<UiRect> target = _lastRectHiglitTransform;
    PlaceMask(CentreOf(*target), _initailSize);
    const double start = Time::UnscaledNow();
    // Unscaled time keeps the motion independent of the game's time scale. A duration of zero
    // skips the loop, so the division below never sees it.
    while (Time::UnscaledNow() - start < _animationDuration) {
        if (!target) {
            co_return;
        }
        // With a duration of 0.4, t is 0.25 after 0.1 seconds.
        const float t = std::clamp(static_cast<float>(Time::UnscaledNow() - start) / _animationDuration, 0.0f, 1.0f);
        PlaceMask(CentreOf(*target), Mix(_initailSize, FrameSizeOf(*target), t));
        co_await NextFrame();
    }
    while (_mask->GetNode().IsActiveSelf() && target) {
        PlaceMask(CentreOf(*target), FrameSizeOf(*target));
        co_await NextFrame();
    }
}

void TutorialPanel::Higlite(Node& target, bool instant) {
    BeginHighlight();
    _lastGoHiglitTransform = &target;
    // Cleared first, so that a target without a component or keeper is not measured by the
    // previous object's bounds.
    _bounds = nullptr;
    auto* part = target.GetComponentInChildren<BaseObjectComponent>();
    if (part && part->Keeper()) {
        BaseComponentsKeeper& root = part->Keeper()->GetRoot();
        // The bounds are looked for at the root of the object's keepers and created only when none
        // are found there.
        SpawnableObjectBounds* bounds = root.TryToGetFirstComponentOfType<SpawnableObjectBounds>(false);
        if (!bounds) {
            bounds = &_componentFactory->SpawnObjectBoundsComponentToTarget(*part, true);
        }
        bounds->Initialize(root);
        _bounds = bounds;
    }
    if (instant) {
        if (const auto placement = PlacementOf(target)) {
            PlaceMask(placement->Position, placement->Size);
            _mask->GetNode().SetRotation(placement->Rotation);
        }
        return;
    }
    MoveInToTheObject();
}

std::optional<TutorialPanel::Placement> TutorialPanel::PlacementOf(Node& target) const {
    const Camera* camera = Camera::Main();
    if (!_bounds || !camera) {
        return std::nullopt;
    }
    const ObjectBounds bounds = _bounds->GetObjectBoundsBySpriteRenderers(&target);
    // The size comes from the local bounds, before rotation, because the mask is given the angle
    // separately.
    const Vec2 extent = camera->WorldToScreen(bounds.Local.Max) - camera->WorldToScreen(bounds.Local.Min);
    float angle = std::fmod(target.Rotation(), 360.0f);
    // The remainder keeps the sign of the angle, so negative ones are shifted into the range from
    // 0 to 360: -30 becomes 330, and 750 becomes 30.
    if (angle < 0) {
        angle += 360;
    }
    // The hole is sized in canvas units, and the camera gives pixels.
    return Placement{camera->WorldToScreen(bounds.WorldCenter), extent / CanvasScale(), angle};
}

Routine TutorialPanel::MoveInToTheObject() {
    const Ref<Node> target = _lastGoHiglitTransform;
    std::optional<Placement> placement = PlacementOf(*target);
    if (!placement) {
        co_return;
    }
    PlaceMask(placement->Position, _initailSize);
    const double start = Time::UnscaledNow();
    while (Time::UnscaledNow() - start < _animationDuration) {
        // The target is tested before it is dereferenced, and the assignment renews the placement
        // for this frame; it is empty when the bounds or the main camera are gone.
        if (!target || !(placement = PlacementOf(*target))) {
            co_return;
        }
        const float t = std::clamp(static_cast<float>(Time::UnscaledNow() - start) / _animationDuration, 0.0f, 1.0f);
        PlaceMask(placement->Position, Mix(_initailSize, placement->Size, t));
        _mask->GetNode().SetRotation(placement->Rotation);
        co_await NextFrame();
    }
    constexpr int FramesBetweenPlacements = 6;
    // After the approach the mask is placed once in six frames, so it can trail a moving object by
    // a few frames.
    while (_mask->GetNode().IsActiveSelf() && target && _bounds && (placement = PlacementOf(*target))) {
        PlaceMask(placement->Position, placement->Size);
        _mask->GetNode().SetRotation(placement->Rotation);
        co_await Frames(FramesBetweenPlacements);
    }
}

void TutorialPanel::HideHiglite() {
    _mask->GetNode().SetRotation(0);
    _mask->GetNode().SetActive(false);
    // Only the HUD target is forgotten; the world object is kept, so TestGo can still repeat it
    // after hiding.
    _lastRectHiglitTransform = nullptr;
}

// The lock is separate from the highlight: its state is the locker node's own active flag, which
// IsLocked reads back.
void TutorialPanel::SetLock(bool isActive) const {
    _locker->SetActive(isActive);
}

bool TutorialPanel::IsLocked() const {
    return _locker->IsActiveSelf();
}

bool TutorialPanel::IsShown() const {
    return _mask->GetNode().IsActiveSelf();
}

void TutorialPanel::TestUi() {
    if (_lastRectHiglitTransform) {
        Higlite(*_lastRectHiglitTransform, false);
    }
}

void TutorialPanel::TestGo() {
    if (_lastGoHiglitTransform) {
        Higlite(*_lastGoHiglitTransform, true);
    }
}

}  // namespace plonx
