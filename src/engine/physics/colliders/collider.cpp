/*
 * Passes changes of a collider on to its link with the simulation, and answers questions about the
 * shape from that link. The setters compare with the stored value first, so that an equal one
 * marks nothing, and the rest mark only what they affect: shape, mass, filter or attachment.
 */
#include "engine/physics/colliders/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/geometry/separation.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/scene/node.h"

namespace engine {

Collider::Collider() : _link(std::make_unique<ColliderLink>(*this)) {}

Collider::~Collider() = default;

void Collider::SetOffset(Vec2 offset) {
    ChangeShape(_offset, Checked(offset, _offset, MaxCoordinate, "a collider's offset"));
}

void Collider::SetTrigger(bool isTrigger) {
    if (_isTrigger != isTrigger) {
        _isTrigger = isTrigger;
        _link->Reattach();
    }
}

void Collider::SetDensity(float density) {
    density = Checked(density, _density, 0, MaxMass, "a density");
    if (_density != density) {
        _density = density;
        _link->MarkMassStale();
    }
}

void Collider::SetMaterial(const std::optional<PhysicsMaterial>& material) {
    // A new material, or the loss of one, takes the same path as a new shape.
    ChangeShape(_material, material ? std::optional(Checked(*material)) : std::nullopt);
}

Body* Collider::AttachedBody() const {
    // The link is attached only between enabling and disabling. Outside that time the node tree is
    // searched instead.
    if (!IsActiveAndEnabled()) {
        return GetNode().GetComponentInParent<Body>();
    }
    // Changes such as a new parent are only marked when they happen, so the carrier is read after
    // a sync.
    PhysicsWorld::Get().Sync();
    return _link->Carrier() ? &_link->Carrier()->Owner() : nullptr;
}

Rect Collider::Bounds() const {
    const std::span<const Piece> pieces = _link->WorldPieces(PhysicsWorld::Get().Scratch.First);
    // Without pieces this is a box of no size at the offset. Otherwise it starts from the first
    // piece, so that the world's origin is not drawn in.
    Rect bounds = pieces.empty() ? Rect::FromCenter(GetNode().TransformPoint(_offset), {}) : pieces[0].Shape.Bounds();
    for (const Piece& piece : pieces) {
        bounds.Encapsulate(piece.Shape.Bounds());
    }
    return bounds;
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    // The point is asked about as a circle of radius 0, so a distance of zero or less means that
    // it lies in the shape.
    const Separation nearest = _link->SeparationOf(Convex::Circle(point, 0));
    return nearest.Distance <= 0 ? point : nearest.Point;
}

bool Collider::Contains(Vec2 point) const {
    return _link->SeparationOf(Convex::Circle(point, 0)).Distance <= 0;
}

void Collider::Reshape() {
    _link->MarkShapeStale();
}

void Collider::OnEnable() {
    WatchTransform();
    _link->Attach();
}

void Collider::OnDisable() {
    _link->Detach();
}

void Collider::OnTransformChanged() {
    _link->NoteNodeMoved();
}

void Collider::PrefetchForTransformChange() const {
    _link->PrefetchForMove();
}

void Collider::OnParentChanged() {
    _link->MarkStale();
}

void Collider::OnLayerChanged() {
    _link->MarkFilterStale();
}

void Collider::OnRecycled() {
    _link->ForgetIgnored();
}

}  // namespace engine
