/*
 * Moves the pointer to the front touch and turns its vertical movement into scroll.
 */
#include "game/input_ui/input/touch_device.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace plonx {

namespace {
constexpr float MinSquaredOffset = 1e-10f;
}

bool VirtualMouseDevice::IsInsideViewport() const {
    const Vec2 screen = Screen::Size();
    return Position.x >= 0 && Position.y >= 0 && Position.x < screen.x && Position.y < screen.y;
}

bool VirtualMouseDevice::Moved() const {
    // Comparing squares avoids a root: the limit of 1e-10 means a move of 0.00001 pixels.
    return LengthSquared(Offset) >= MinSquaredOffset;
}

void TouchDevice::Update() {
    Scroll = 0;
    const auto touches = Input::Touches();
    if (touches.empty() || !touches.front().InContact()) {
        Offset = {};
        return;
    }
    const Touch& touch = touches.front();
    if (touch.Phase == TouchPhase::Stationary) {
        return;
    }
    Offset = touch.Position - Position;
    Position = touch.Position;
    // A new touch jumps from the old position, and that jump must not scroll.
    if (touch.Phase == TouchPhase::Moved) {
        Scroll = Offset.y;
    }
}

}  // namespace plonx
