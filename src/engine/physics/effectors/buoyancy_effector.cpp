#include "engine/physics/effectors/buoyancy_effector.h"

#include "engine/physics/body.h"
#include "engine/physics/effectors/displacement.h"
#include "engine/physics/geometry/area.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation/collider_link.h"

namespace engine {
namespace {

/// The most that the liquid lifts, in multiples of a body's weight, so that a feather is not shot out of it.
constexpr float MaxLift = 20;

Spread SubmergedArea(std::span<Collider* const> colliders, float level) {
    Spread submerged;
    for (const Collider* collider : colliders) {
        const ColliderLink& link = collider->Link();
        for (const Piece& piece : link.Pieces()) {
            submerged.Add(AreaBelow(piece.Shape.Placed(link.Frame()), level).Scaled(piece.AreaShare));
        }
    }
    return submerged;
}

}  // namespace

void BuoyancyEffector::Affect(Body& body, std::span<Collider* const> colliders, float step) const {
    if (body.IsSleeping() && FlowMagnitude == 0) {
        return;
    }
    const auto* displacement = body.GetNode().GetComponent<Displacement>();
    const Spread submerged = SubmergedArea(colliders, GetNode().TransformPoint({0, SurfaceLevel}).y)
                                 .Scaled(displacement ? displacement->Share : 1);
    if (!(submerged.Amount > 0)) {
        return;
    }

    const float mass = body.Mass();
    const float displacedMass = std::min(std::max(Density, 0.0f) * submerged.Amount, MaxLift * mass);
    const Vec2 force = -Physics::Gravity() * displacedMass + DirectionOf(FlowAngle) * FlowMagnitude * submerged.Amount;
    const float torque = Cross(submerged.Center - body.CenterOfMass(), force);

    // The drags divide the velocity that the step would end with, gravity's share included. Unlike a force, that
    // cannot reverse the motion of a light body.
    const float dragTime = submerged.Amount * step / mass;
    const float linearDrag = std::max(LinearDrag, 0.0f);
    const float angularDrag = std::max(AngularDrag, 0.0f) + linearDrag;
    const Vec2 fall = Physics::Gravity() * body.GravityScale() * step;
    const Vec2 velocity = (body.Velocity() + fall + force * (step / mass)) / (1 + linearDrag * dragTime) - fall;
    const float spin =
        (body.AngularVelocity() + ToDegrees(torque * step / body.Inertia())) / (1 + angularDrag * dragTime);
    body.SetVelocity(velocity);
    body.SetAngularVelocity(spin);
}

}  // namespace engine
