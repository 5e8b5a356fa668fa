#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/objects/components/base_object_component.h"
#include "game/objects/health/protection_layer.h"
#include "game/ragdolls/skeleton/bone_type.h"

namespace plonx {

class RagdollHealthController;
class RagdollHealthControllerPart;

/// The armour of one layer of a kind of ragdoll.
struct ProtectionMapper {
    ProtectionLayerData Data;
    RagdollBonePartType LayerType = RagdollBonePartType::None;
};

using ProtectionLayerMap = std::map<RagdollBonePartType, ProtectionLayer>;

/// A ragdoll's armour. All its bones share the one set, so a hit anywhere wears it down everywhere, and the garment
/// that went on last protects the whole body. It is not saved.
class RagdollProtectionLayersController final : public BaseObjectComponent {
public:
    /// The layers that this kind of ragdoll lacks: they are never drawn and stop nothing.
    std::vector<RagdollBonePartType> removedBonePartTypes;
    std::vector<ProtectionMapper> _protectionLayerDatas;
    Ref<RagdollHealthController> _ragdollHealthController;

    void Validate() override;

    ProtectionLayerMap& InitialProtectionLayers() { return _initialProtectionLayers; }

    /// Gives the ragdoll fresh dress armour, if it has that bone. Null gives it none.
    void SetProtectionLayer(BoneType bone, const ProtectionLayerData* data) const;
    void SetProtectionLayer(const ProtectionLayerData& data) const;
    /// Takes all of its dress armour, whatever else it still wears.
    void RemoveProtectionLayer(BoneType bone) const { SetProtectionLayer(bone, nullptr); }

private:
    void Awake() override;

    bool IsRemoved(RagdollBonePartType type) const;

    ProtectionLayerMap _initialProtectionLayers;
};

}  // namespace plonx
