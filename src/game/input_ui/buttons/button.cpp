/*
 * Adds to the shared press logic a disabled flag, which is separate from the enabled state and
 * does not enter the visual state, and turns a completed press into events.
 */
#include "game/input_ui/buttons/button.h"

#include "engine/ui/canvas/fade_group.h"

namespace plonx {

namespace {
constexpr float DisabledAlpha = 0.5f;
}

void Button::SetDisable(bool disable) {
    if (std::exchange(_isDisable, disable) != disable) {
        // Reached only on a real change, so repeated calls with the same value cost nothing.
        EnsureComponent<FadeGroup>().Alpha = disable ? DisabledAlpha : 1;
    }
}

// The first match wins: a selected button that is held down shows Select, not Pressed.
ButtonState Button::GetVisualState() const {
    if (!IsEnabled()) {
        return ButtonState::Disabled;
    }
    if (IsSelected()) {
        return ButtonState::Select;
    }
    if (IsPressed()) {
        return ButtonState::Pressed;
    }
    return IsHovered() ? ButtonState::Hovered : ButtonState::Normal;
}

bool Button::ProcessEvent(const InputEvent& event) {
    return !_isDisable && PressControl::ProcessEvent(event);
}

void Button::OnPressed(PressType type) {
    if (type == PressType::Context) {
        BubbleEvent(fmt::format("{}ContextClicked", GetNode().Name()), From::Parent);
        return;
    }
    BubbleEvent(fmt::format("{}Clicked", GetNode().Name()), From::Parent);
    Clicked.Fire();
}

}  // namespace plonx
