/*
 * Feeds fingers, keys, typed text and mouse buttons into the input state between frames and checks
 * what the per-frame queries then report. Raw calls go to the InputState that the fixture holds;
 * running a frame turns them into the touches and events read through Input. Touches are compared
 * as text, one string per frame, so the order of frames within a test is part of what it checks.
 */
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/input/mouse_fingers.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

using Finger = MouseFingers::Finger;

class InputTest : public testing::Test {
protected:
    /// Runs a frame and describes its fingers as "slot phase x".
    std::string NextTouches() {
        // Indexed by the numeric value of the touch phase, so the names must stay in the order of
        // that enum.
        constexpr const char* Phases[] = {"began", "moved", "still", "ended", "canceled"};
        runtime.RunFrame();
        std::string text;
        for (const Touch& touch : Input::Touches()) {
            text += fmt::format("{}{} {} {}", text.empty() ? "" : ", ", touch.Slot,
                                Phases[static_cast<int>(touch.Phase)], touch.Position.x);
        }
        return text;
    }

    Runtime runtime;
    InputState& input = InputState::Current();
};

TEST_F(InputTest, GestureQuickerThanAFrameKeepsEveryPhaseAndSumsItsMoves) {
    input.FingerDown(7, {10, 0});
    input.FingerMove(7, {12, 1});
    input.FingerMove(7, {15, 3});
    input.FingerUp(7);
    input.FingerDown(7, {50, 0});

    EXPECT_EQ(NextTouches(), "0 began 10");
    const int firstId = Input::Touches()[0].Id;
    EXPECT_EQ(NextTouches(), "0 moved 15");
    // Both moves fall into one frame: (12, 1) is not seen by itself, and the delta runs from (10,
    // 0) to (15, 3).
    EXPECT_EQ(Input::Touches()[0].Delta, Vec2(5, 3));
    EXPECT_EQ(NextTouches(), "0 ended 15");
    EXPECT_EQ(NextTouches(), "0 began 50");
    // The second gesture reuses device finger 7 and slot 0, so only the Id tells the two touches
    // apart.
    EXPECT_NE(Input::Touches()[0].Id, firstId);
    EXPECT_EQ(NextTouches(), "0 still 50");
}

TEST_F(InputTest, FollowsSixFingersAndIgnoresTheSeventhThroughout) {
    for (int finger = 0; finger < 7; ++finger) {
        input.FingerDown(finger, {finger, 0});
    }
    EXPECT_EQ(NextTouches(), "0 began 0, 1 began 1, 2 began 2, 3 began 3, 4 began 4, 5 began 5");

    for (int finger : {1, 2, 3, 4}) {
        input.FingerUp(finger);
    }
    // This frame reports the four lifted fingers and frees slots 1 to 4. Finger 6 still gets none
    // of them, as six were down when it came; finger 9 takes slot 1 and is listed last, by arrival
    // rather than by slot.
    runtime.RunFrame();
    input.FingerMove(6, {60, 0});
    input.FingerUp(6);
    input.FingerDown(9, {90, 0});
    EXPECT_EQ(NextTouches(), "0 still 0, 5 still 5, 1 began 90");
}

TEST_F(InputTest, KeysComeInPairsAndLosingFocusReleasesEverything) {
    input.KeyUp(Key::Space);
    input.KeyDown(Key::W);
    input.KeyDown(Key::W);
    input.KeyDown(Key::Right);
    input.FingerDown(0, {1, 1});
    runtime.RunFrame();
    // The stray release of Space and the repeated press of W count for nothing, which leaves W and
    // Right. Together they point the stick diagonally at length 1, hence 0.707.
    EXPECT_EQ(Input::KeyEvents().size(), 2u);
    EXPECT_NEAR(Input::KeyboardStick().x, 0.707f, 0.001f);

    Platform::SetFocus(false);
    input.KeyUp(Key::W);
    input.FingerUp(0);
    EXPECT_EQ(NextTouches(), "0 canceled 1");
    EXPECT_EQ(Input::KeyEvents().size(), 2u);
    EXPECT_EQ(Input::KeyboardStick(), Vec2(0));
    EXPECT_EQ(NextTouches(), "");
}

TEST_F(InputTest, TextFieldSwallowsKeysAndSeesTheirRepeats) {
    input.KeyDown(Key::A);
    runtime.RunFrame();
    Input::SetTextCapture(true);
    input.Type("ż");
    input.KeyDown(Key::Escape);
    input.KeyDown(Key::Escape);
    runtime.RunFrame();
    EXPECT_FALSE(Input::IsKeyHeld(Key::A));
    EXPECT_FALSE(Input::WasKeyPressed(Key::Escape));
    ASSERT_EQ(Input::TextEvents().size(), 3u);
    EXPECT_EQ(Input::TextEvents()[0].Text, "ż");

    // The key that closed the field must not go on to close the window behind it.
    Input::SetTextCapture(false);
    // No release of Escape came during the capture, so this press repeats one that the field took
    // and yields no event.
    input.KeyDown(Key::Escape);
    input.KeyUp(Key::Escape);
    runtime.RunFrame();
    EXPECT_TRUE(Input::KeyEvents().empty());
}

TEST_F(InputTest, MouseHoldsTheFirstFingerWhileItMovesTheSecond) {
    MouseFingers mouse(input, 20);
    mouse.Press(Finger::Third);
    mouse.Move({100, 0});
    input.TurnWheel(1);
    EXPECT_EQ(NextTouches(), "");
    EXPECT_EQ(Input::Wheel(), 1);

    mouse.Press(Finger::First);
    mouse.Press(Finger::Second);
    mouse.Move({110, 0});
    // 110 is only 10 from the first finger, short of the 20 given to the constructor, so the
    // second is not down yet. At 130 it is 30 away and begins there.
    EXPECT_EQ(NextTouches(), "0 began 100");
    mouse.Move({130, 0});
    mouse.Press(Finger::Third);
    EXPECT_EQ(NextTouches(), "0 still 100, 1 began 130, 2 began 130");
    mouse.Move({150, 0});
    EXPECT_EQ(NextTouches(), "0 still 100, 1 moved 150, 2 still 130");

    EXPECT_EQ(mouse.Release(Finger::Second), Vec2(100, 0));
    mouse.Release(Finger::First);
    EXPECT_EQ(NextTouches(), "0 ended 100, 1 ended 150, 2 ended 130");
}

}  // namespace
}  // namespace engine
