/*
 * Checks how events, data, hover and clicks travel through nested interface elements. Two probes
 * around one button write what reaches them into the fixture's journal, with their node's name in
 * front, so a test reads the route and its order straight from Heard(). The button's own Clicked
 * signal goes into the same journal, which shows the order between handlers and subscribers. Input
 * comes from _player, while the routing tests raise events directly.
 */
#include "engine/ui/canvas/fade_group.h"
#include "game/input_ui/drag/drag_event_args.h"
#include "game/input_ui/input/input_manager.h"
#include "game/input_ui/windows/windows_manager.h"
#include "harness/ui_stage.h"

namespace plonx {
namespace {

using Journal = std::vector<std::string>;

/// Writes down what reaches it, under its node's name.
struct Probe final : PointerArea {
    // Written through without a check, so it has to be set before the first event arrives; SetUp
    // does so as it adds the probe.
    Journal* Heard = nullptr;
    // The answer at which this probe declares an event handled. It is a view, so the text must
    // outlive it; the tests assign literals.
    std::string_view Stops;

    Probe() {
        // The event "Ping" looks for "PreviewPing" on its way down and for "OnPing" on its way up.
        // The parameter types of the registered method matter too: a call with other arguments
        // does not reach it.
        Handles("PreviewPing", &Probe::PreviewPing);
        Handles("OnPing", &Probe::OnPing);
        Handles("OnDrop", &Probe::OnDrop);
        Handles("OnOkClicked", &Probe::OnOkClicked);
        Handles("OnOkContextClicked", &Probe::OnOkContextClicked);
    }

    void Write(std::string_view what) { Heard->push_back(fmt::format("{} {}", GetNode().Name(), what)); }
    void Answer(std::string_view what, RoutedEventArgs& args) {
        Write(what);
        // Assigned on each call, not just raised, so a probe that does not stop the event writes
        // false.
        args.Handled = what == Stops;
    }

    void PreviewPing(UIElement&, RoutedEventArgs& args) { Answer("preview", args); }
    void OnPing(UIElement&, RoutedEventArgs& args) { Answer("ping", args); }
    void OnDrop(UIElement&, DragEventArgs& args) { Answer("drop", args); }
    // Names the sender, so a click on "Ok" heard by "Inner" reads "Inner Ok".
    void OnOkClicked(UIElement& sender) { Write(sender.GetNode().Name()); }
    void OnOkContextClicked(UIElement&) { Write("context"); }
    void OnHoverIn() override { Write("in"); }
    void OnHoverOut() override { Write("out"); }
    void OnDataContextChanged() override { Write("data"); }
    void OnDataContextPropertyChanged(BaseViewModel&, std::string_view name) override { Write(name); }
};

/// A button "Ok" in the middle of the screen, inside the probes "Outer" and "Inner".
class Widgets : public UiStage {
protected:
    void SetUp() override {
        Open([this](UiBuilder host) {
            const UiBuilder outer = widgets::AddWindow(host, "Window").Panel("Outer").Size(800, 600);
            // "Gap" carries no probe, so the routes also have to pass over an element without
            // handlers.
            const UiBuilder inner = outer.Child("Gap").Child("Inner");
            outer.Add<Probe>().Heard = &_journal;
            inner.Add<Probe>().Heard = &_journal;
            widgets::TextButton(inner, "Ok", "Fine");
        });
        Note(Ok().Clicked, "clicked");
    }

    Button& Ok() const { return Find<Button>(); }
};

TEST_F(Widgets, AnEventTunnelsFromTheRootThenBubblesUntilItIsHandled) {
    // Takes fresh arguments for each run, so a Handled left from the previous one cannot cut the
    // route short.
    const auto raise = [this](From from) {
        RoutedEventArgs args;
        Find<Probe>("Inner").RaiseEvent("Ping", args, from);
        EXPECT_EQ(args.Source, &Find<Probe>("Inner"));
        return Heard();
    };
    EXPECT_EQ(raise(From::Self), (Lines{"Outer preview", "Inner preview", "Inner ping", "Outer ping"}));
    // Starting from the parent leaves "Inner" out of both directions, although it is still the
    // Source.
    EXPECT_EQ(raise(From::Parent), (Lines{"Outer preview", "Outer ping"}));
    Find<Probe>("Inner").Stops = "ping";
    EXPECT_EQ(raise(From::Self), (Lines{"Outer preview", "Inner preview", "Inner ping"}));
    Find<Probe>("Outer").Stops = "preview";
    // Handled on the way down, the event reaches nothing further below and does not bubble at all.
    EXPECT_EQ(raise(From::Self), Lines{"Outer preview"});
}

TEST_F(Widgets, AHandlerOfAnotherShapeIsNoHandler) {
    RoutedEventArgs plain;
    // OnPing wants arguments and none are passed, so nothing handles the event and the result is
    // false.
    EXPECT_FALSE(Ok().BubbleEvent("Ping", From::Self));
    // The reverse case: OnOkClicked takes just the sender, and a call with arguments passes it by.
    // OnDrop below wants DragEventArgs and is not given the base type.
    Ok().BubbleEvent("OkClicked", plain, From::Self);
    Ok().BubbleEvent("Drop", plain, From::Self);
    EXPECT_EQ(Heard(), Lines{});

    DragEventArgs derived;
    // Derived arguments fit a handler that takes the base type.
    Ok().BubbleEvent("Ping", derived, From::Self);
    EXPECT_EQ(Heard(), (Lines{"Inner ping", "Outer ping"}));
}

TEST_F(Widgets, AnElementFollowsOnlyItsPresentViewModel) {
    struct Model final : BaseViewModel {};
    const auto first = std::make_shared<Model>();
    const auto second = std::make_shared<Model>();
    auto& probe = Find<Probe>("Inner");

    probe.SetDataContext(first);
    // The same model through a pointer of the base type is no change, so "Inner data" is written
    // once for both calls.
    probe.SetDataContext(std::static_pointer_cast<BaseViewModel>(first));
    first->OnPropertyChanged("Size");
    probe.SetDataContext(second);
    // The first model has been replaced, and its notice no longer arrives.
    first->OnPropertyChanged("Size");
    EXPECT_EQ(Heard(), (Lines{"Inner data", "Inner Size", "Inner data"}));

    // Watches the probe without keeping it alive; it reads false once the component is gone.
    const Ref alive(probe);
    probe.Dispose();
    // Disposing twice reports the loss of the data once, and the second model is no longer
    // listened to.
    probe.Dispose();
    second->OnPropertyChanged("Size");
    _player.RunFrames(1);
    EXPECT_EQ(Heard(), Lines{"Inner data"});
    EXPECT_FALSE(alive);
}

TEST_F(Widgets, HoverIsAppliedOnceForEachArrival) {
    // The panel is 800 by 600 around the middle, so both ends of the slide lie inside it. The
    // moves between them bring no second "in", and (10, 10) is outside.
    _player.Down(0, Middle + Vec2(300, 200));
    _player.Slide(0, Middle + Vec2(300, -200), 0.1f);
    _player.Move(0, {10, 10});
    _player.RunFrames(3);
    EXPECT_EQ(Heard(), (Lines{"Outer in", "Outer out"}));
    EXPECT_FALSE(The::WindowsManager().PointedWidget());
}

TEST_F(Widgets, AClickGoesToTheNearestHandlerAndSlidingOffCancelsIt) {
    const auto& background = Find<UiImage>("Ok");
    // A copy, whereas background is a reference and shows the colour of the moment.
    const Color normal = background.Color;
    _player.Down(0, _player.PointOf("Fine"));
    EXPECT_NE(background.Color, normal);
    _player.Up(0);
    // "Outer" has the same handler but is not called: the nearest one ends the search. The handler
    // comes before the subscribers of Clicked.
    EXPECT_EQ(Heard(), (Lines{"Inner Ok", "clicked"}));
    EXPECT_EQ(background.Color, normal);

    _player.Down(0, Middle);
    _player.Move(0, {10, 10});
    // Coming back before the release does not revive the press.
    _player.Move(0, Middle);
    _player.Up(0);
    EXPECT_EQ(Heard(), Lines{});
}

TEST_F(Widgets, AContextClickOnlyBubbles) {
    Ok().ContextClickAllowed = true;
    _player.Down(0, Middle);
    _player.Wait(1.1f);
    _player.Up(0);
    // The long press gives the ordinary click first and the context click after it, again at the
    // nearest handler alone.
    EXPECT_EQ(Heard(), (Lines{"Inner Ok", "clicked", "Inner context"}));
}

TEST_F(Widgets, ASwitchedOffButtonIsSilentAndIsNotListed) {
    Ok().SetDisable(true);
    EXPECT_FALSE(_player.CanPress("Ok"));
    EXPECT_EQ(Find<FadeGroup>("Ok").Alpha, 0.5f);
    _player.Tap(Middle);

    Ok().SetDisable(false);
    Ok().SetSelected(true);
    Ok().SetEnabled(false);
    // Disabled wins over selected in the look of the button. The selection is kept underneath, and
    // the accent colour returns once the button is enabled.
    EXPECT_EQ(Ok().GetVisualState(), ButtonState::Disabled);
    _player.Tap(Middle);
    EXPECT_EQ(Heard(), Lines{});

    Ok().SetEnabled(true);
    EXPECT_EQ(Find<UiImage>("Ok").Color, theme::Accent);
    EXPECT_TRUE(_player.CanPress("Ok"));
}

TEST_F(Widgets, AHotkeyFiresOnReleaseOrAfterASecondsHold) {
    Ok().VirtualKey = VirtualKey::Escape;
    _player.PressKey(Key::Escape);
    EXPECT_EQ(Heard(), (Lines{"Inner Ok", "clicked"}));

    Ok().HoldSettings = HoldSettings::Always;
    _player.KeyDown(Key::Escape);
    _player.Wait(0.9f);
    // Under HoldSettings::Always 0.9 seconds is still too short for the hold to fire.
    EXPECT_EQ(Heard(), Lines{});
    _player.Wait(0.5f);
    _player.KeyUp(Key::Escape);
    // One click in total for a hold of 1.4 seconds and its release: the two do not add up.
    EXPECT_EQ(Heard(), (Lines{"Inner Ok", "clicked"}));
}

}  // namespace
}  // namespace plonx
