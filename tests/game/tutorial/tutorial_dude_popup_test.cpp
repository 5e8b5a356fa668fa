/*
 * Checks how the tutorial character's popup shows its lines and how the interface is locked
 * meanwhile. Init() picks a line by step and returns a task: a plain line completes it at once,
 * while a waiting line hides the HUD and locks the panel until a tap. The last test drives the
 * timed lock by itself, through the dot mapper.
 */
#include "engine/ui/graphics/ui_text.h"
#include "game/tutorial/dude/tutorial_dude_popup.h"
#include "game/tutorial/game_gui_dot_mapper.h"
#include "game/tutorial/panel/tutorial_panel.h"
#include "harness/hud_test.h"

namespace plonx {
namespace {

class TutorialDudePopupTest : public HudTest {
protected:
    static TutorialDudePopup& Popup() { return Find<TutorialDudePopup>(); }
    static std::string Said() { return Ref(Popup()._dialog)->Text(); }
    static bool IsLocked() { return Find<TutorialPanel>().IsLocked(); }
};

TEST_F(TutorialDudePopupTest, APlainLineEndsAtOnceAndAProgressFillsItsPlaceholder) {
    const Task<> shown = Popup().Init(TutorialDudeStep::ShootBullets);
    EXPECT_TRUE(shown.IsDone());
    EXPECT_TRUE(Popup().GetNode().IsActiveSelf());
    EXPECT_FALSE(Gui().LogoMode());
    // The placeholder stays in the shown text until SetProgress() replaces it. A line without one,
    // such as Walk, must come through the same call unchanged.
    EXPECT_NE(Said().find(TutorialDudePopup::ProgressPlaceholder), std::string::npos);
    Popup().SetProgress("2 / 3");
    EXPECT_EQ(Said().find(TutorialDudePopup::ProgressPlaceholder), std::string::npos);
    EXPECT_NE(Said().find("2 / 3"), std::string::npos);
    Popup().Init(TutorialDudeStep::Walk);
    const std::string plain = Said();
    Popup().SetProgress("2 / 3");
    EXPECT_EQ(Said(), plain);
}

TEST_F(TutorialDudePopupTest, ALineThatWaitsHidesTheHudAndLocksUntilATapAnywhere) {
    for (const bool autoClose : {false, true}) {
        // Both lines wait for a tap, but Idle stays on the screen afterwards while Congratulations
        // closes itself.
        const Task<> shown = Popup().Init(autoClose ? TutorialDudeStep::Congratulations : TutorialDudeStep::Idle);
        Game.Wait(1);
        EXPECT_FALSE(shown.IsDone());
        EXPECT_TRUE(Gui().LogoMode());
        EXPECT_TRUE(IsLocked());
        Game.Tap(EmptySky);
        Game.RunFrames(2);
        EXPECT_TRUE(shown.IsDone());
        EXPECT_FALSE(Gui().LogoMode());
        EXPECT_FALSE(IsLocked());
        EXPECT_EQ(Popup().GetNode().IsActiveSelf(), !autoClose);
    }
}

TEST_F(TutorialDudePopupTest, ALineOrAPlaceThatIsMissingFailsWithoutShowingAnything) {
    auto& lines = Service<TutorialDudeData>().ScreenPresentation;
    // The order matters: Walk is erased before front() is taken, so the line given the bad
    // position is one that is still in the list.
    std::erase_if(lines, [](const auto& line) { return line.DudeStep == TutorialDudeStep::Walk; });
    lines.front().PositionIndex = 99;
    for (const TutorialDudeStep step : {TutorialDudeStep::Walk, lines.front().DudeStep}) {
        const Task<> shown = Popup().Init(step);
        EXPECT_TRUE(shown.HasFailed());
        EXPECT_TRUE(shown.Error());
        EXPECT_FALSE(Popup().GetNode().IsActiveSelf());
    }
}

TEST_F(TutorialDudePopupTest, TheLatestLockDecidesWhenTheInterfaceIsFreed) {
    GameGuiDotMapper& mapper = *Gui().GameGuiDotMapper();
    // The second lock replaces the first at 1 s and runs out at 1.4 s, so the interface is locked
    // at 1.3 s and free at 1.5 s. The last wait goes on to 5.5 s, past the end of the first lock,
    // to show that its timer has no late effect.
    mapper.SetLockUIByTime(5);
    Game.Wait(1);
    mapper.SetLockUIByTime(0.4f);
    Game.Wait(0.3f);
    EXPECT_TRUE(IsLocked());
    Game.Wait(0.2f);
    EXPECT_FALSE(IsLocked());
    Game.Wait(4);
    EXPECT_FALSE(IsLocked());

    // A zero time cancels even a very long lock, within two frames.
    mapper.SetLockUIByTime(10000);
    mapper.SetLockUIByTime(0);
    Game.RunFrames(2);
    EXPECT_FALSE(IsLocked());
}

}  // namespace
}  // namespace plonx
