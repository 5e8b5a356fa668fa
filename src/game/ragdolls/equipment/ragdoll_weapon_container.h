#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/textures/sprite.h"
#include "game/common/prelude.h"
#include "game/ragdolls/equipment/abstract_ragdoll_equipment_container.h"
#include "game/ragdolls/skeleton/bone_type.h"

namespace plonx {

class ObjectDataContainer;

/// The group of a weapon in the equipment window.
enum class WeaponType { Other = 0, Firearm = 1, Melee = 2 };

/// The enumerator as it is spelt in code.
std::string_view NameOf(WeaponType type);

/// One weapon that a kind of ragdoll can hold, and how it holds it.
struct RagdollWeaponContainer final : AbstractRagdollEquipmentContainer {
    /// The window lists what is held by this, so it differs from every other weapon's and garment's.
    std::string Title;
    SpritePtr TitleImage;
    BoneType BoneToAttach = BoneType::HAND_FRONT;
    plonx::WeaponType WeaponType = plonx::WeaponType::Other;
    /// The weapon's pose below the bone, in degrees for the rotation.
    Vec2 LocalPosition;
    float LocalRotation = 0;
    Vec3 LocalScale{1, 1, 1};
    std::shared_ptr<ObjectDataContainer> SpawnableObjectData;
};

using RagdollWeaponContainerPtr = std::shared_ptr<RagdollWeaponContainer>;

}  // namespace plonx
