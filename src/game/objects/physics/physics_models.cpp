/*
 * Lists what the two physics models write to and read from a save under fixed names, and brings
 * loaded enum values back into their known range after reading.
 */
#include "game/objects/physics/physics_models.h"

namespace plonx {
namespace {

/// A file may hold any number.
BodyType KnownOrDynamic(BodyType type) {
    // Kinematic and static pass; any other number becomes dynamic, as does dynamic itself.
    return type == BodyType::Kinematic || type == BodyType::Static ? type : BodyType::Dynamic;
}

}  // namespace

const SavedType<PhysicsInitializationData> PhysicsInitializationType(
    "Core.ForRefactoring.ScriptableObjects.PhysicsData.PhysicsInitializationData");
const SavedType<PhysicsRuntimeModel> PhysicsRuntimeType("Core.ObjectsPhysics.PhysicsRuntimeModel");

// The keys belong to the save format, so a member can be renamed but its key cannot without losing
// the values already saved under it.
void PhysicsInitializationData::Members(Archive& saved) {
    saved("RigidbodyType", RigidbodyType);
    saved("RigidbodyConstraints", RigidbodyConstraints);
    saved("RigidbodyDrag", RigidbodyDrag);
    saved("RigidbodyAngularDrag", RigidbodyAngularDrag);
    saved("GravityScale", GravityScale);
    saved("UseAutoMass", UseAutoMass);
    saved("Density", Density);
    saved("ConstantMass", ConstantMass);
    saved("CanBePierced", CanBePierced);
}

void PhysicsInitializationData::AfterRead() {
    RigidbodyType = KnownOrDynamic(RigidbodyType);
    // Drops the bits outside `FreezeAll`, which no constraint here uses.
    RigidbodyConstraints = RigidbodyConstraints & BodyConstraints::FreezeAll;
}

void PhysicsRuntimeModel::Members(Archive& saved) {
    saved("OverrideMass", OverrideMass);
    saved("OverrideMassValue", OverrideMassValue);
    saved("isColliderEnabled", isColliderEnabled);
    saved("isRigidbodyEnabled", isRigidbodyEnabled);
    saved("OverrideRigidbodyType", OverrideRigidbodyType);
    saved("OverridenRigidbodyType", OverridenRigidbodyType);
    saved("IsRotationFrozen", IsRotationFrozen);
    saved("IsPositionFrozen", IsPositionFrozen);
    saved("IsAllObjectFrozen", IsAllObjectFrozen);
    saved("IsGravityEnabled", IsGravityEnabled);
    saved("IsRigidbodySimulated", IsRigidbodySimulated);
    saved("OverrideInertia", OverrideInertia);
    saved("OverrideInertiaValue", OverrideInertiaValue);
}

void PhysicsRuntimeModel::AfterRead() {
    // Checked even while the override is off, because the type is saved regardless of its flag.
    OverridenRigidbodyType = KnownOrDynamic(OverridenRigidbodyType);
}

}  // namespace plonx
