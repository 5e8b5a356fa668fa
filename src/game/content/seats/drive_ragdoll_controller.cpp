/*
 * Seats a ragdoll in a vehicle and lets it out again. Seating hangs the ragdoll's root under the
 * seat node, ties a bone to the vehicle with a soft joint, turns off collisions between the two
 * and records the ragdoll in the runtime state. ExitFromCar undoes this over several frames, as
 * collisions may return only once the hip is far enough away. After a restore,
 * OnInitializationEnded seats the ragdoll again from the record. These paths share _controller,
 * _isEquipped and _isExiting, which Free resets together.
 */
#include "game/content/seats/drive_ragdoll_controller.h"

#include "engine/physics/body.h"
#include "engine/physics/joints/fixed_joint.h"
#include "engine/scene/scene.h"
#include "game/content/seats/ragdoll_placement_ghost_controller.h"
#include "game/functions_tools/joints/points/connecting_tool_point.h"
#include "game/objects/behaviours/object_flipper.h"
#include "game/objects/layers/environment_layer.h"
#include "game/objects/layers/object_render_layers_controller.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/ragdolls/animation/ragdoll_animation_controller.h"
#include "game/ragdolls/balance/ragdoll_hip_controller.h"
#include "game/ragdolls/equipment/items/ragdoll_weapon.h"
#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/ragdolls/skeleton/ragdoll_flipper.h"

namespace plonx {
namespace {

constexpr std::string_view SeatedSortingLayer = "Default";
constexpr int SeatedOrder = -1;
constexpr int VehicleOrderAfterExit = 1;
/// The joint lets the driver sway a little in the seat.
constexpr float SeatSpringFrequency = 0.1f;
constexpr float SeatSpringDamping = 0.5f;

const SavedType<DriveRagdollInitModel> InitModelType(
    "Sources.Kestrin.PLONX.Game.Ragdoll.OriginalRagdoll.Equipment._DraggableEquipment.DriveRagdollInitModel");
const SavedType<DriveRagdollRuntimeModel> RuntimeModelType(
    "Sources.Kestrin.PLONX.Game.Ragdoll.OriginalRagdoll.Equipment._DraggableEquipment.DriveRagdollRuntimeModel");

template <class T>
T* FirstInObject(BaseObjectComponent& part) {
    // A part without a keeper gives null, just as a failed search does, so callers need only one
    // test.
    BaseComponentsKeeper* keeper = part.Keeper().Get();
    return keeper ? keeper->TryToGetFirstComponentOfType<T>(true) : nullptr;
}

Vec3 Unmirrored(Vec3 scale) {
    return {std::abs(scale.x), scale.y, scale.z};
}

}  // namespace

void DriveRagdollInitModel::Members(Archive& saved) {
    saved("JointAnchorX", JointAnchorX);
    saved("JointAnchorY", JointAnchorY);
}

void DriveRagdollRuntimeModel::RestoreReference(const ReferenceTargets& targets) {
    for (SavableRuntimeReference<RagdollController>& reference : ControllersReferences) {
        reference.RestoreReference(targets);
    }
}

void DriveRagdollRuntimeModel::Members(Archive& saved) {
    saved("ControllersReferences", ControllersReferences);
}

// Searches every seat in the scenes, which lets PlaceRagdollInDriverSeat refuse a ragdoll that
// already sits in another vehicle.
DriveRagdollController* DriveRagdollController::SeatOf(const RagdollController& controller) {
    for (DriveRagdollController* seat : Scenes::FindComponents<DriveRagdollController>()) {
        if (seat->IsEquipped() && seat->_controller == &controller) {
            return seat;
        }
    }
    return nullptr;
}

void DriveRagdollController::OnInitializationEnded() {
    // Rewinding ends an initialization in every frame, and most of those bring only poses.
    if (!std::exchange(_hasNewModels, false)) {
        return;
    }
    RagdollController* candidate = nullptr;
    // Unresolved references are skipped, and if several resolve the last one wins.
    for (const SavableRuntimeReference<RagdollController>& reference : RuntimeModel()->ControllersReferences) {
        if (RagdollController* ragdoll = reference.Reference()) {
            candidate = ragdoll;
        }
    }
    // The recorded driver already sits here, so its pose, joint and record are left as they are.
    if (candidate && candidate == _controller && _isEquipped) {
        return;
    }
    // Emptied before seating: PlaceRagdollInDriverSeat writes a fresh record if it succeeds, and
    // if it refuses the list stays empty.
    RuntimeModel()->ControllersReferences.clear();
    if (!candidate) {
        return;
    }
    // PlaceRagdollInDriverSeat turns away at once from an equipped seat, so the flag has to drop
    // first.
    _isEquipped = false;
    auto* ghost = FirstInObject<RagdollPlacementGhostController>(*candidate);
    PlaceRagdollInDriverSeat(*candidate, ghost ? ghost->Rigidbody.Get() : nullptr);
}

void DriveRagdollController::PlaceRagdollInDriverSeat(RagdollController& controller, Body* bone) {
    if (IsEquipped() || SeatOf(controller) || !_sitPosition) {
        return;
    }
    _isEquipped = true;
    _controller = controller;
    // A driver destroyed while seated, or while still getting out, frees the seat by itself.
    controller.OnPartDestroyed.Subscribe(this, [this] { Free(); });

    if (BaseComponentsKeeper* keeper = controller.Keeper().Get()) {
        for (ConnectingToolPoint* point : keeper->GetAllComponentsOfType<ConnectingToolPoint>(true).ToVector()) {
            point->BreakConnection();
        }
    }
    if (FirstInObject<RagdollWeapon>(controller) && controller.EquipmentController) {
        controller.EquipmentController->TryDropWeapon(BoneType::HAND_FRONT);
    }
    // Done before the ragdoll is moved into the vehicle, so that the two do not push each other
    // apart once they overlap.
    ChangeCollision(true);

    Node& root = controller.GetNode();
    Node& hip = controller.GetFollowPoint();
    // The root stays where the ragdoll was made and the hip travels: the hip is brought home, or it would sit as far
    // from the seat as it had wandered.
    if (hip.Parent() == &root) {
        hip.SetLocalPosition({});
    }
    root.SetPose(_sitPosition->Position(), _sitPosition->Rotation());
    // Kept without its mirror sign for ExitFromCar to put back: a scale of (-1, 1, 1) is
    // remembered as (1, 1, 1).
    _driverScale = Unmirrored(root.LocalScale());
    if (auto* flipper = controller.FindSibling<RagdollFlipper>(); flipper && flipper->IsFlipped()) {
        root.SetLocalScale(_driverScale);
        flipper->Flip();
    }
    root.SetParent(_sitPosition.Get(), Keep::LocalPose);

    if (auto* animation = FirstInObject<RagdollAnimationController>(controller)) {
        animation->SetIsDriving(true);
    }
    // Parenting kept the old local numbers, which now count from the seat; zeroing them puts the
    // root exactly on the seat node.
    root.SetLocalPosition({});
    root.SetLocalRotation(0);

    // Without a bone or a vehicle body there is no joint, and the driver is held by its parent
    // node alone.
    if (!_joint && bone && _rigidbody) {
        auto& joint = bone->GetNode().AddComponent<FixedJoint>();
        joint.SetConnectedBody(_rigidbody.Get());
        const DriveRagdollInitModel& authored = *DefaultInitializationModel();
        joint.SetConnectedAnchor({authored.JointAnchorX, authored.JointAnchorY});
        joint.SetAngularSpring({.Frequency = SeatSpringFrequency, .DampingRatio = SeatSpringDamping});
        _joint = joint;
    }
    if (auto* layers = root.GetComponent<ObjectRenderLayersController>()) {
        layers->OverrideLayer(std::string(SeatedSortingLayer));
        layers->OverrideOrder(SeatedOrder);
    }
    // This single entry is what OnInitializationEnded reads to find the driver after a restore.
    EditState().ControllersReferences = {SavableRuntimeReference<RagdollController>(&controller, true)};
}

Task<> DriveRagdollController::ExitFromCar() {
    // _controller stays set during the wait below, so the flag is what stops a second call from
    // starting another exit.
    if (!_controller || _isExiting) {
        co_return;
    }
    _isExiting = true;
    // The joint goes before the root is moved, or it would pull the bone back toward the vehicle.
    if (_joint) {
        _joint->Destroy();
    }
    _joint = nullptr;

    Node& root = _controller->GetNode();
    if (_exitPosition) {
        root.SetPose(_exitPosition->Position(), _exitPosition->Rotation());
    }
    root.SetParent(nullptr, Keep::WorldPose);
    root.SetLocalScale(_driverScale);
    // The driver is to leave facing as the vehicle does, so a flipped vehicle adds a flip to the
    // unmirrored scale just restored.
    const auto* vehicleFlipper = FindAtRoot<ObjectFlipper>();
    if (vehicleFlipper && vehicleFlipper->IsFlipped()) {
        if (auto* flipper = _controller->FindSibling<RagdollFlipper>()) {
            flipper->Flip();
        }
    }
    // Nothing is to seat it again from this record, even if it never gets clear of the seat.
    EditState().ControllersReferences.clear();

    if (auto* animation = FirstInObject<RagdollAnimationController>(*_controller)) {
        animation->SetIsDriving(false);
    }
    auto* driverLayers = root.GetComponent<ObjectRenderLayersController>();
    if (driverLayers) {
        driverLayers->ClearLayerOverride();
        driverLayers->SetSortingLayer(GameObjectSortingLayer::Middle);
    }
    if (auto* vehicleLayers = FindAtRoot<ObjectRenderLayersController>()) {
        vehicleLayers->OverrideOrder(VehicleOrderAfterExit);
    }
    if (driverLayers) {
        driverLayers->OverrideOrder(driverLayers->Order() + 1);
    }

    const Ref<RagdollHipController> hip = root.GetComponentInChildren<RagdollHipController>();
    const auto isNear = [this, &hip] {
        // _exitDistance is compared with a squared length, so a value of 4 means 2 units. A
        // ragdoll without a hip counts as clear at once.
        return hip && LengthSquared(hip->GetNode().Position() - GetNode().Position()) < _exitDistance;
    };
    // _controller is tested again after every frame, because Free clears it if the ragdoll is
    // destroyed during the wait.
    while (_controller && isNear()) {
        co_await NextFrame();
    }
    if (_controller) {
        // Has to come before Free, since ChangeCollision finds the driver's colliders through
        // _controller.
        ChangeCollision(false);
    }
    Free();
}

void DriveRagdollController::ChangeCollision(bool ignore) const {
    if (!_controller || !_collisionController) {
        return;
    }
    BaseComponentsKeeper* vehicleKeeper = _collisionController->Keeper().Get();
    if (!vehicleKeeper) {
        return;
    }
    const std::vector<IObjectCollisionController*> driver =
        _controller->GetNode().GetComponentsInChildren<IObjectCollisionController>();
    const std::vector<IObjectCollisionController*> vehicle =
        vehicleKeeper->GetAllComponentsOfTypeInRoot<IObjectCollisionController>(true).ToVector();
    const auto ignoreAll = [ignore](const std::vector<IObjectCollisionController*>& parts,
                                    const std::vector<IObjectCollisionController*>& others) {
        // Every part is told of every collider on the other side. Two vehicle parts and three
        // driver parts with one collider each make six calls in each direction, twelve in all.
        for (IObjectCollisionController* part : parts) {
            for (const IObjectCollisionController* other : others) {
                for (Collider* collider : other->GetAllColliders()) {
                    part->ChangeCollisionEnabledState(*collider, ignore);
                }
            }
        }
    };
    ignoreAll(vehicle, driver);
    ignoreAll(driver, vehicle);
}

// Clears the bookkeeping only: the joint, the parent and the collisions are ExitFromCar's work. It
// can be called with no driver set.
void DriveRagdollController::Free() {
    if (_controller) {
        _controller->OnPartDestroyed.Unsubscribe(this);
    }
    _controller = nullptr;
    _isEquipped = false;
    _isExiting = false;
    if (RuntimeModel()) {
        RuntimeModel()->ControllersReferences.clear();
    }
}

void DriveRagdollController::OnDestroy() {
    // The ragdoll may outlive the seat, and its event must not call into a destroyed component.
    if (_controller) {
        _controller->OnPartDestroyed.Unsubscribe(this);
    }
    SavablePart::OnDestroy();
}

}  // namespace plonx
