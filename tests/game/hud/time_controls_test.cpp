/*
 * Checks that the controls for the game's speed agree with Time::Scale and with each other. The
 * speed is changed from three sides: by moving the slider, by pressing buttons through Choose, and
 * by calling TimeScaleService directly. After each change the tests compare the slider, its label
 * and the icons with the speed. Widgets that are not taken from the HUD are built by Show and
 * placed under its root.
 */
#include "authored/screens/kit/ui_builder.h"
#include "game/common/time/time_scale_service.h"
#include "game/hud/legacy/time_scale_panel.h"
#include "game/hud/time/play_pause_button.h"
#include "game/hud/time/start_stop_toggle.h"
#include "game/hud/time/time_scale_panel.h"
#include "harness/hud_test.h"

namespace plonx {

namespace {

class TimeControlsTest : public HudTest {
protected:
    // The lambda keeps its own copy of build, so the template does not depend on the lifetime of
    // the argument.
    static Node& Show(const std::function<void(UiBuilder)>& build) {
        return Instantiate(MakeTemplate("Widget", [build](Node& root) { build(UiBuilder(root)); }), Gui().GetNode());
    }
};

TEST_F(TimeControlsTest, LeavingFullSpeedPausesAndSlowMotionIsReachedFromBelow) {
    Hud.Open(MainListViewItem::Time);
    const TimeScalePanel& panel = *Gui().TimeScalePanel;
    panel.ScaleSlider->SetRange(0, 2);
    // The rows are one sequence, and each starts from the result before it. From full speed 0.6
    // drops to 0; from 0 the value 0.5 stands; from 0.5 the value 1.2 stops at 1; from 1 the value
    // 1.5 stands. Another order would need other results.
    const struct {
        float MovedTo;
        float Result;
        const char* Label;
    } moves[] = {{0.6f, 0, "0.00"}, {0.5f, 0.5f, "0.50"}, {1.2f, 1, "1.00"}, {1.5f, 1.5f, "1.50"}};
    for (const auto& move : moves) {
        panel.ScaleSlider->SetValue(move.MovedTo);
        EXPECT_EQ(Time::Scale(), move.Result);
        EXPECT_EQ(panel.ScaleSlider->Value(), move.Result);
        EXPECT_EQ(panel.ScaleValue->Text(), move.Label);
        EXPECT_EQ(panel._toggle->_start->IsActiveSelf(), move.Result >= 1);
    }
}

TEST_F(TimeControlsTest, TheToggleAndThePanelsButtonsAgree) {
    // The speed changes before the time panel is opened, so the panel has to read the current
    // speed when it opens.
    Choose("StartStopToggle");
    EXPECT_EQ(Time::Scale(), 0);
    Hud.Open(MainListViewItem::Time);
    EXPECT_EQ(Gui().TimeScalePanel->ScaleSlider->Value(), 0);
    Choose("Play");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Find<StartStopToggle>()._stop->IsActiveSelf());
    Choose("Pause");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Find<StartStopToggle>()._stop->IsActiveSelf());
}

TEST_F(TimeControlsTest, BothFollowASpeedThatWasSetElsewhere) {
    Hud.Open(MainListViewItem::Time);
    for (const char* pause : {"Pause", "StartStopToggle", "Pause"}) {
        Choose(pause);
        EXPECT_EQ(Time::Scale(), 0) << pause;
        // The speed is set behind the controls' backs. A toggle that trusted its own last state
        // would start the game at the next press and not pause it.
        Service<TimeScaleService>().SetTimeScale(1);
        Game.RunFrames(1);
        EXPECT_TRUE(Find<StartStopToggle>()._start->IsActiveSelf());
        EXPECT_EQ(Gui().TimeScalePanel->ScaleValue->Text(), "1.00");
    }
}

TEST_F(TimeControlsTest, ThePlayPauseButtonShowsWhatItHasDone) {
    // A speed just above 0 already counts as paused, so the first press leads to 1.
    Service<TimeScaleService>().SetTimeScale(0.005f);
    const Node& widget = Show([](UiBuilder root) {
        auto& part = root.Add<PlayPauseButton>();
        part.button = root.Button("PlayPause", "");
        part.activeStateView = root.Child("Paused");
        part.inactiveStateView = root.Child("Running");
    });
    EXPECT_TRUE(widget.Find("Paused")->IsActiveSelf());
    for (const float timeScale : {1.0f, 0.0f}) {
        Choose("PlayPause");
        EXPECT_EQ(Time::Scale(), timeScale);
        EXPECT_EQ(widget.Find("Paused")->IsActiveSelf(), timeScale == 0);
        EXPECT_EQ(widget.Find("Running")->IsActiveSelf(), timeScale == 1);
    }
}

TEST_F(TimeControlsTest, TheOlderPanelOnlyShowsItsValueAndCloses) {
    const Node& widget = Show([](UiBuilder root) {
        auto& panel = root.Row().Add<legacy::TimeScalePanel>();
        panel.slider = root.Slider("Speed", 0, 2);
        panel.play = root.IconButton("Faster", "play");
        panel.pause = root.IconButton("Stop", "pause");
        panel.scaleText = root.Label("");
    });
    const auto& panel = widget.RequireComponent<legacy::TimeScalePanel>();
    EXPECT_EQ(panel.scaleText->Text(), "1.00");
    Game.RunFrames(1);
    Choose("Stop");
    EXPECT_EQ(panel.scaleText->Text(), "0.00");
    EXPECT_FALSE(widget.IsActiveSelf());
    // Stop changes the panel's own text and hides the panel, but the game's speed stays as it was.
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace

}  // namespace plonx
