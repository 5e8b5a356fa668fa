/*
 * Follows touches and keys from the simulated device to the windows and on to the game. InputPump
 * opens one window whose Listener passes on each event, and Describe turns the events into lines
 * of the journal. NoteFingers writes the game's finger events into the same journal, so the tests
 * can check the order between both sides. Heard is called between steps so that a later check sees
 * just the lines that came after it.
 */
#include "game/input_ui/input/input_manager.h"
#include "game/input_ui/touch/hand_data_updater.h"
#include "game/input_ui/touch/input_handler.h"
#include "game/input_ui/touch/player_hand.h"
#include "harness/ui_stage.h"

namespace plonx {
namespace {

/// Reports every event that it is offered, and takes none.
struct Listener final : Window {
    Event<const InputEvent&> OnEvent;

    bool ProcessEvent(const InputEvent& event) override {
        OnEvent.Fire(event);
        return false;
    }
};

std::string Describe(const InputEvent& event) {
    if (!event.IsKeyEvent()) {
        return event.IsScrollEvent() ? fmt::format("scroll {}", event.Value) : "update";
    }
    // The key's numeric value is the index, so the order must match VirtualKey. A key beyond the
    // list makes at() throw and does not get a wrong name.
    constexpr std::array Names{"", "Click", "ContextClick", "Escape", "Rotate"};
    std::string text = event.IsKeyDownEvent() ? "down" : "up";
    // An event without virtual keys leaves the bare word "down" or "up". That is how a device key
    // shows whose virtual key was already held or is still held.
    for (const VirtualKey key : event.VirtualKeys) {
        text += fmt::format(" {}{}", Names.at(static_cast<std::size_t>(key)),
                            event.IsShortTap(key) ? " short" : (event.IsLongHoldTap(key) ? " long" : ""));
    }
    return text;
}

class InputPump : public UiStage {
protected:
    void SetUp() override {
        Open([](UiBuilder host) {
            widgets::AddWindow<Listener>(host, "Listener").Panel("Panel").Size(200, 200).At(Align::BottomLeft);
        });
        Find<Listener>().OnEvent.Subscribe(this, [this](const InputEvent& event) {
            // Updates come with the ticks and would drown the other lines, so a test has to ask
            // for them.
            if (_notesUpdates || !event.IsUpdateEvent()) {
                _journal.push_back(Describe(event));
            }
        });
    }

    void NoteFingers() {
        Note(Find<InputHandler>().OnFingerDown, "finger down");
        Note(Find<InputHandler>().OnFingerMove, "finger move");
        Note(Find<InputHandler>().OnFingerUp, "finger up");
    }

    static constexpr Vec2 OnPanel{100, 100};
    bool _notesUpdates = false;
};

TEST_F(InputPump, ATickServesTheWindowsBeforeTheGame) {
    NoteFingers();
    _notesUpdates = true;
    _player.Down(0, Middle);
    EXPECT_EQ(Heard(), (Lines{"update", "down Click", "finger down"}));

    // The key is not handed out on the spot: its line comes after the update of the tick that the
    // move causes.
    The::InputManager().OnDeviceKeyDown(DeviceKey::KB_Escape);
    // The move also reaches the windows as a scroll by its vertical part, 12 of (3, 12).
    _player.Move(0, Middle + Vec2(3, 12));
    EXPECT_EQ(Heard(), (Lines{"update", "down Escape", "scroll 12", "finger move"}));
}

TEST_F(InputPump, ALongHoldIsAlsoAContextClick) {
    _player.Down(0, Middle);
    _player.Wait(0.1f);
    _player.Up(0);
    EXPECT_EQ(Heard(), (Lines{"down Click", "up Click short"}));

    _player.Down(0, Middle);
    // After 1.2 seconds the lift ends the click as a long one and then sends a whole context
    // click, down and up. After 0.1 seconds it sends no such pair.
    _player.Wait(1.2f);
    _player.Up(0);
    EXPECT_EQ(Heard(), (Lines{"down Click", "up Click long", "down ContextClick", "up ContextClick short"}));
}

TEST_F(InputPump, AVirtualKeyIsDownUntilItsLastDeviceKeyIsUp) {
    _player.Down(0, Middle);
    // Empties the journal of the first finger's click.
    Heard();
    _player.KeyDown(Key::Space);
    // Space and the second finger both stand for Rotate. Rotate goes down with the first of them
    // and up with the last, and the two device events in between carry no virtual key.
    _player.Down(1, {300, 700});
    _player.KeyUp(Key::Space);
    EXPECT_TRUE(The::InputManager().IsPressed(VirtualKey::Rotate));
    _player.Up(1);
    EXPECT_EQ(Heard(), (Lines{"down Rotate", "down", "up", "up Rotate short"}));
    EXPECT_EQ(The::InputManager().Pointer.Position, Middle) << "only the first finger moves the pointer";
}

TEST_F(InputPump, WhileInputIsOffEventsAreLostButThePointerFollows) {
    NoteFingers();
    _notesUpdates = true;
    The::InputManager().SetEnabled(false);
    _player.Tap(Vec2(500, 400));
    EXPECT_EQ(The::InputManager().Pointer.Position, Vec2(500, 400));

    The::InputManager().SetEnabled(true);
    _player.RunFrames(1);
    // Neither the press nor the lift is kept for later: after switching on, the first tick brings
    // just its update.
    EXPECT_EQ(Heard(), Lines{"update"});
    EXPECT_FALSE(The::InputManager().IsPressed(VirtualKey::Click));
}

TEST_F(InputPump, OnlyTheLandingOfAFingerOnAWidgetIsKeptFromTheGame) {
    NoteFingers();
    // Silences the window, so that the journal holds nothing but the finger lines.
    Find<Listener>().OnEvent.Clear();
    _player.Down(0, OnPanel);
    // This finger lands beside the panel but is held back as well, because the first one is on it.
    _player.Down(1, Middle);
    EXPECT_EQ(Heard(), Lines{}) << "every landing is judged by the first finger";

    _player.Move(0, Middle);
    _player.Up(0);
    EXPECT_EQ(Heard(), (Lines{"finger move", "finger up"}));
}

TEST_F(InputPump, AFingersRecordIsSharedAndKeptUpToDate) {
    // The handler stores the shared record itself. Nothing is sent to the test again when the
    // finger moves, so the new position has to show up through this pointer.
    InputDataPtr finger;
    Find<InputHandler>().OnFingerDown.Subscribe(this, [&](const InputDataPtr& landed) { finger = landed; });
    _player.Down(0, Middle);
    _player.Move(0, Middle + Vec2(30, -10));
    EXPECT_EQ(finger->TouchPosition(), Middle + Vec2(30, -10));
    EXPECT_EQ(finger->MoveDelta, Vec2(30, -10));
}

TEST_F(InputPump, AFailingWidgetDoesNotCostTheGameALift) {
    NoteFingers();
    _player.Down(0, Middle);
    // The window now throws at each event, also at the one for the lift. The error has to be
    // caught and counted, and the game must still hear of the lift, or it would keep a finger that
    // is gone.
    Find<Listener>().OnEvent.Subscribe(this, [] { throw std::runtime_error("broken"); });
    const LogCapture log;
    _player.Up(0);
    EXPECT_EQ(Heard().back(), "finger up");
    EXPECT_GT(Errors::Take(), 0);
}

TEST_F(InputPump, TheHandDropsOneItemBeforeItTakesTheNext) {
    struct Item final : Object, IDraggableItem {
        int Drops = 0;
        Vec2 Position;
        void OnDrop() override { ++Drops; }
        void SetScreenPosition(Vec2 position) override { Position = position; }
    } first, second;

    The::Hand().TakeItem(first);
    // Taking the second item drops the first, so first.Drops is already 1 before the pointer goes
    // up. The position and the later drop then concern the second item.
    The::Hand().TakeItem(second);
    Find<HandDataUpdater>().UpdateScreenPosition(Middle);
    Find<HandDataUpdater>().OnPointerUp();
    EXPECT_EQ(first.Drops, 1);
    EXPECT_EQ(second.Drops, 1);
    EXPECT_EQ(second.Position, Middle);
    EXPECT_FALSE(The::Hand().IsHoldItem());
}

}  // namespace
}  // namespace plonx
