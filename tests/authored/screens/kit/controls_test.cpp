/*
 * Drives the controls that UiBuilder makes with simulated fingers, keys, wheel and typed text, and
 * compares what their events report. Record turns each event into a line in Heard, so one
 * comparison at the end proves both the order of the events and that no others came. Many expected
 * numbers follow from the sizes given to the builder. Input helpers run frames themselves, but
 * controls placed in rows or lists need a frame before their positions are read.
 */
#include <algorithm>

#include "authored/screens/kit/ui_builder.h"
#include "engine/core/errors.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/pointer/pointer_router.h"
#include "harness/ui_test.h"

namespace plonx {
namespace {

using Texts = std::vector<std::string>;
// The centre of a 1920 by 1080 area, where a control lands when it is built on the root without a
// place of its own.
constexpr Vec2 Middle{960, 540};

/// The toolkit's controls as the kit builds them, under real fingers.
class Controls : public UiTest {
protected:
    static Vec2 PointOn(const UiBuilder& control) { return control.Rectangle().WorldCenter(); }

    static Texts PressableTexts() {
        Texts texts;
        for (const PressableControl& control : ListPressableControls()) {
            texts.push_back(control.Text);
        }
        return texts;
    }

    // Searches from the back, so of two controls with the same text the one listed later is
    // tapped. A failed ASSERT leaves only this helper and not the test that called it.
    void TapText(const std::string& text) {
        const auto controls = ListPressableControls();
        const auto found = std::ranges::find(controls.rbegin(), controls.rend(), text, &PressableControl::Text);
        ASSERT_NE(found, controls.rend()) << text;
        Tap(found->Point);
    }

    template <class... Args>
    void Record(Event<Args...>& event, const std::string& name) {
        // The fold appends each argument after a space: a slider's 17 under the name "value"
        // becomes "value 17", and an event without arguments leaves the bare name.
        event.Subscribe(Root, [this, name](Args... args) { Heard.push_back((name + ... + fmt::format(" {}", args))); });
    }

    // The key is held for one whole frame and released in the next, so the frame in between sees
    // it down.
    void Press(Key key) {
        InputState::Current().KeyDown(key);
        Run.RunFrame();
        InputState::Current().KeyUp(key);
        Run.RunFrame();
    }

    void Type(std::string text) {
        InputState::Current().Type(std::move(text));
        Run.RunFrame();
    }

    /// A view 400 high over ten buttons that are 1000 high in all.
    ScrollView& AddList() {
        const UiBuilder list = Ui.Scroller("List");
        for (int index = 0; index < 10; ++index) {
            const std::string text = std::to_string(index);
            // Each button records its own number, so Heard tells which one was clicked.
            Record(list.Content().Column(0).Button("Item", text).Height(100).Get<UiButton>().OnClick, text);
        }
        Run.RunFrame();
        return list.Get<ScrollView>();
    }

    UiBuilder Ui{Root};
    Texts Heard;
};

TEST_F(Controls, ButtonClicksOnlyWhenLiftedOnItWhileUsable) {
    auto& button = Ui.Fading().Button("Go", "Go").Get<UiButton>();
    Record(button.OnClick, "click");

    Down(Middle);
    EXPECT_TRUE(button.IsPressed());
    // Lifting away from the button is the first of four presses that must not click. The others
    // are cancelled by ReleaseAll, by switching the router off, and by a group that is not
    // interactable.
    Move({10, 10});
    Up();
    EXPECT_FALSE(button.IsPressed());

    Down(Middle);
    InputState::Current().ReleaseAll();
    Run.RunFrames(2);

    Down(Middle);
    PointerRouter::Get().SetEnabled(false);
    EXPECT_FALSE(button.IsPressed());
    // Input is back before the finger lifts, yet the press that was dropped must not revive and
    // click.
    PointerRouter::Get().SetEnabled(true);
    Up();

    Ui.Get<FadeGroup>().Interactable = false;
    Tap(Middle);
    EXPECT_EQ(Heard, Texts{});

    Ui.Get<FadeGroup>().Interactable = true;
    // This click also proves that none of the broken presses above left the button stuck.
    Tap(Middle);
    EXPECT_EQ(Heard, Texts{"click"});
}

TEST_F(Controls, HandlerMayDestroyItsControlSwitchInputOffAndThrow) {
    const Ref<UiButton> button = Ui.Button("Go", "Go");
    button->OnClick.Subscribe(Root, [button] {
        button->GetNode().Destroy();
        PointerRouter::Get().SetEnabled(false);
        throw std::runtime_error("expected by the test");
    });
    // Finger 1 still rests on the button when the tap destroys it, so its later lift meets a
    // control that is gone.
    Down(Middle, 1);
    Tap(Middle);
    Up(1);
    EXPECT_FALSE(button);
    // The exception is caught and counted once, and the frame that raised it goes on.
    EXPECT_EQ(Errors::Take(), 1);
}

TEST_F(Controls, TheLastPressedControlStaysSelectedUntilAPressLandsElsewhere) {
    const UiBuilder row = Ui.Row();
    const UiBuilder button = row.Button("Go", "Go");
    const UiBuilder field = row.Field("Name");
    const UiBuilder picture = row.Picture("Picture", Sprite::White()).Size(200, 200).TakesHits();
    Run.RunFrame();
    const PointerRouter& router = PointerRouter::Get();
    EXPECT_EQ(router.CurrentSelected(), nullptr);

    Tap(PointOn(button));
    EXPECT_EQ(router.CurrentSelected(), &button.GetNode());
    // A press on what is no control, as a picture, selects nothing.
    Down(PointOn(picture));
    EXPECT_EQ(router.CurrentSelected(), nullptr);
    Up();
    Tap(PointOn(field));
    EXPECT_EQ(router.CurrentSelected(), &field.GetNode());
    Tap({5, 5});
    EXPECT_EQ(router.CurrentSelected(), nullptr);
}

// The first toggle starts on, and recording begins after that, so the initial state is not heard.
TEST_F(Controls, GroupSwitchesTheOldToggleOffFirst) {
    auto& group = Ui.Row().Add<ToggleGroup>();
    const UiBuilder first = Ui.TextCell("First", "First").Selectable(true, &group);
    const UiBuilder second = Ui.TextCell("Second", "Second").Selectable(false, &group);
    Record(first.Get<UiToggle>().OnValueChanged, "first");
    Record(second.Get<UiToggle>().OnValueChanged, "second");
    Run.RunFrame();

    TapText("Second");
    EXPECT_EQ(second.Get<Graphic>().Color, theme::Accent);
    EXPECT_EQ(first.Get<Graphic>().Color, theme::Cell);
    group.AllowsAllOff = false;
    // With AllowsAllOff false, tapping the toggle that is on changes nothing and raises nothing.
    TapText("Second");
    // The group still switches the second toggle off, but neither change appears in Heard.
    first.Get<UiToggle>().SetOnSilently(true);
    EXPECT_FALSE(second.Get<UiToggle>().IsOn());
    group.AllowsAllOff = true;
    TapText("First");

    EXPECT_EQ(Heard, (Texts{"first false", "second true", "first false"}));
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

// The handle travels 400 of the 456 width, so with a range of 10 each unit takes 40.
TEST_F(Controls, SliderClampsNotifiesOnChangeAndIsGrabbedWithoutAJump) {
    auto& slider = Ui.Slider("Slider", 10, 20, 15).Width(456).Get<UiSlider>();
    slider.WholeNumbers = true;
    Record(slider.OnValueChanged, "value");

    // Setting the present value or a value that is not a number raises no event.
    slider.SetValue(15);
    slider.SetValue(std::nanf(""));
    // Grabbing the handle 25 off its centre keeps the value. The move to 105 is a shift of 80, or
    // two units, which gives 17; the height of the finger does not matter.
    Down(Middle + Vec2{25, 0});
    EXPECT_EQ(Heard, Texts{});
    Move(Middle + Vec2{105, 300});
    Up();
    // Away from the handle a press sets the value by place: 120 left of the centre is three units,
    // so 15 becomes 12.
    Tap(Middle - Vec2{120, 0});
    slider.SetValue(99);
    slider.SetValueSilently(10);

    EXPECT_EQ(Heard, (Texts{"value 17", "value 12", "value 20"}));
    EXPECT_TRUE(IsNear(slider.Handle->WorldCenter(), Middle - Vec2{200, 0}));
}

// The travel is 56 less than the width, here 344. A shift of 100 is then about 29 of the 100
// units, which gives 79 to the right of the centre and 21 to the left.
TEST_F(Controls, SliderTellsItsValueOnceTheFingerLetsGoOrItGoesWhileHeld) {
    auto& slider = Ui.Slider("Slider", 0, 100, 50).Width(400).Get<UiSlider>();
    slider.WholeNumbers = true;
    Record(slider.OnReleased, "released");

    Down(Middle);
    Move(Middle + Vec2{100, 0});
    EXPECT_EQ(Heard, Texts{});
    Up();
    Tap(Middle - Vec2{100, 0});
    Down(Middle);
    // Going inactive while held counts as letting go, so the last value is still told.
    slider.GetNode().SetActive(false);

    EXPECT_EQ(Heard, (Texts{"released 79", "released 21", "released 50"}));
}

TEST_F(Controls, DragScrollsInsteadOfClickingThenCoastsAndSettlesAtTheEnd) {
    ScrollView& view = AddList();
    // Scrolling and coasting must go on while game time stands still.
    Time::SetScale(0);
    EXPECT_EQ(view.NormalizedPosition().y, 1);

    Down(Middle);
    for (int step = 1; step <= 8; ++step) {
        Move(Middle + Vec2(0, 30 * step));
    }
    // The finger moved 240 of the 600 that can be scrolled, and 1 is the top, so 1 - 0.4 leaves
    // 0.6.
    EXPECT_NEAR(view.NormalizedPosition().y, 0.6, 0.001);
    Up();
    EXPECT_GT(view.Velocity.y, 1000);
    Run.RunFor(2);

    EXPECT_NEAR(view.Content->AnchoredPosition().y, 600, 0.01);
    EXPECT_EQ(view.Velocity, Vec2{});
    EXPECT_EQ(view.VerticalBar->Value(), 0);
    // The view reaches 200 below the middle, so at the end of the list 150 below is the centre of
    // the last button. Heard holds just that click, so the drag itself clicked nothing.
    Tap(Middle - Vec2{0, 150});
    EXPECT_EQ(Heard, Texts{"9"});
}

TEST_F(Controls, ScrollViewResistsPastAnEndAndObeysALockDuringTheDrag) {
    ScrollView& view = AddList();
    Down(Middle);
    Move(Middle - Vec2{0, 200});
    const float stretched = view.Content->AnchoredPosition().y;
    // The finger went 200 past the top, and the content follows by only a part of that.
    EXPECT_TRUE(stretched < -20 && stretched > -120) << stretched;

    // The lock comes in the middle of the drag. The move after it must not scroll, and the
    // stretched content must still return to the top.
    view.Vertical = false;
    Move(Middle + Vec2{0, 300});
    Up();
    Run.RunFor(1);
    EXPECT_NEAR(view.Content->AnchoredPosition().y, 0, 0.01);
}

TEST_F(Controls, ScrollViewFollowsTheWheelTheBarAndItsContent) {
    ScrollView& view = AddList();
    InputState::Current().MoveCursor(Middle);
    InputState::Current().TurnWheel(-1);
    Run.RunFrame();
    EXPECT_NEAR(view.Content->AnchoredPosition().y, view.WheelSensitivity, 0.01);

    Tap(view.VerticalBar->Rectangle().WorldCenter() - Vec2{0, 195});
    EXPECT_EQ(view.NormalizedPosition().y, 0);

    // An eleventh button makes the content 1100 high, so the end moves from 600 to 700. It is
    // asked for without a frame in between.
    UiBuilder(view.Content->GetNode()).Button("Item", "New").Height(100);
    view.SetNormalizedPosition(Axis::Vertical, 0);
    EXPECT_NEAR(view.Content->AnchoredPosition().y, 700, 0.01);

    for (Node* item : view.Content->GetNode().Children()) {
        item->Destroy();
    }
    Run.RunFrame();
    EXPECT_NEAR(view.Content->AnchoredPosition().y, 0, 0.01);
    EXPECT_FALSE(view.VerticalBar->GetNode().IsActiveSelf());
}

TEST_F(Controls, DropdownOpensOverItsMaskWhereThereIsRoom) {
    const UiBuilder dropdown =
        Ui.Child("Mask").Size(400, 88).At(Align::Bottom).Clipped().Dropdown("D", {"A", "B", "C"});
    Record(dropdown.Get<UiDropdown>().OnValueChanged, "picked");
    Record(Ui.Button("Other", "Other").At(Align::Top).Get<UiButton>().OnClick, "other");

    TapText("A");
    TapText("C");
    EXPECT_EQ(PressableTexts(), (Texts{"C", "Other"}));
    TapText("C");
    // Tapped by place while the list is open. The tap closes the list and does not reach the
    // button, so "other" is never heard.
    Tap(PointOn(Ui.Find("Other")));
    EXPECT_FALSE(dropdown.Get<UiDropdown>().IsOpen());
    // There are three options, and 7 raises no event.
    dropdown.Get<UiDropdown>().SetValue(7);

    EXPECT_EQ(Heard, Texts{"picked 2"});
}

TEST_F(Controls, DropdownOpensWithinItsPageWithWholeItemsAndTheChoiceAmongThem) {
    const UiBuilder page = Ui.Scroller("Page").Size(600, 500);
    const UiBuilder column = page.Content().Column(0);
    // The spacer puts the dropdown low in a page 500 high: 320 and 88 leave 92 below it, too
    // little for many items.
    column.Child("Above").Height(320);
    const std::vector<std::string> options{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    auto& dropdown = column.Dropdown("D", options).Height(88).Get<UiDropdown>();
    Run.RunFrame();
    const Rect within = page.Get<ScrollView>().Viewport->ScreenBounds();

    for (const int chosen : {0, 6, 9}) {
        SCOPED_TRACE(chosen);
        dropdown.SetValue(chosen);
        dropdown.Open();
        Run.RunFrame();
        const Rect list = dropdown.List->ScreenBounds();
        EXPECT_GE(list.Min.y, within.Min.y - 0.5f);
        EXPECT_LE(list.Max.y, within.Max.y + 0.5f);

        const Rect shown = dropdown.ListView->Viewport->ScreenBounds();
        Texts whole;
        std::size_t index = 0;
        for (Node* item : dropdown.ListView->Content->GetNode().Children()) {
            const Rect bounds = UiRect::Of(*item).ScreenBounds();
            const bool isWhole = bounds.Min.y >= shown.Min.y - 0.5f && bounds.Max.y <= shown.Max.y + 0.5f;
            // An item must be wholly inside or wholly outside the shown part, within half a unit.
            // Anything between the two is a cut item.
            const bool isOut = bounds.Max.y <= shown.Min.y + 0.5f || bounds.Min.y >= shown.Max.y - 0.5f;
            EXPECT_TRUE(isWhole || isOut) << options.at(index) << " is cut";
            if (isWhole) {
                whole.push_back(options.at(index));
            }
            ++index;
        }
        EXPECT_GE(whole.size(), 2u);
        EXPECT_NE(std::ranges::find(whole, options[static_cast<std::size_t>(chosen)]), whole.end());
        dropdown.Close();
    }
}

// A stick 200 wide has a reach of 100, so 50 to the right gives 0.5, and a finger 700 away is held
// to a length of 1.
TEST_F(Controls, TwoSticksFollowTheirOwnFingersAndOneTheKeyboard) {
    const UiBuilder left = Ui.Stick("Left", 200).At(Align::BottomLeft);
    const UiBuilder right = Ui.Stick("Right", 200).At(Align::BottomRight);
    left.Get<UiStick>().FollowsKeyboard = true;

    Down(PointOn(left) + Vec2{50, 0}, 0);
    Down(PointOn(right), 1);
    Move(PointOn(right) + Vec2{0, 700}, 1);
    // The left stick already belongs to finger 0, so this finger neither moves it nor releases it
    // by lifting.
    Down(PointOn(left), 2);
    Up(2);
    EXPECT_TRUE(IsNear(left.Get<UiStick>().Direction(), {0.5f, 0}));
    EXPECT_TRUE(IsNear(right.Get<UiStick>().Direction(), {0, 1}));

    Up(0);
    InputState::Current().KeyDown(Key::A);
    Up(1);
    EXPECT_TRUE(IsNear(left.Get<UiStick>().Direction(), {-1, 0}));
    EXPECT_TRUE(IsNear(right.Get<UiStick>().Direction(), {}));
}

TEST_F(Controls, FieldLosesFocusOnlyWhenThePlayerLeavesIt) {
    const UiBuilder save = Ui.Button("Save", "Save").At(Align::Top);
    auto& field = Ui.Field("Name", "Name", 5).Get<TextField>();
    field.KeepsFocusWithin.push_back(save);
    Record(field.OnSubmit, "submit");
    Record(field.OnFocusLost, "lost");

    Tap(Middle);
    // The limit of 5 counts characters and not bytes: of these seven, "<b>żó" is kept. The tag is
    // ordinary text to the field.
    Type("<b>żółw");
    Press(Key::Enter);
    // Save is listed in KeepsFocusWithin, so the field stays focused and the Backspace after it
    // still removes the last letter.
    TapText("Save");
    Press(Key::Backspace);
    Tap({10, 10});
    Type("ignored");
    EXPECT_EQ(field.Label->VisibleText(), "<b>ż");

    field.Focus();
    // The typed text replaces the old one, so Focus leaves the whole text selected.
    Type("new");
    EXPECT_TRUE(Input::IsCapturingText());
    // Capturing ends, but OnFocusLost stays silent, because the player did not leave the field.
    field.GetNode().SetActive(false);

    EXPECT_FALSE(Input::IsCapturingText());
    EXPECT_EQ(field.Text(), "new");
    EXPECT_EQ(Heard, (Texts{"submit <b>żó", "lost <b>ż"}));
}

TEST_F(Controls, FieldKeepsTheCaretInViewAndSelectsByDragging) {
    const UiBuilder box = Ui.Field("Name");
    auto& field = box.Get<TextField>();
    Tap(Middle);
    Type(std::string(60, 'm'));
    EXPECT_TRUE(box.Find("TextArea").Rectangle().ContainsScreenPoint(field.Caret->WorldCenter()));

    field.SetText("abc");
    Down(Middle + Vec2{150, 0});
    // The drag runs from beyond the end of the text back to just after its first letter, so "bc"
    // is selected and the typed character replaces it.
    Move(Middle - Vec2{160, 0});
    Up();
    Type("!");
    EXPECT_EQ(field.Text(), "a!");
}

TEST_F(Controls, OnlyWhatAFingerCanReachIsListed) {
    AddList();
    Ui.Button("Disabled", "Disabled").At(Align::Top).Get<UiButton>().Interactable = false;
    Ui.Button("Faded", "Faded").At(Align::Bottom).Fading(0);
    Ui.Button("Away", "Away").At(Align::Left, {-400, 0});
    Ui.Button("Half", "Half").At(Align::Right);
    Ui.Panel("Cover").Size(200, 200).At(Align::Right);

    // Four buttons of 100 fit in the view of 400. The empty text is a control without a label, and
    // "Half" stays because part of it is still free of the cover.
    EXPECT_EQ(PressableTexts(), (Texts{"0", "1", "2", "3", "", "Half"}));
    Ui.Backdrop();
    EXPECT_EQ(PressableTexts(), Texts{});
}

}  // namespace
}  // namespace plonx
