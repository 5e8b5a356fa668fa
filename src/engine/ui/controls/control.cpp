/*
 * Keeps the pressed and selected state that controls share, and writes the selection's colours
 * straight into the target graphics.
 */
#include "engine/ui/controls/control.h"

#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

bool Control::IsUsable() const {
    return IsActiveAndEnabled() && Interactable && FadeGroup::AllowsInteraction(GetNode());
}

void Control::SetSelected(bool selected) {
    if (selected != _selected) {
        _selected = selected;
        ApplyTints();
    }
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    if (IsUsable()) {
        // Counted, so with two fingers down it stays pressed until both are up.
        ++_fingers;
    }
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    // The finger may have gone down while the control was unusable, or been forgotten in
    // `OnDisable`.
    _fingers = std::max(0, _fingers - 1);
}

void Control::OnEnable() {
    if (_selected) {
        ApplyTints();
    }
}

void Control::OnDisable() {
    _fingers = 0;
}

void Control::ApplyTints() {
    for (const SelectionTint& tint : SelectionTints) {
        if (tint.Target) {
            tint.Target->Color = _selected ? tint.Selected : tint.Normal;
        }
    }
}

}  // namespace engine
