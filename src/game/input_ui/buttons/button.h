#pragma once

#include "game/input_ui/buttons/press_control.h"

namespace plonx {

/// The framework's button. A click bubbles "<node name>Clicked" from its parent and then fires `Clicked`; a context
/// click only bubbles "<node name>ContextClicked".
class Button : public PressControl {
public:
    Event<> Clicked;

    bool IsDisable() const { return _isDisable; }
    /// Fades the button to half and makes it ignore input, without changing its state's look.
    void SetDisable(bool disable);

    ButtonState GetVisualState() const override;
    bool CanBePressed() const override { return !_isDisable && PressControl::CanBePressed(); }
    bool ProcessEvent(const InputEvent& event) override;

protected:
    virtual void OnPressed(PressType type);

private:
    void OnPressCompleted(PressType type) final { OnPressed(type); }

    bool _isDisable = false;
};

}  // namespace plonx
