/*
 * Checks how a ragdoll reacts to heat, to fire and to food near its face. The tests set a burning
 * percent or spawn real objects, run the world for some steps, and read the result from the
 * ragdoll's animator, health, skin material or decals. The fixture adds a thrower that aims at the
 * head and a reader of the animator's burning flag.
 */
#include "authored/catalogue/living/ragdoll_animations.h"
#include "engine/animation/animator.h"
#include "game/objects/decals/decal.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "game/ragdolls/animation/ragdoll_animation_controller.h"
#include "game/ragdolls/animation/ragdoll_animation_parameters.h"
#include "ragdoll_world.h"

namespace plonx {
namespace {

class RagdollExposureTest : public RagdollWorld {
protected:
    static bool Flails(const RagdollController& ragdoll) {
        return PartOf<Animator>(ragdoll).GetBool(ragdoll_parameters::IsBurning);
    }

    // Starts the object 0.3 to the right of the head and sends it left, so it meets the face only
    // of a ragdoll that looks right.
    ObjectController& ThrowAtFace(const RagdollController& ragdoll, const std::string& id, float speed) {
        ObjectController& thrown = Spawn(id, BoneOf(ragdoll, BoneType::HEAD_MID).Position() + Vec2(0.3f, 0.02f));
        PartOf<Body>(thrown).SetVelocity({-speed, 0});
        return thrown;
    }
};

TEST_F(RagdollExposureTest, FlailsAboveATenthBurntAndDiesAboveNineTenthsThoughIndestructible) {
    const RagdollController& ragdoll = SpawnRagdoll();
    RunSteps(2);
    auto& heat = PartOf<ObjectTemperatureController>(ragdoll);
    // Both bounds are exclusive: 0.1 does not flail yet, and 0.9 does not kill yet, which the
    // first IsDead check relies on. The 0.05 after 0.101 shows that the flag clears again.
    for (const auto& [percent, flails] : {std::pair{0.1f, false}, {0.101f, true}, {0.05f, false}, {0.9f, true}}) {
        heat.SetBurningPercent(percent);
        EXPECT_EQ(Flails(ragdoll), flails) << percent;
    }
    auto& health = PartOf<RagdollHealthController>(ragdoll);
    health.ChangeIsDestructibleState(false);
    EXPECT_FALSE(health.IsDead());
    heat.SetBurningPercent(0.901f);
    EXPECT_TRUE(health.IsDead());
}

TEST_F(RagdollExposureTest, CatchesFireOverACampfire) {
    Spawn("campfire", {0, 0.2f});
    const RagdollController& ragdoll = SpawnRagdoll({0, HipHeight + 0.16f});
    RunSteps(150);
    EXPECT_TRUE(Flails(ragdoll));
    EXPECT_GT(LayerOf(ragdoll, BoneType::HEAD_MID, RagdollBonePartType::Skin).spriteRenderer->Material.StopBurning,
              0.1f);
}

TEST_F(RagdollExposureTest, EatsWhatTouchesItsFaceAndStopsChewingEvenAfterTwoBites) {
    const RagdollController& ragdoll = SpawnRagdoll();
    const auto& animation = PartOf<RagdollAnimationController>(ragdoll);
    const Ref atTheFeet = Spawn("apple", {0.1f, 0.3f});
    RunSteps(20);
    for (const char* food : {"apple", "banana"}) {
        // A Ref turns false once its object is destroyed. The second bite lands while Eat still
        // plays.
        const Ref bite = ThrowAtFace(ragdoll, food, 3);
        RunSteps(10);
        EXPECT_FALSE(bite) << food;
        EXPECT_EQ(animation.CurrentAnimationContainer(), RagdollAnimation(RagdollAnimationId::Eat));
    }
    RunSteps(100);
    EXPECT_EQ(animation.CurrentAnimationContainer(), RagdollAnimation(RagdollAnimationId::Idle));
    EXPECT_TRUE(atTheFeet);
}

TEST_F(RagdollExposureTest, ATomatoInTheFaceStaysThere) {
    const RagdollController& ragdoll = SpawnRagdoll();
    RunSteps(5);
    ThrowAtFace(ragdoll, "tomato", 11);
    RunSteps(5);
    // With the tomato's pieces gone, a decal on the loaded head must come from the save, not from
    // a piece that touches the head again.
    Destruction().DestroyAllObjectsOfType(ObjectType::ObjectPart);
    EXPECT_TRUE(BoneOf(Reload(), BoneType::HEAD_MID).GetComponentInChildren<Decal>());
}

}  // namespace
}  // namespace plonx
