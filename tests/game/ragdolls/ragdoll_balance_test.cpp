/*
 * Checks that a ragdoll keeps its balance and that its animations survive being interrupted, saved
 * or switched off. Most tests let the physics run for a while and then ask whether the body
 * stands, after a drop, a drag, a resize, a walk or a flip. The animation tests look at the
 * controller and its animator instead, and stop time where a state has to be compared exactly.
 * After a reload they go on with the ragdoll that Reload returns, not with the one they spawned.
 */
#include "authored/catalogue/living/ragdoll_animations.h"
#include "engine/animation/animator.h"
#include "engine/input/input_state.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/joints/hinge_joint.h"
#include "game/objects/geometry/object_scale_controller.h"
#include "game/ragdolls/animation/ragdoll_animation_controller.h"
#include "game/ragdolls/skeleton/ragdoll_flipper.h"
#include "ragdoll_world.h"

namespace plonx {
namespace {

using enum BoneType;

class RagdollBalanceTest : public RagdollWorld {
protected:
    static void Play(const RagdollController& ragdoll, RagdollAnimationId id) {
        PartOf<RagdollAnimationController>(ragdoll).PlayAnimation(RagdollAnimation(id));
    }

    // The knee's hinge sits on the shin's node. The limits are returned by value, so a set taken
    // before a flip can still be compared after it.
    static JointLimits KneeOf(const RagdollController& ragdoll) {
        return BoneOf(ragdoll, SHIN_FRONT).RequireComponent<HingeJoint>().Limits();
    }

    // Takes the top left corner of the ledge. The node lies half a unit right of it and below it,
    // which fits a box one unit wide and high: AddLedge(0.6, 0.1) puts the centre at (1.1, -0.4).
    void AddLedge(float left, float height) {
        GetScene().AddRoot("Ledge", {left + 0.5f, height - 0.5f}).AddComponent<BoxCollider>();
    }
};

TEST_F(RagdollBalanceTest, EveryKindLandsAndStandsStill) {
    std::vector<Ref<RagdollController>> ragdolls;
    for (const char* id : {"human_ragdoll", "alien_ragdoll", "skeleton_ragdoll"}) {
        ragdolls.emplace_back(SpawnRagdoll({2.0f * static_cast<float>(ragdolls.size()), 1.5f}, id));
    }
    RunFor(3);
    std::vector<Vec2> settled;
    for (const auto& ragdoll : ragdolls) {
        settled.push_back(ragdoll->GetFollowPoint().Position());
    }
    std::vector<float> strays(ragdolls.size());
    for (int step = 0; step < 250; ++step) {
        RunSteps();
        for (std::size_t i = 0; i < ragdolls.size(); ++i) {
            // Keeps the greatest distance over all 250 steps, so a sway that happens to end where
            // it began still counts.
            strays[i] = std::max(strays[i], Distance(settled[i], ragdolls[i]->GetFollowPoint().Position()));
        }
    }
    for (std::size_t i = 0; i < ragdolls.size(); ++i) {
        const RagdollController& ragdoll = *ragdolls[i];
        EXPECT_LT(strays[i], 0.004f) << i;
        EXPECT_TRUE(Stands(ragdoll));
        const HealthModel& health = *PartOf<RagdollHealthController>(ragdoll).RuntimeModel();
        EXPECT_EQ(health.CurrentHp, health.StartHp);
    }
}

TEST_F(RagdollBalanceTest, HangsLimpFromTheFingerAndGetsUpAgain) {
    RagdollController& ragdoll = SpawnRagdoll();
    int moves = 0;
    int drops = 0;
    ragdoll.OnDragAction.Subscribe(ragdoll, [&] { ++moves; });
    ragdoll.OnDropAction.Subscribe(ragdoll, [&] { ++drops; });

    for (const BoneType bone : {HAND_FRONT, HIP_MID, FOOT_BACK}) {
        SCOPED_TRACE(NameOf(bone));
        Node& held = BoneOf(ragdoll, bone);
        Grab(held);
        DragTo({0, 1});
        DragTo({0, 1.5f});
        RunFor(3);
        EXPECT_LT(Distance(held.Position(), {0, 1.5f}), 0.08f);
        EXPECT_FALSE(ragdoll._balancerRoot->CanUpdateBalancers());
        // Held by a foot the body hangs upside down, so its tilt must be beyond 120 degrees either
        // way.
        if (bone == FOOT_BACK) {
            EXPECT_GT(std::abs(Tilt(ragdoll)), 120);
        }

        Release();
        EXPECT_EQ(held.RequireComponent<Body>().GravityScale(), 1);
        RunFor(3);
        EXPECT_TRUE(Stands(ragdoll));
    }
    // The counters run on over all three bones: three moves and one drop for each. Merely holding
    // a bone during RunFor must not raise further moves.
    EXPECT_EQ(moves, 9);
    EXPECT_EQ(drops, 3);
}

TEST_F(RagdollBalanceTest, GetsUpHoweverItLands) {
    std::vector<Ref<RagdollController>> ragdolls;
    for (int degrees = 0; degrees < 360; degrees += 15) {
        // The 24 ragdolls stand 3 units apart, as 15 degrees / 5 = 3, which keeps them from
        // touching. The failure message turns x back into the starting angle: one found at x = 18
        // began at 90 degrees.
        RagdollController& ragdoll = SpawnRagdoll({static_cast<float>(degrees) / 5, 1.2f});
        ragdoll.GetFollowPoint().SetRotation(static_cast<float>(degrees));
        BoneOf(ragdoll, THIGH_FRONT).SetLocalRotation(100);
        BoneOf(ragdoll, THIGH_BACK).SetLocalRotation(100);
        ragdolls.emplace_back(ragdoll);
    }
    RunSteps(150);
    for (const auto& ragdoll : ragdolls) {
        EXPECT_TRUE(Stands(*ragdoll)) << ragdoll->GetNode().Position().x * 5;
    }
}

TEST_F(RagdollBalanceTest, ADeadRagdollLiesStretchedOutAndFallsAsleep) {
    const std::array ragdolls{&SpawnRagdoll(), &SpawnRagdoll({3, HipHeight}, "alien_ragdoll"),
                              &SpawnRagdoll({6, HipHeight}, "skeleton_ragdoll")};
    for (const RagdollController* ragdoll : ragdolls) {
        // Runs inside the loop, so the ragdolls die one after another, and the last has only the
        // final RunFor in which to come to rest.
        RunFor(1);
        PartOf<RagdollHealthController>(*ragdoll).ForceDestroy({});
    }
    RunFor(6);
    for (const RagdollController* ragdoll : ragdolls) {
        EXPECT_GT(BoneOf(*ragdoll, FOOT_FRONT).Position().x - BoneOf(*ragdoll, HEAD_MID).Position().x, 0.5f);
        EXPECT_TRUE(PartOf<Body>(*ragdoll).IsSleeping());
    }
}

TEST_F(RagdollBalanceTest, ABoneJumpsToTheFingerWhenTimeStopsDuringTheDrag) {
    Node& hand = BoneOf(SpawnRagdoll(), HAND_FRONT);
    Grab(hand);
    RunSteps(2);
    // No physics step can pull the hand while time stands still, so the drag has to place it
    // directly. Hence the tolerance of 0.001, against 0.08 for a bone that hangs from the finger.
    Time::SetScale(0);
    DragTo({2, 3});
    RunFrames(2);
    EXPECT_LT(Distance(hand.Position(), {2, 3}), 0.001f);
}

TEST_F(RagdollBalanceTest, StandsAtAHeightThatFollowsItsSize) {
    RagdollController& ragdoll = SpawnRagdoll();
    // The same ragdoll is resized twice, and a multiplier replaces the one before: the second pass
    // expects the height for 0.5, not for 2 * 0.5 = 1.
    for (const float scale : {2.0f, 0.5f}) {
        ragdoll.GetScaleController().SetScaleMultiplier({scale, scale, 1});
        RunFor(4);
        EXPECT_TRUE(Stands(ragdoll, 0, scale)) << scale;
    }
}

TEST_F(RagdollBalanceTest, WalksUpAStepButNotUpAWall) {
    AddLedge(0.6f, 0.1f);
    // The first ledge rises 0.1 at x = 0.6 and the second 0.8 more at x = 1.6. The ragdoll must
    // end on the first, between 1.2 and 1.6, in front of the wall.
    AddLedge(1.6f, 0.9f);
    RagdollController& ragdoll = SpawnRagdoll();
    Play(ragdoll, RagdollAnimationId::Walk);
    RunFor(7);
    Play(ragdoll, RagdollAnimationId::Idle);
    RunFor(2);
    EXPECT_NEAR(ragdoll.GetFollowPoint().Position().x, 1.4f, 0.2f);
    EXPECT_TRUE(Stands(ragdoll, 0.1f));
}

TEST_F(RagdollBalanceTest, AFlipMirrorsJointsAndWalkingAlsoAfterALoad) {
    RagdollController& ragdoll = SpawnRagdoll();
    const JointLimits knee = KneeOf(ragdoll);
    // Mirroring negates the limits and also swaps them, so that the lower one stays below the
    // upper: 0 to 90 would become -90 to 0.
    const JointLimits mirrored{-knee.Upper, -knee.Lower};
    PartOf<RagdollFlipper>(ragdoll).Flip();
    EXPECT_EQ(KneeOf(ragdoll), mirrored);
    RunFor(0.5f);

    RagdollController& loaded = Reload();
    EXPECT_EQ(KneeOf(loaded), mirrored);
    RunFor(0.5f);
    EXPECT_TRUE(Stands(loaded));
    Play(loaded, RagdollAnimationId::Walk);
    RunFor(2);
    EXPECT_LT(loaded.GetFollowPoint().Position().x, -0.6f);

    // Flipping back must give the very first limits, so a load may not take the mirrored ones for
    // those of an unflipped ragdoll.
    PartOf<RagdollFlipper>(loaded).Flip();
    EXPECT_EQ(KneeOf(loaded), knee);
}

TEST_F(RagdollBalanceTest, BurningInterruptsAnAnimationWhichThenGoesOn) {
    auto& animation = PartOf<RagdollAnimationController>(SpawnRagdoll());
    animation.PlayAnimation(RagdollAnimation(RagdollAnimationId::Wave));
    animation.SetIsBurning(true);
    RunFor(0.5f);
    EXPECT_EQ(animation.animator->CurrentState().State, AnimationName("Burning"));
    // Nothing plays Wave again here: the controller has to remember it while Burning is shown.
    animation.SetIsBurning(false);
    RunFor(0.5f);
    EXPECT_EQ(animation.animator->CurrentState().State, AnimationName("Wave"));
}

TEST_F(RagdollBalanceTest, ALoadedRagdollResumesItsAnimation) {
    RagdollController& ragdoll = SpawnRagdoll();
    Play(ragdoll, RagdollAnimationId::Dance);
    RunFor(1);
    // Time stops before the state is read, so that its normalized time cannot move on during the
    // reload and the two frames after it.
    Time::SetScale(0);
    const AnimationProgress saved = PartOf<Animator>(ragdoll).CurrentState();

    const auto& loaded = PartOf<RagdollAnimationController>(Reload());
    RunFrames(2);
    EXPECT_EQ(loaded.CurrentAnimationContainer(), RagdollAnimation(RagdollAnimationId::Dance));
    // The loaded ragdoll's initialization model names Dance as its idle animation. A ragdoll
    // spawned next must still begin with Idle, so that change may not reach a model that others
    // use.
    EXPECT_EQ(loaded.CurrentInitializationModel()->idleAnimationReference.animationContainer,
              loaded.CurrentAnimationContainer());
    EXPECT_EQ(PartOf<RagdollAnimationController>(SpawnRagdoll({3, HipHeight})).CurrentAnimationContainer(),
              RagdollAnimation(RagdollAnimationId::Idle));
    EXPECT_FALSE(loaded.animator->IsInTransition());
    EXPECT_EQ(loaded.animator->CurrentState().State, saved.State);
    EXPECT_FLOAT_EQ(loaded.animator->CurrentState().NormalizedTime, saved.NormalizedTime);
}

TEST_F(RagdollBalanceTest, AnUnknownSavedAnimationBecomesTheDefault) {
    auto& animation = PartOf<RagdollAnimationController>(SpawnRagdoll());
    const auto saved = std::make_shared<RagdollAnimationControllerRuntimeModel>();
    // Falling back to DefaultClip depends on 999 not being the id of a known animation.
    saved->currentAnimationReference = SavableAnimationContainerReference{._animationId = 999};
    saved->cachedStateHash = 12345;
    saved->cachedStateTime = 0.5f;
    animation.Initialize(nullptr, saved);
    EXPECT_EQ(animation.CurrentAnimationContainer(), RagdollAnimations()->DefaultClip);
}

TEST_F(RagdollBalanceTest, EveryRagdollThatIsOnTellsItsAnimationOnTheDiagnosticKeyWhicheverOfThemGoes) {
    const std::array ragdolls{&SpawnRagdoll(), &SpawnRagdoll({3, HipHeight}), &SpawnRagdoll({6, HipHeight})};
    // Runs one frame and counts the transition lines logged in it, one for each controller that
    // answers. The key goes up only after the frame, so that the next call can press it anew.
    const auto told = [this](bool pressed) {
        const LogCapture log;
        if (pressed) {
            InputState::Current().KeyDown(Key::J);
        }
        RunFrames(1);
        if (pressed) {
            InputState::Current().KeyUp(Key::J);
        }
        return log.Count("transition : ");
    };
    EXPECT_EQ(told(false), 0);
    EXPECT_EQ(told(true), 3);
    // Held down, the key is pressed only once.
    EXPECT_EQ(told(false), 0);

    // Whichever goes or is switched off, the others still tell theirs, and one switched on again tells its own.
    auto& middle = PartOf<RagdollAnimationController>(*ragdolls[1]);
    // The first pointer in the array must not be used from here on. The counts then follow the
    // controllers left on: 2, then 1 without the middle one, 0 without the third, and 1 when the
    // middle one returns.
    ragdolls[0]->GetNode().Destroy();
    RunFrames(1);
    EXPECT_EQ(told(true), 2);
    middle.SetEnabled(false);
    EXPECT_EQ(told(true), 1);
    PartOf<RagdollAnimationController>(*ragdolls[2]).SetEnabled(false);
    EXPECT_EQ(told(true), 0);
    middle.SetEnabled(true);
    EXPECT_EQ(told(true), 1);
}

}  // namespace
}  // namespace plonx
