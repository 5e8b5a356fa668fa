/*
 * Gives tests of characters their common steps: standing a human up, arming it, finding its bones
 * and asking what it wears. Stand() comes first, and the ragdoll it returns is what most of the
 * other helpers work on.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/colliders/collider.h"
#include "engine/physics/physics.h"
#include "game/ragdolls/balance/ragdoll_balancer_controller.h"
#include "game/ragdolls/equipment/items/ragdoll_weapon.h"
#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"
#include "game/ragdolls/equipment/window/equipment_gui.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/ragdolls/skeleton/ragdoll_bone_controller.h"
#include "harness/hud_test.h"

namespace plonx {

/// The real game, with what it takes to place, arm and examine characters.
class CharacterJourney : public HudTest {
protected:
    // The height at which Stand() spawns the human, so that it starts about on its feet and needs
    // only a short wait to settle.
    static constexpr float HipHeight = 0.38f;

    /// A human who has settled on the ground.
    RagdollController& Stand(float x = 0) {
        auto& ragdoll = *Spawn("human_ragdoll", {x, HipHeight}).As<RagdollController>();
        Game.Wait(0.3f);
        return ragdoll;
    }

    /// Puts a new weapon straight into the character's hand, and lets the arm come up.
    RagdollWeapon& Arm(const RagdollController& ragdoll, const std::string& id = "pistol") {
        // The weapon appears above the ground and is handed over without a touch. A refusal is
        // reported as a test failure, but the weapon is still returned.
        auto& weapon = PartOf<RagdollWeapon>(Spawn(id, {0, 2}));
        EXPECT_TRUE(ragdoll.EquipmentController->TryTakeWeapon(&weapon));
        Game.Wait(0.6f);
        return weapon;
    }

    static Node& BoneOf(const RagdollController& ragdoll, BoneType bone = BoneType::CHEST_MID) {
        // Throws if the character has no such bone, since at() does not add one.
        return ragdoll._balancerRoot->BoneControllers().at(bone)->GetNode();
    }

    Vec2 PointOnBone(const RagdollController& ragdoll, BoneType bone = BoneType::CHEST_MID) const {
        return Game.ToScreen(BoneOf(ragdoll, bone).Position());
    }

    static std::vector<std::string> Worn(const RagdollController& ragdoll) {
        std::vector<std::string> ids;
        for (const BoneSpriteDataPtr& piece : ragdoll.EquipmentController->CurrentEquippedClothesData()) {
            ids.push_back(piece->uniqueId);
        }
        return ids;
    }

    static bool PassesThrough(const Component& item, const RagdollController& ragdoll) {
        // Looks at a single pair, one collider of the item and that of the middle chest bone, and
        // not at the whole body.
        return Physics::IsCollisionIgnored(PartOf<Collider>(item), BoneOf(ragdoll).RequireComponent<Collider>());
    }

    static EquipmentGUI& Equipment() { return Find<EquipmentGUI>(); }
};

}  // namespace plonx
