/*
 * Plays whole characters through the running game by drags, taps and HUD functions, then checks
 * the bodies, wounds, clothes and weapons that result. Each test puts a character in the scene,
 * acts on it, lets simulated time pass with Game.Wait or Game.RunFrames, and then reads its state,
 * because physics and animation need frames to show an effect. Where the place and force of a hit
 * matter more than the shot, a test calls Damage on one bone's health part instead of firing.
 * Wounds are read in two forms: the bytes that a save must carry, and the hole drawn in the skin.
 */
#include <gmock/gmock.h>

#include "authored/catalogue/equipment/wardrobe.h"
#include "authored/catalogue/living/ragdoll_animations.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/common/game_object_physics_layer.h"
#include "game/content/lights/glow_light.h"
#include "game/content/weapons/projectile_weapon_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/ragdolls/animation/ragdoll_animation_controller.h"
#include "game/ragdolls/erosion/sprite_dissolve_controller.h"
#include "game/ragdolls/health/ragdoll_health_controller_part.h"
#include "game/ragdolls/skeleton/ragdoll_eyes.h"
#include "game/ragdolls/sprites/ragdoll_bone_part.h"
#include "game/saves/rewind/rewind_service.h"
#include "harness/character_journey.h"

namespace plonx {
namespace {

using enum BoneType;
using testing::ElementsAre;

RagdollHealthControllerPart& HealthOf(const Node& bone) {
    return bone.RequireComponent<RagdollHealthControllerPart>();
}

// The result is a handle to the bytes. The save test dereferences it into a vector of its own
// before loading, so its expectation does not hang on the ragdoll of before.
SharedBytes WoundsOf(const RagdollController& ragdoll) {
    return ragdoll.GetNode().RequireComponent<SpriteDissolveController>().RuntimeModel()->cachedAlphaList;
}

/// The width of the widest hole in the bone's skin, in pixels of the wound mask.
int HoleWidth(const Node& bone) {
    const auto& layers = bone.RequireComponent<RagdollBoneController>();
    const auto& holes = layers.GetRagdollBonePart(RagdollBonePartType::Skin)->spriteRenderer->Holes;
    int widest = 0;
    // Without a texture the bone has no holes yet, so the loop is skipped and the width is 0. The
    // mask is one area within the texture, hence the offsets by Area.X and Area.Y.
    for (int y = 0; holes.Texture && y < holes.Area.Height; ++y) {
        int width = 0;
        for (int x = 0; x < holes.Area.Width; ++x) {
            // Clear pixels are summed along the row whether or not they touch: alphas 0, 0, 255, 0
            // count 3.
            width += holes.Texture->Pixel(holes.Area.X + x, holes.Area.Y + y).A == 0 ? 1 : 0;
        }
        widest = std::max(widest, width);
    }
    return widest;
}

TEST_F(CharacterJourney, ACharacterStandsDressedHangsLimpWhenLiftedAndGetsUpAgain) {
    const auto& ragdoll = *Hud.DragOut("Human", {1.5f, 0.8f}).As<RagdollController>();
    const Node& hip = ragdoll.GetFollowPoint();
    const Node& hand = BoneOf(ragdoll, HAND_FRONT);
    Game.Wait(1.5f);
    EXPECT_THAT(Worn(ragdoll), ElementsAre("t_shirt", "jeans", "sneakers"));
    EXPECT_NEAR(hip.Position().y, HipHeight, 0.015f);

    Game.Down(0, PointOnBone(ragdoll, HAND_FRONT));
    // Finger 0 stays down from here until Up, so the two seconds that follow show the body hanging
    // from a held hand.
    Game.Slide(0, Game.ToScreen({1.5f, 1.9f}), 0.8f);
    Game.Wait(2);
    EXPECT_LT(Distance(hand.Position(), {1.5f, 1.9f}), 0.1f);
    EXPECT_LT(BoneOf(ragdoll).Position().y, hand.Position().y - 0.15f);
    // A held bone has no gravity of its own; the check after the release makes sure that the drag
    // gives it back.
    EXPECT_EQ(hand.RequireComponent<Body>().GravityScale(), 0);

    Game.Up(0);
    Game.Wait(3);
    EXPECT_EQ(hand.RequireComponent<Body>().GravityScale(), 1);
    EXPECT_NEAR(hip.Position().y, HipHeight, 0.015f);
    // The turn is measured the short way round, so a rotation of 357 degrees is 3 off upright and
    // still passes.
    EXPECT_NEAR(DeltaAngle(0, BoneOf(ragdoll).Rotation()), 0, 6);

    Choose("StartStopToggle");
    Game.Down(0, PointOnBone(ragdoll, HEAD_MID));
    Game.Move(0, Game.ToScreen({2.5f, 1.5f}));
    // With the simulation stopped, the head gets two frames to reach the finger and must be within
    // 0.01, a tenth of what the dragged hand was allowed.
    Game.RunFrames(2);
    EXPECT_LT(Distance(BoneOf(ragdoll, HEAD_MID).Position(), {2.5f, 1.5f}), 0.01f);
}

TEST_F(CharacterJourney, ShotsHoleAForearmThenTakeItOffAndTheDeadCharacterLosesItsGun) {
    RagdollController& ragdoll = Stand();
    const RagdollWeapon& held = Arm(ragdoll);
    const Node& forearm = BoneOf(ragdoll, FOREARM_FRONT);
    int deaths = 0;
    ragdoll.OnDeath.Subscribe(&ragdoll, [&deaths] { ++deaths; });

    // From below, the raised forearm is the first thing in the way.
    ObjectController& gun = Spawn("pistol", {1, 1});
    // Frozen, the pistol keeps the place and angle that shoot gives it.
    gun.ObjectsPhysicsController->ChangeObjectFreezeState(true);
    const auto shoot = [&] {
        Node& node = gun.GetNode();
        node.SetRotation(100);
        // The rotation is set first because the muzzle's position depends on it. The gun then
        // moves by the gap between its muzzle and a point 0.1 short of the forearm. With the
        // muzzle at (1, 1.2) and that point at (2, 1.9), the gun at (1, 1) goes to (2, 1.7). The
        // forearm is read anew for each shot, since hits move it.
        node.SetPosition(node.Position() + forearm.Position() - DirectionOf(100) * 0.1f -
                         node.Find("Muzzle0")->Position());
        Game.PressKey(Key::Space);
        Game.RunFrames(6);
    };
    shoot();
    EXPECT_THAT(HoleWidth(forearm), testing::AllOf(testing::Ge(7), testing::Le(9)));
    EXPECT_FALSE(ragdoll.IsDead());

    // The cap of 20 ends the loop even if the character survives; the assertion on the torn
    // forearm then reports it.
    for (int shots = 0; shots < 20 && !ragdoll.IsDead(); ++shots) {
        Game.Wait(0.5f);
        shoot();
    }
    ASSERT_TRUE(HealthOf(forearm).IsTornOff());
    EXPECT_EQ(forearm.Layer(), GameObjectPhysicsLayer::Debris);
    // The hand hangs from the forearm, so it becomes debris along with it.
    EXPECT_EQ(BoneOf(ragdoll, HAND_FRONT).Layer(), GameObjectPhysicsLayer::Debris);
    EXPECT_EQ(PartOf<RagdollEyes>(ragdoll).eyeRenderer->Color, colors::Black);
    EXPECT_EQ(held.GetNode().Parent(), nullptr);
    EXPECT_EQ(held.GetNode().Layer(), GameObjectPhysicsLayer::Ragdoll);

    // A dropped gun goes on passing through its former holder for a while: still at 0.6 seconds,
    // no longer at 0.8.
    Game.Wait(0.6f);
    EXPECT_TRUE(PassesThrough(held, ragdoll));
    Game.Wait(0.2f);
    EXPECT_FALSE(PassesThrough(held, ragdoll));
    Game.Wait(2);
    EXPECT_LT(BoneOf(ragdoll).Position().y, 0.3f);
    EXPECT_EQ(deaths, 1);
}

TEST_F(CharacterJourney, ASaveKeepsClothesGunWoundsPoseAndATornLimb) {
    // Order matters here: after the load, index 0 is taken for this character and index 1 for the
    // torn one.
    RagdollController& armed = Stand(-1);
    armed.EquipmentController->TryUnequipSuitPart(GarmentOf("sneakers"), false);
    armed.EquipmentController->TryEquipClothingPart(GarmentOf("hard_hat"));
    armed.EquipmentController->TryEquipClothingPart(GarmentOf("work_vest"));
    Hud.Select(armed);
    Hud.PressFunction("Flip");
    Arm(armed, "rifle");
    PartOf<RagdollAnimationController>(armed).PlayAnimation(RagdollAnimation(RagdollAnimationId::Dance));
    HealthOf(BoneOf(armed)).Damage(BoneOf(armed).Position(), 15, DamageType::Shoot, false, {});
    const RagdollController& torn = Stand(1);
    HealthOf(BoneOf(torn, SHIN_FRONT)).Damage({}, 1000, DamageType::Shoot, false, {});
    Game.Wait(0.6f);

    // Time is stopped before the snapshot, so that wounds, pose and muzzle belong to the same
    // moment as the save. A dance still running would move on between them.
    Choose("StartStopToggle");
    const std::vector<std::uint8_t> wounds = *WoundsOf(armed);
    const AnimationProgress pose = PartOf<Animator>(armed).CurrentState();
    const Vec2 muzzle = Ref(armed.GetNode().FindDescendant("Muzzle0"))->Position();
    Shortcuts.Save("Two");
    Shortcuts.Load("Two");

    const auto loaded = Scenes::FindComponents<RagdollController>();
    // Two characters, not four: loading replaces those in the scene.
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_THAT(Worn(*loaded[0]), ElementsAre("jeans", "hard_hat", "work_vest"));
    EXPECT_TRUE(loaded[0]->EquipmentController->HoldsWeaponOn(HAND_FRONT));
    EXPECT_LT(Distance(Ref(loaded[0]->GetNode().FindDescendant("Muzzle0"))->Position(), muzzle), 0.01f);
    EXPECT_EQ(*WoundsOf(*loaded[0]), wounds);
    // Equal bytes alone would not show that the skin was redrawn from them, so the visible hole is
    // checked too.
    EXPECT_GT(HoleWidth(BoneOf(*loaded[0])), 0);
    EXPECT_EQ(PartOf<Animator>(*loaded[0]).CurrentState().State.Hash, pose.State.Hash);
    EXPECT_NEAR(PartOf<Animator>(*loaded[0]).CurrentState().NormalizedTime, pose.NormalizedTime, 0.01f);
    EXPECT_TRUE(HealthOf(BoneOf(*loaded[1], SHIN_FRONT)).IsTornOff());
    EXPECT_TRUE(loaded[1]->IsDead());
}

TEST_F(CharacterJourney, ACharacterKilledBehindTheSceneStaysThereAndItsGunLands) {
    RagdollController& ragdoll = Stand();
    const RagdollWeapon& gun = Arm(ragdoll);
    Hud.Select(ragdoll);
    Hud.PressFunction("Back Layer");
    Hud.PressFunction("Kill");
    Game.Wait(1.5f);
    // In the back layer a killed character keeps its standing height, while the gun it held drops
    // to the ground.
    EXPECT_NEAR(ragdoll.GetFollowPoint().Position().y, HipHeight, 0.1f);
    EXPECT_NEAR(gun.GetNode().Position().y, 0.1f, 0.1f);

    Shortcuts.Save("Behind");
    Shortcuts.Load("Behind");
    // The load can leave time stopped. Pressing the toggle while time runs would stop it, and a
    // body that cannot fall would pass the height check for nothing.
    if (Time::Scale() == 0) {
        Choose("StartStopToggle");
    }
    Game.Wait(1);
    // Looked up afresh, since ragdoll was taken before the load.
    EXPECT_TRUE(Find<RagdollController>().IsDead());
    EXPECT_NEAR(Find<RagdollController>().GetFollowPoint().Position().y, HipHeight, 0.1f);
}

TEST_F(CharacterJourney, RewindingOverADeathPutsTheGunBackInTheHand) {
    const RagdollController& ragdoll = Stand();
    const RagdollWeapon& gun = Arm(ragdoll);
    Game.Wait(1.5f);
    const Vec2 place = gun.GetNode().Position();
    HealthOf(BoneOf(ragdoll, FOREARM_FRONT)).Damage({}, 1000, DamageType::Shoot, false, {});
    Game.Wait(0.5f);

    Service<RewindService>().StartRewindingData();
    // Rewinding lasts 1.3 seconds against the 0.5 since the hit, which takes it back past the
    // death into the time spent standing.
    Game.Wait(1.3f);
    Service<RewindService>().StopRewindingData();
    Game.Wait(1);
    // The references from before the rewind are still used: it restores the same character and gun
    // instead of making new ones.
    EXPECT_FALSE(ragdoll.IsDead());
    EXPECT_TRUE(gun.IsAttached());
    EXPECT_TRUE(PassesThrough(gun, ragdoll));
    EXPECT_LT(Distance(gun.GetNode().Position(), place), 0.03f);
}

TEST_F(CharacterJourney, AGlowLightsACharacterThatFellFromHighUpAndWasTurned) {
    RagdollController& ragdoll = *Spawn("human_ragdoll", {1, 2.5f}).As<RagdollController>();
    Game.Wait(2);
    const Node& muzzle = *PartOf<ProjectileWeaponController>(Arm(ragdoll, "rifle"))._shooting.front().ShootPoint;
    Hud.Select(ragdoll);
    Hud.PressFunction("Flip");
    Game.Wait(1);
    Hud.PressFunction("Glow");
    Game.RunFrames(2);
    const auto& glow = PartOf<GlowLight>(ragdoll);
    ASSERT_TRUE(glow.IsActive());
    const auto lights = [&glow](const Node& part) {
        // The box starts inside out, with its minimum at infinity, so the first corner sets both
        // ends whatever its sign.
        Rect box{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
        for (const Vec2 corner : glow._glowLight->ShapePath) {
            box.Encapsulate(glow._glowLight->GetNode().TransformPoint(corner));
        }
        // Within the light's full strength, which begins where the character's own box ends.
        return box.Expanded(-0.9f).Contains(part.Position());
    };
    // The character was flipped once before the loop, so the first pass sees it turned and the
    // second sees it turned back. The flag only labels a failure.
    for (const bool isFlipped : {true, false}) {
        SCOPED_TRACE(isFlipped);
        EXPECT_TRUE(lights(muzzle));
        for (const BoneType bone : {HEAD_MID, FOOT_BACK}) {
            EXPECT_TRUE(lights(BoneOf(ragdoll, bone))) << NameOf(bone);
        }
        Hud.PressFunction("Flip");
        Game.Wait(1);
    }
}

}  // namespace
}  // namespace plonx
