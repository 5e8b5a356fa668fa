/*
 * Each override passes the pointer event to UiButton and then fires an event without arguments, so
 * listeners learn what happened but not where. Without the base call the toolkit's own reaction
 * would be lost.
 */
#include "game/input_ui/controls/custom_button.h"

namespace plonx {

void CustomButton::OnPointerDown(const PointerEvent& event) {
    UiButton::OnPointerDown(event);
    OnPointerDownAction.Fire();
}

void CustomButton::OnPointerUp(const PointerEvent& event) {
    UiButton::OnPointerUp(event);
    OnPointerUpAction.Fire();
}

void CustomButton::OnPointerEnter(const PointerEvent& event) {
    UiButton::OnPointerEnter(event);
    OnPointerEnterAction.Fire();
}

void CustomButton::OnPointerExit(const PointerEvent& event) {
    UiButton::OnPointerExit(event);
    OnPointerExitAction.Fire();
}

void CustomButton::OnPointerClick(const PointerEvent& event) {
    UiButton::OnPointerClick(event);
    OnPointerClickAction.Fire();
}

}  // namespace plonx
