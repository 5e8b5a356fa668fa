/*
 * Plays a small puppet through a state machine and compares joint angles with values worked out by
 * hand, then checks the machine by itself: its hashes, its tracks that never change, and the
 * definitions it refuses. The clips last one second and turn a joint between round angles, so an
 * angle tells directly how far a state has played.
 */
#include <bit>

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using When = AnimationCondition;

AnimationClipPtr Turn(std::string path, float from, float to, bool loops = true) {
    const AnimationTrack track{{std::move(path)}, Curve({{0, from}, {1, to}})};
    return std::make_shared<AnimationClip>(AnimationClip{.Length = 1, .Loops = loops, .Tracks = {track}});
}

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        // The animator is added while the node is still active, as the members are built.
        // Switching the node off and on again around the assignment lets it start with its machine
        // in place.
        _root.SetActive(false);
        // Wave is listed first and is the state that plays at the start. The transition to Point
        // names no From and so applies from other states as well. Spin takes its speed from the
        // float "Thrust".
        _animator.Machine =
            MakeAnimationMachine({{"Wave", Turn("Arm", 0, 100)},
                                  {"Point", Turn("Arm", 80, 80)},
                                  {"Kick", Turn("Leg", 0, 60, false)},
                                  {"Spin", Turn("Arm", 0, 100), "Thrust"}},
                                 {{.To = "Point", .When = {When::Is("Pose", 2)}, .BlendTime = 1},
                                  {.From = "Wave", .To = "Kick", .When = {When::On("Kick")}, .BlendTime = 0},
                                  {.From = "Kick", .To = "Wave", .WaitsForEnd = true, .BlendTime = 0}});
        _root.SetActive(true);
    }

    // Declared first, so the runtime exists before the nodes below are made and outlives them.
    Runtime _runtime;
    Node& _root = Scenes::Persistent().AddRoot("Puppet");
    Node& _arm = _root.AddChild("Arm");
    Node& _leg = _root.AddChild("Leg");
    Animator& _animator = _root.AddComponent<Animator>();
};

TEST_F(AnimatorTest, LoopsInGameTimeAndLeavesUnkeyedNodesAlone) {
    _leg.SetLocalRotation(7);
    _animator.Speed = 2;
    _runtime.RunFor(0.75f);
    // At double speed 0.75 seconds are one and a half rounds, so the arm is halfway through its
    // second turn. NormalizedTime keeps the whole rounds and reads 1.5.
    EXPECT_NEAR(_arm.LocalRotation(), 50, 2);
    EXPECT_NEAR(_animator.CurrentState().NormalizedTime, 1.5f, 0.02f);
    EXPECT_EQ(_leg.LocalRotation(), 7);

    const float paused = _arm.LocalRotation();
    Time::SetScale(0);
    // The pose is written again in each frame, even with time standing still, so this change does
    // not last.
    _arm.SetLocalRotation(0);
    _runtime.RunFor(0.2f);
    EXPECT_EQ(_arm.LocalRotation(), paused);
}

TEST_F(AnimatorTest, BlendsIntoAStateAndDoesNotRestartIt) {
    _animator.SetInt("Pose", 2);
    _runtime.RunFor(0.5f);
    // Half of the one second blend has passed. The angle is midway between 0, where Wave stood
    // when the blend began, and the 80 of Point.
    EXPECT_NEAR(_arm.LocalRotation(), 40, 1);
    EXPECT_EQ(_animator.CurrentState().State, AnimationName("Wave"));
    EXPECT_EQ(_animator.NextState().value().State, AnimationName("Point"));

    _runtime.RunFor(1);
    EXPECT_FALSE(_animator.IsInTransition());
    // The time of Point counts from the start of the blend. "Pose" is still 2, so a transition
    // that fired again would have set it back.
    EXPECT_NEAR(_animator.CurrentState().NormalizedTime, 1.5f, 0.02f);
}

TEST_F(AnimatorTest, ATriggerPlaysAOneShotOnceAndIsNotKeptForLater) {
    _animator.SetTrigger("Kick");
    _runtime.RunFor(0.5f);
    EXPECT_NEAR(_leg.LocalRotation(), 30, 1);

    // Set while Kick is already playing. Were it kept, Kick would start again after its end at one
    // second, and the state would not be Wave.
    _animator.SetTrigger("Kick");
    _runtime.RunFor(0.7f);
    EXPECT_EQ(_animator.CurrentState().State, AnimationName("Wave"));
    // Wave has no track for the leg, which therefore stays where Kick left it.
    EXPECT_EQ(_leg.LocalRotation(), 60);
}

TEST_F(AnimatorTest, JumpsToASavedStateAndRefusesABadOne) {
    _animator.SetFloat("Thrust", 0.5f);
    EXPECT_TRUE(_animator.JumpTo({"Spin", 3.25f}));
    EXPECT_FALSE(_animator.JumpTo({"Gone", 0}));
    EXPECT_FALSE(_animator.JumpTo({"Wave", NAN}));
    // The jump shows in the pose at once, without a frame: 3.25 rounds leave a quarter turn. The
    // two refused jumps changed nothing.
    EXPECT_FLOAT_EQ(_arm.LocalRotation(), 25);

    _runtime.RunFor(1);
    // With "Thrust" at 0.5 one second adds half a round, from 25 to 75.
    EXPECT_NEAR(_arm.LocalRotation(), 75, 1);
}

// Names in saves are matched by these hashes, so a different hash function would leave older saves
// pointing at no state.
TEST(AnimationMachineTest, HashesAreThoseThatSavesHold) {
    EXPECT_EQ(static_cast<std::uint32_t>(AnimationName("foobar").Hash), 0xBF9CF968u);
}

// The flag beside each set of keys tells whether the track counts as still. Negative zero does
// not, although it compares equal to zero, and neither does a change as small as 0.0001.
TEST(AnimationMachineTest, ATrackThatHoldsOneValueGivesItToTheBitAtEveryTime) {
    const std::vector<std::pair<std::vector<Curve::Key>, bool>> keyings = {
        {{}, true},
        {{{0, 7.25f}}, true},
        {{{-0.5f, 12.5f}, {0, 12.5f}, {0.4f, 12.5f}, {1.5f, 12.5f}}, true},
        {{{0, 0.0f}, {0.3f, 0.0f}, {1, 0.0f}}, true},
        {{{0, 1e-30f}, {0.7f, 1e-30f}}, true},
        {{{0, -0.0f}, {0.5f, -0.0f}, {1, -0.0f}}, false},
        {{{0, 3}, {0.5f, 3}, {1, 3.0001f}}, false},
        {{{0, 3}, {0, 3}, {1, 3}}, true},
    };
    for (const Curve::Shape shape : {Curve::Shape::Linear, Curve::Shape::Smooth, Curve::Shape::Step}) {
        AnimationClip clip;
        for (const auto& [keys, isStill] : keyings) {
            clip.Tracks.push_back({{"Bone" + std::to_string(clip.Tracks.size())}, Curve(keys, shape)});
        }
        const auto machine = MakeAnimationMachine({{"Stand", std::make_shared<AnimationClip>(clip)}});
        const auto still = machine->StillValuesOf(0);
        for (std::size_t track = 0; track < keyings.size(); ++track) {
            ASSERT_EQ(still[track].has_value(), keyings[track].second) << track;
            // The times reach beyond the keys on both sides. For a track that is not still the
            // loop does not run at all.
            for (float time = -1; still[track] && time < 2; time += 0.0137f) {
                // Compared as bits, because == would take 0.0 and -0.0 for the same value.
                EXPECT_EQ(std::bit_cast<std::uint32_t>(*still[track]),
                          std::bit_cast<std::uint32_t>(clip.Tracks[track].Values.Evaluate(time)))
                    << track << " at " << time;
            }
        }
    }
}

TEST(AnimationMachineTest, RefusesAuthoringMistakes) {
    EXPECT_THROW(MakeAnimationMachine({}), std::invalid_argument);
    EXPECT_THROW(MakeAnimationMachine({{"Idle"}, {"Idle"}}), std::invalid_argument);
    EXPECT_THROW(MakeAnimationMachine({{"Idle"}}, {{.To = "Walk"}}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
