/*
 * Gives interface tests a canvas on a screen of fixed size and simulated fingers. Each gesture
 * changes the input state and then runs a frame, so its effect can be checked on return; a Tap
 * therefore takes two frames.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/input/input_state.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas.h"

namespace engine {

/// A screen of 1920 by 1080 with one overlay canvas, and fingers that take a frame for each thing they do.
class UiTest : public testing::Test {
protected:
    UiTest() {
        Screen::SetSize(1920, 1080);
        Root.AddComponent<Canvas>();
    }

    void Down(Vec2 point, int finger = 0) {
        InputState::Current().FingerDown(finger, point);
        Run.RunFrame();
    }

    void Move(Vec2 point, int finger = 0) {
        InputState::Current().FingerMove(finger, point);
        Run.RunFrame();
    }

    void Up(int finger = 0) {
        InputState::Current().FingerUp(finger);
        Run.RunFrame();
    }

    void Tap(Vec2 point) {
        Down(point);
        Up();
    }

    // Members are constructed in this order, so the runtime exists before Root adds its node to
    // the persistent scene.
    Runtime Run;
    Node& Root = Scenes::Persistent().AddRoot("Screen");
};

// The tolerance is a distance and is inclusive; a failure prints the actual point.
inline testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
    return testing::AssertionResult(Distance(actual, expected) <= tolerance) << actual.x << ", " << actual.y;
}

}  // namespace engine
