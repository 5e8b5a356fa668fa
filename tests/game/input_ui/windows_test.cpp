/*
 * Checks how windows are stacked, shown, closed and found by the host that carries them. SetUp
 * places a visible window, a hidden one above it and a dialog, and the clicks of their buttons go
 * into the journal, so a test learns from Heard() which window received a tap. Closing and showing
 * are spread over frames, so the tests step time with RunFrames or Await between an action and its
 * check. Handles of type Ref tell whether a window still exists.
 */
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/controls/ui_button.h"
#include "game/common/signals.h"
#include "game/input_ui/input/input_manager.h"
#include "game/input_ui/menus/window_base.h"
#include "game/input_ui/windows/dialog_gui.h"
#include "game/input_ui/windows/gui_visible_window.h"
#include "game/input_ui/windows/supreme_windows_controller.h"
#include "game/input_ui/windows/windows_provider.h"
#include "harness/ui_stage.h"

namespace plonx {
namespace {

/// Takes ten frames to close, and counts what its host gives it.
struct SlowWindow final : Window, IInit {
    int Inits = 0;
    int Updates = 0;

    void Init() override { ++Inits; }
    bool ProcessUpdate(float) override {
        ++Updates;
        return false;
    }
    // Ends after ten yields of one frame each, which leaves the tests time to act on a window that
    // is half closed.
    StepSequence OnClosingRoutine(bool) override {
        for (int frame = 0; frame < 10; ++frame) {
            co_yield nullptr;
        }
    }
};

/// The window "Lower" with a button at the left, under the hidden window "Upper" with one in the middle.
class Windows : public UiStage {
protected:
    void SetUp() override {
        Open([](UiBuilder host) {
            const UiBuilder lower = widgets::AddWindow<SlowWindow>(host, "Lower");
            widgets::TextButton(lower, "Below", "Below").At(Align::Left);
            // A UiButton of the toolkit, unlike the buttons from TextButton, so it needs a test of
            // its own for switched-off input.
            lower.Button("Plain", "Plain").At(Align::Right);
            widgets::TextButton(widgets::AddWindow<SlowWindow>(host, "Upper").Hidden(), "Above", "Above");
            widgets::Dialog(host, "Dialog", "Really?");
        });
        Note(Find<Button>("Below").Clicked, "below");
        Note(Find<Button>("Above").Clicked, "above");
        _lower = Find<SlowWindow>("Lower");
        _upper = Find<SlowWindow>("Upper");
    }

    // These are Ref handles because a closed window is destroyed: they then read false instead of
    // dangling.
    Ref<SlowWindow> _lower;
    Ref<SlowWindow> _upper;
};

TEST_F(Windows, AModalWindowKeepsInputButNotUpdatesFromThoseBelow) {
    EXPECT_EQ(_lower->Inits, 1);
    // The upper window was hidden when the stage opened, and a window is not initialised before it
    // is shown.
    EXPECT_EQ(_upper->Inits, 0);

    // Showing has to finish even while game time stands still.
    Time::SetScale(0);
    _upper->ShowModal();
    EXPECT_TRUE(_upper->IsVisible() && _upper->IsShowing());
    // Reset here so that exactly the one frame below is counted. A modal window above does not
    // hold the update back.
    _lower->Updates = 0;
    _player.RunFrames(1);
    EXPECT_TRUE(_upper->IsShown() && !_upper->IsAnimating());
    EXPECT_EQ(_lower->Updates, 1);

    _player.Tap("Below");
    _player.Tap("Above");
    EXPECT_EQ(Heard(), Lines{"above"});
}

TEST_F(Windows, AClosingWindowIsPassedOverAndThenDestroyed) {
    _upper->ShowModal();
    _upper->Close();
    // The state changes at once, while the window itself lives on until its closing routine has
    // run.
    EXPECT_FALSE(_upper->IsShowing());
    // "Above" sits in the middle, but its window is closing, so the tap brings no click and the
    // window below is reachable again.
    _player.Tap(Middle);
    _player.Tap("Below");
    EXPECT_EQ(Heard(), Lines{"below"});
    _player.RunFrames(10);
    EXPECT_FALSE(_upper);
}

TEST_F(Windows, ShowingTakesAClosingBack) {
    _upper->Show();
    _upper->Close();
    _player.RunFrames(2);
    _upper->Show();
    // Longer than the eight frames left of the closing, so a routine that was still running would
    // have destroyed the window by now.
    _player.RunFrames(20);
    _player.Tap("Above");
    EXPECT_EQ(Heard(), Lines{"above"});
}

TEST_F(Windows, TheToolkitsControlsAreSwitchedOffWithTheInput) {
    Note(Find<UiButton>("Plain").OnClick, "plain");
    // Taken before the input is switched off, so that the later tap lands on the same spot.
    const Vec2 point = _player.PointOf("Plain");
    _player.Down(0, point);
    // Switched off between press and release, so that the release has to be ignored by a control
    // that already saw the press.
    The::InputManager().SetEnabled(false);
    _player.Up(0);
    EXPECT_EQ(Heard(), Lines{});

    The::InputManager().SetEnabled(true);
    _player.RunFrames(1);
    _player.Tap(point);
    EXPECT_EQ(Heard(), Lines{"plain"});
}

TEST_F(Windows, ADialogShownTwiceTogglesTheHudOnceEachWayAndAnswersOnce) {
    Note<UiSignals::HideMainGUI>("hud");
    auto& dialog = Find<DialogGUI>();
    dialog.Show([this] { _journal.push_back("stale"); }, nullptr);
    // Replaces the first question: "stale" does not appear in the journal, and the HUD is not
    // signalled a second time.
    dialog.Show([this] { _journal.push_back("yes"); }, nullptr);
    _player.RunFrames(1);
    _player.Tap(Vec2(100, 540));
    dialog.HideAsync();
    // One "hud" for the showing and one for the hiding, which comes before the answer. The tap and
    // HideAsync together give one hiding and one answer.
    EXPECT_EQ(Heard(), (Lines{"hud", "hud", "yes"}));

    dialog.Show([this] { _journal.push_back("yes"); }, nullptr);
    _player.RunFrames(1);
    // No second callback was given, yet "No" closes the dialog and brings the HUD signal.
    _player.Tap("No");
    EXPECT_EQ(Heard(), (Lines{"hud", "hud"}));
    EXPECT_FALSE(dialog.IsActive());
}

TEST_F(Windows, TheHostFindsCreatesAndDeletesScreenWindows) {
    auto& host = Service<IWindowsController>();
    // Asking for a type that nobody provides gives an empty result, whereas creating one without a
    // prefab throws.
    EXPECT_FALSE(host.ShowWindowAsync(WindowTypeEnum::JoystickGUI).Result());
    EXPECT_THROW(host.CreateWindowAsync(WindowTypeEnum::DialogGUI).Result(), std::invalid_argument);

    struct Popup final : Component, IScreenWindow {
        WindowTypeEnum WindowType() const override { return WindowTypeEnum::DialogGUI; }
        // Takes three frames, so that the task can be caught still running.
        Task<> ShowAsync(ShowParamsPtr) override { co_await Frames(3); }
        Task<> HideAsync() override { return {}; }
    };
    Service<WindowsProvider>().windowsPrefabs = {
        {MakeTemplate("Popup", [](Node& root) { root.AddComponent<Popup>(); }), WindowTypeEnum::DialogGUI}};
    const auto popup = host.CreateWindowAsync(WindowTypeEnum::DialogGUI).Result();
    // Popup and dialog now share a type, and the dialog that was there first is the one shown.
    const auto dialog = host.ShowWindowAsync(WindowTypeEnum::DialogGUI).Result();
    EXPECT_EQ(dialog, &Find<DialogGUI>());
    EXPECT_TRUE(Find<DialogGUI>().IsActive());

    host.DeleteWindowAsync(dialog);
    // With the dialog deleted, the same request falls to the popup.
    const auto showing = host.ShowWindowAsync(WindowTypeEnum::DialogGUI);
    EXPECT_TRUE(showing.IsRunning());
    _player.Await(showing);
    EXPECT_EQ(showing.Result(), popup);
    // Nothing assigned to it since, so the result is a handle that follows the life of its object.
    EXPECT_FALSE(dialog);
}

TEST_F(Windows, AHostFollowsTheScaleAndLeavesTheStackWithItsScene) {
    auto& stack = Service<SupremeWindowsController>();
    stack.SetAdditiveScaleFactorMultiplier(1);
    EXPECT_FLOAT_EQ(_host->RequireComponent<Canvas>().ScaleFactor(), 1.35f);
    EXPECT_EQ(stack.GetCanvasTransform(), _host.Get());

    _player.Await(Scenes::Unload(_scene));
    // The host went away with its scene, and the stack answers with a canvas of the persistent
    // scene instead of the destroyed one.
    EXPECT_EQ(stack.GetCanvasTransform()->GetScene(), &Scenes::Persistent());
}

TEST_F(Windows, AnAreaOfTheHudIsFoundUntilItIsDestroyed) {
    constexpr auto Area = GUIVisibleWindow::WindowType::ToolMenu;
    // Built hidden, so that the window's type and canvas group are in place before the node is
    // activated.
    const UiBuilder area = UiBuilder(*_host).Child("Area").Hidden().Fading();
    auto& visible = area.Add<GUIVisibleWindow>();
    visible._currentWindow = Area;
    visible._currentCanvasGroup = area;
    area.GetNode().SetActive(true);
    EXPECT_EQ(GUIVisibleWindow::GetCanvasGroup(Area), &area.Get<FadeGroup>());

    area.GetNode().Destroy();
    // The area is looked up after a frame has passed, and then gives null instead of a group that
    // is gone.
    _player.RunFrames(1);
    EXPECT_EQ(GUIVisibleWindow::GetCanvasGroup(Area), nullptr);
}

TEST_F(Windows, AMenuWindowOpensOnceAndKeepsOnlyItsOwnKindOfData) {
    struct Publishing final : menu::Window<PublishingWindowData> {
        int Openings = 0;
        void OnOpened() override { ++Openings; }
        bool HasData() const { return _windowData != nullptr; }
    };
    auto& window = _host->AddChild("Publishing").AddComponent<Publishing>();
    window.Open(std::make_shared<PublishingWindowData>());
    EXPECT_TRUE(window.HasData());
    // Data of another kind is not merely refused: it also clears the data held before. The window
    // is already open, so OnOpened does not run again.
    window.Open(std::make_shared<ModStoreWindowData>());
    EXPECT_FALSE(window.HasData());
    EXPECT_EQ(window.Openings, 1);
    window.Close();
    EXPECT_FALSE(window.HasOpen() || window.GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace plonx
