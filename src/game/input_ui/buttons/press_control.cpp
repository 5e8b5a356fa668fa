/*
 * Turns click events and a hotkey into a press that begins in Press and ends in Release. The
 * current press type ties the two together: a release counts only if it matches the type that
 * began, so a context click-up cannot complete a primary press.
 */
#include "game/input_ui/buttons/press_control.h"

#include "game/common/the.h"
#include "game/input_ui/input/input_manager.h"

namespace plonx {

PressControl::PressControl() {
    Handles("OnClickDown", &PressControl::OnClickDown);
    Handles("OnClickUp", &PressControl::OnClickUp);
    Handles("OnContextClickDown", &PressControl::OnContextClickDown);
    Handles("OnContextClickUp", &PressControl::OnContextClickUp);
}

void PressControl::SetSelected(bool selected) {
    if (std::exchange(_isSelected, selected) != selected) {
        RefreshVisual();
    }
}

void PressControl::RefreshVisual() {
    Transitions.Set(GetVisualState());
}

bool PressControl::ProcessEvent(const InputEvent& event) {
    if (VirtualKey != plonx::VirtualKey::None && event.IsKey(VirtualKey)) {
        if (event.IsKeyUpEvent()) {
            Release(PressType::Hotkey);
        } else if (event.IsKeyDownEvent()) {
            // A hotkey that must be held begins as Hold, which the update branch below completes
            // once the key has been down long enough.
            Press(HoldSettings == plonx::HoldSettings::Always ? PressType::Hold : PressType::Hotkey);
        }
        return true;
    }
    if (event.IsUpdateEvent() && _pressType == PressType::Hold &&
        The::InputManager().GetPressedTime(VirtualKey) >= InputEvent::HoldTime) {
        Release(PressType::Hold);
    }
    return ContentControl::ProcessEvent(event);
}

void PressControl::OnHoverIn() {
    _hovered = true;
    // Hover is recorded even while the widget is not enabled, so the refresh on enabling can show
    // it.
    if (IsEnabled()) {
        RefreshVisual();
    }
}

void PressControl::OnHoverOut() {
    _hovered = false;
    // With the type cleared, a click-up that arrives later matches nothing and returns false.
    _pressType = PressType::None;
    RefreshVisual();
}

void PressControl::OnClickDown(UIElement&, RoutedEventArgs& args) {
    args.Handled = Press(PressType::Primary);
}

void PressControl::OnClickUp(UIElement&, RoutedEventArgs& args) {
    args.Handled = Release(PressType::Primary);
}

void PressControl::OnContextClickDown(UIElement&, RoutedEventArgs& args) {
    args.Handled = ContextClickAllowed && Press(PressType::Context);
}

void PressControl::OnContextClickUp(UIElement&, RoutedEventArgs& args) {
    args.Handled = Release(PressType::Context);
}

bool PressControl::Press(PressType type) {
    if (!CanBePressed()) {
        return false;
    }
    _pressType = type;
    RefreshVisual();
    OnPressBegan(type);
    return true;
}

bool PressControl::Release(PressType type) {
    if (type != _pressType) {
        return false;
    }
    // Cleared before the refresh and the callback, so both see the press as over.
    _pressType = PressType::None;
    RefreshVisual();
    // The widget may have been disabled since the press began; the release then still counts as
    // handled, but completes nothing.
    if (CanBePressed()) {
        OnPressCompleted(type);
    }
    return true;
}

}  // namespace plonx
