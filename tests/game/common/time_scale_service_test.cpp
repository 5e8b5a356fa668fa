/*
 * Checks how TimeScaleService keeps the fixed physics step in proportion to the time scale. A new
 * scale is announced at once, but the step follows only while the game runs, so the tests run it
 * for a moment before they read the step.
 */
#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "engine/scene/scene.h"
#include "game/common/time/time_scale_service.h"

namespace plonx {
namespace {

using testing::ElementsAre;

struct TimeScaleServiceTest : testing::Test {
    TimeScaleService& MakeService() {
        auto& made = Scenes::Persistent().AddRoot("Time").AddComponent<TimeScaleService>();
        made.OnTimeScaleUpdated.Subscribe(made, [this](float scale) { Announced.push_back(scale); });
        return made;
    }

    Runtime Game;
    std::vector<float> Announced;
};

// The step starts at a quarter of the default. Scale 0.5 then gives half the default, not an
// eighth, so the current step is not the base. Scale 0 keeps the last step instead of making it
// zero.
TEST_F(TimeScaleServiceTest, TheStepFollowsTheScaleFromTheStartStepAndNeverStops) {
    // A step that a location left behind is not taken for the start step.
    Time::SetFixedStep(Time::DefaultFixedStep / 4);
    TimeScaleService& service = MakeService();
    service.SetTimeScale(0.5f);
    service.SetTimeScale(0.5f);
    // Setting the same scale again is announced again.
    EXPECT_THAT(Announced, ElementsAre(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(Time::FixedStep(), Time::DefaultFixedStep / 4);

    Game.RunFor(0.1f);
    EXPECT_FLOAT_EQ(Time::FixedStep(), Time::DefaultFixedStep / 2);
    service.SetTimeScale(0);
    Game.RunFor(0.1f);
    EXPECT_FLOAT_EQ(Time::FixedStep(), Time::DefaultFixedStep / 2);
    service.SetTimeScale(1);
    Game.RunFor(0.1f);
    EXPECT_FLOAT_EQ(Time::FixedStep(), Time::DefaultFixedStep);
}

// Destroying the service's node undoes its step: a quarter of the default before, the whole
// default a frame later.
TEST_F(TimeScaleServiceTest, TheStepIsWholeAgainOnceTheLocationHasGone) {
    TimeScaleService& service = MakeService();
    service.SetTimeScale(0.25f);
    Game.RunFor(0.1f);
    service.GetNode().Destroy();
    Game.RunFrame();
    EXPECT_FLOAT_EQ(Time::FixedStep(), Time::DefaultFixedStep);
}

}  // namespace
}  // namespace plonx
