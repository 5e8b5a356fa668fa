/*
 * Checks how CoroutineManager advances routines frame by frame, ties them to an owner node and
 * ends them. The sample routines append letters to Trace, so its text shows which steps ran and in
 * what order.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/scene/scene.h"
#include "game/common/routines/coroutine_manager.h"

namespace plonx {
namespace {

struct CoroutineManagerTest : testing::Test {
    StepSequence Inner() {
        Trace += "i";
        co_yield nullptr;
        Trace += "j";
    }

    StepSequence Outer() {
        Trace += "a";
        co_yield Inner();
        Trace += "b";
        co_yield nullptr;
        Trace += "c";
    }

    StepSequence Calling(std::function<void()> action) {
        co_yield nullptr;
        action();
        co_yield nullptr;
        Trace += "after";
    }

    // Must stay the first member, since the nodes below are created in its persistent scene.
    Runtime Game;
    Node& Window = Scenes::Persistent().AddRoot("Window");
    CoroutineManager& Runner = Scenes::Persistent().AddRoot("Runner").AddComponent<CoroutineManager>();
    std::string Trace;
};

// Run takes the first step at once, through the nested routine: "ai". In the next frame Inner ends
// and Outer goes on without a pause: "aijb". The third text adds "c" and the continuation, and a
// further frame changes nothing.
TEST_F(CoroutineManagerTest, NestingCostsNoFrameAndAPauseOfTheGameStopsNothing) {
    Time::SetScale(0);
    Runner.Run(Outer(), Window)->OnCompleted([this] { Trace += "!"; });
    for (const char* expected : {"ai", "aijb", "aijbc!", "aijbc!"}) {
        EXPECT_EQ(Trace, expected);
        Game.RunFrame();
    }
    EXPECT_TRUE(Runner.Coroutines().empty());
}

// Add leaves the first step to a later frame, or "a" would be in the trace before Stop. A routine
// stopped from outside does not run its continuation, while the one without an owner runs to its
// end.
TEST_F(CoroutineManagerTest, StoppingOrDestroyingAnOwnerEndsOnlyItsRoutines) {
    Node& doomed = Window.AddChild("Doomed");
    Runner.Add(Outer(), Window)->OnCompleted([this] { Trace += "!"; });
    Runner.Add(Calling([] {}), doomed);
    Runner.Add(Inner(), nullptr);
    Runner.Stop(Window);
    doomed.Destroy();
    Game.RunFrames(4);
    EXPECT_EQ(Trace, "ij");
}

// "after" never appears, so the routine does end at its own stop, yet its continuation is called.
TEST_F(CoroutineManagerTest, ARoutineThatStopsItselfStillRunsItsContinuation) {
    Runner.Run(Calling([this] { Runner.Stop(Window); }), Window)->OnCompleted([this] { Trace += "!"; });
    Game.RunFrames(3);
    EXPECT_EQ(Trace, "!");
}

TEST_F(CoroutineManagerTest, ARoutineThatThrewIsExhausted) {
    const LogCapture log;
    Runner.Run(Calling([] { throw std::runtime_error("broken"); }), Window);
    Game.RunFrames(4);
    EXPECT_EQ(Errors::Take(), 1);
    EXPECT_EQ(Trace, "");
    EXPECT_TRUE(Runner.Coroutines().empty());
}

}  // namespace
}  // namespace plonx
