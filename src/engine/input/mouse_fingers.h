#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

class InputState;

/// Plays up to three fingers with one mouse, so that a desktop can drag, rotate and aim.
///
/// While the second finger's button is held, the first finger stays where it is and the mouse moves the second. The
/// third finger lands where the mouse is and stays there. Neither exists without the first.
class MouseFingers {
public:
    enum class Finger { First, Second, Third };

    /// The second finger lands once the mouse is `secondFingerGap` pixels from the first, because two fingers on one
    /// point have neither a direction nor a distance to scale by.
    MouseFingers(InputState& input, float secondFingerGap);

    void Move(Vec2 position);
    void Press(Finger finger);
    /// Returns where the cursor should be put, when the mouse goes back to a first finger that it had left behind.
    std::optional<Vec2> Release(Finger finger);
    /// Forgets all buttons without reporting anything, for when the input has released everything itself.
    void Reset();

private:
    void Land(Finger finger);
    void Lift(Finger finger);
    bool& IsDown(Finger finger) { return _down[static_cast<int>(finger)]; }

    InputState& _input;
    float _secondFingerGap;
    Vec2 _cursor{};
    Vec2 _firstPosition{};
    bool _secondWanted = false;
    bool _down[3] = {};
};

}  // namespace engine
