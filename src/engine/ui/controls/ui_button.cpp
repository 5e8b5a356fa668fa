/*
 * Passes a click on to `OnClick` only while the button is usable.
 */
#include "engine/ui/controls/ui_button.h"

namespace engine {

void UiButton::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsUsable()) {
        OnClick.Fire();
    }
}

}  // namespace engine
