#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/objects/components/savable_part.h"
#include "game/saves/models/savable_runtime_reference.h"

namespace engine {
class Body;
class FixedJoint;
}  // namespace engine

namespace plonx {

class ObjectCollisionsController;
class RagdollController;

class DriveRagdollInitModel final : public Model<DriveRagdollInitModel, ISavableInitializationModel> {
public:
    /// Where the driver is held, on the vehicle's body.
    float JointAnchorX = 0;
    float JointAnchorY = 0;

    bool operator==(const DriveRagdollInitModel&) const = default;
    void Members(Archive& saved) override;
};

class DriveRagdollRuntimeModel final : public Model<DriveRagdollRuntimeModel, ISavableRuntimeModel>,
                                       public ISavableRuntimeReferenceHolder {
public:
    /// The driver; empty while the seat is free.
    std::vector<SavableRuntimeReference<RagdollController>> ControllersReferences;

    void RestoreReference(const ReferenceTargets& targets) override;
    void Members(Archive& saved) override;
};

/// The driver's seat of a vehicle. A seated ragdoll lets go of what it holds and of what ties it, passes through the
/// vehicle, sits behind it and is fixed to its body. A loaded vehicle takes its saved driver back.
class DriveRagdollController final : public SavablePart<DriveRagdollInitModel, DriveRagdollRuntimeModel> {
public:
    /// The driver's hip must be this far from the seat, squared, before it collides with the vehicle again.
    static constexpr int _exitDistance = 35;

    /// The driver's root becomes its child.
    Ref<Node> _sitPosition;
    /// Where the driver gets out.
    Ref<Node> _exitPosition;
    /// A collision part of the vehicle, whose keeper leads to the vehicle's others.
    Ref<ObjectCollisionsController> _collisionController;
    /// The body that the driver is fixed to.
    Ref<Body> _rigidbody;

    /// After the vehicle's other parts.
    int InitializationPriority() const override { return -10; }
    /// Seats the saved driver again.
    void OnInitializationEnded() override;

    /// Seats the ragdoll and fixes its `bone` to the vehicle. A taken seat, and a ragdoll that another seat holds,
    /// are refused.
    void PlaceRagdollInDriverSeat(RagdollController& controller, Body* bone);
    /// Lets the driver out. The seat stays taken until the driver's hip is clear of it.
    Task<> ExitFromCar();

    /// A driver sits, or is still getting out. A seat whose driver is gone is free.
    bool IsEquipped() const { return _isEquipped && _controller; }
    RagdollController* Driver() const { return _controller.Get(); }
    /// The seat that holds the ragdoll, or null.
    static DriveRagdollController* SeatOf(const RagdollController& controller);

private:
    void OnDestroy() override;
    void ApplyModels() override { _hasNewModels = true; }

    void ChangeCollision(bool ignore) const;
    void Free();

    Ref<FixedJoint> _joint;
    Ref<RagdollController> _controller;
    /// The driver's own scale when it sat down, without its mirroring.
    Vec3 _driverScale{1, 1, 1};
    bool _isEquipped = false;
    bool _isExiting = false;
    bool _hasNewModels = false;
};

}  // namespace plonx
