#pragma once

#include <memory>
#include <vector>

#include "game/input_ui/selection/selected_as_whole.h"
#include "game/objects/object_controller.h"
#include "game/ragdolls/skeleton/bone_type.h"

namespace plonx {

class BoneSpritesController;
class DragRagdoll;
class ObjectScaleController;
class RagdollBalancerController;
class RagdollEquipmentController;
class RagdollProtectionLayersController;
struct ProtectionLayerData;

/// The root part of a jointed character. The root node stays where the character was made: it is the hip that travels.
class RagdollController final : public ObjectController, public ISelectedAsWhole {
public:
    Ref<RagdollBalancerController> _balancerRoot;
    std::vector<Ref<DragRagdoll>> _dragRagdoll;
    Ref<RagdollProtectionLayersController> DestructionSystem;
    Ref<RagdollEquipmentController> EquipmentController;
    Ref<plonx::BoneSpritesController> BoneSpritesController;

    /// A finger, given by its id, has moved a bone.
    Event<int> OnDragAction;
    /// The finger has let go.
    Event<> OnDropAction;

    bool IsRagdoll() const override { return true; }
    void Validate() override;
    void OnInitializationEnded() override;

    const std::vector<Ref<DragRagdoll>>& GetAllRagdollPhysicComponent() const { return _dragRagdoll; }
    /// The hip's node.
    Node& GetFollowPoint() const;
    ObjectScaleController& GetScaleController() const;

    /// See `RagdollProtectionLayersController`.
    void SetProtectionLayer(BoneType bone, const ProtectionLayerData* data) const;
    void RemoveProtectionLayer(BoneType bone) const;
};

/// What a vehicle keeps of the ragdoll in its seat.
struct DrivingRagdollInstance {
    Ref<RagdollController> Controller;

    /// Switches the ragdoll on again, if it still exists.
    void Drop() const;
};

}  // namespace plonx
