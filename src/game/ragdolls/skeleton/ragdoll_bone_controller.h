#pragma once

#include <map>

#include "game/objects/components/base_object_component.h"
#include "game/ragdolls/skeleton/bone_type.h"

namespace plonx {

class RagdollBonePart;
class RagdollController;
class RagdollPartBalancer;
struct BoneSpriteData;

/// The layers of one bone by their type.
class RagdollBonePartDictionary {
public:
    using Map = std::map<RagdollBonePartType, Ref<RagdollBonePart>>;

    /// A type that is there already keeps its first part.
    void AddValue(RagdollBonePartType type, const Ref<RagdollBonePart>& part) { _dictionary.emplace(type, part); }
    const Map& ToDictionary() const { return _dictionary; }

private:
    Map _dictionary;
};

/// One bone, on the node of its body: says which it is, holds its layers and shows on them what the ragdoll wears.
class RagdollBoneController final : public BaseObjectComponent {
public:
    plonx::BoneType boneType = plonx::BoneType::None;
    Ref<RagdollController> _ragdollController;
    RagdollBonePartDictionary ragdollBonePartDictionary;
    Ref<RagdollPartBalancer> PartBalancer;

    void Validate() override;

    plonx::BoneType BoneType() const { return boneType; }
    const RagdollBonePartDictionary::Map& RagdollBoneParts() const { return ragdollBonePartDictionary.ToDictionary(); }
    /// Null when the bone has no such layer.
    RagdollBonePart* GetRagdollBonePart(RagdollBonePartType type) const;
    /// The layer that the piece is drawn on. Null, with an error in the log, when the bone lacks it.
    RagdollBonePart* TryGetTargetRagdollBonePart(const BoneSpriteData& piece) const;

    /// Puts on or takes off the piece's sprite for this bone, and its armour. A piece that lists other bones does
    /// nothing.
    void OnClothesEquipmentChanged(const BoneSpriteData& piece, bool isActivateAndChangeBoneSprites);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Marks a node as standing for a bone.
class RagdollBone final : public BaseObjectComponent {
public:
    Ref<Node> targetRagdollTransform;

    Node* TargetRagdollPartTransform() const { return targetRagdollTransform.Get(); }
};

}  // namespace plonx
