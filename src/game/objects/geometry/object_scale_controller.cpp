/*
 * Keeps a node's local scale as an original times a multiplier, and writes it between two events.
 * The original is noted together with the parent's world scale, so that it can be converted when
 * the parent's scale differs later. The position saver uses the event pair to note its place and
 * return to it.
 */
#include "game/objects/geometry/object_scale_controller.h"

namespace plonx {
namespace {

constexpr float ScaleTolerance = 1e-5f;

}  // namespace

Vec3 ObjectScaleController::ParentLossyScale() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->LossyScale() : Vec3(1);
}

void ObjectScaleController::UpdateScaleAfterCreation() {
    _originalLocalScale = GetNode().LocalScale();
    _originalParentLossyScale = ParentLossyScale();
    _scaleMultiplier = Vec3(1);
    UpdateScale();
}

void ObjectScaleController::SetScaleMultiplier(Vec3 multiplier) {
    const Vec3 parentScale = ParentLossyScale();
    // A parent scale of 0 would be a divisor below, so the conversion then waits for a later call.
    const bool isFlattened = parentScale.x == 0 || parentScale.y == 0;
    if (!isFlattened && Length(parentScale - _originalParentLossyScale) >= ScaleTolerance) {
        // An original of 1 under a parent at 2 becomes 1 * 2 / 4 = 0.5 under a parent at 4, which
        // is 2 in the world both times. Z is left as it is.
        _originalLocalScale *= Vec3(Vec2(_originalParentLossyScale) / Vec2(parentScale), 1);
        _originalParentLossyScale = parentScale;
    }
    _scaleMultiplier = multiplier;
    UpdateScale();
}

void ObjectScaleController::UpdateScale() {
    // Listeners to this event still find the node at its old scale.
    BeforeScaleChanged.Fire();
    GetNode().SetLocalScale(CurrentLocalScale());
    AfterScaleChanged.Fire();
}

void ObjectScaleController::Awake() {
    BaseObjectComponent::Awake();
    UpdateScaleAfterCreation();
}

void ObjectOnScaleChangedPositionSaver::Awake() {
    BaseObjectComponent::Awake();
    ObjectScaleController->BeforeScaleChanged.Subscribe(this, [this] { _cachedWorldPos = GetNode().Position(); });
    ObjectScaleController->AfterScaleChanged.Subscribe(this, [this] { GetNode().SetPosition(_cachedWorldPos); });
}

}  // namespace plonx
