#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/ui/pointer/pointer_event.h"
#include "engine/ui/pointer/pressable.h"
#include "engine/ui/ui_part.h"

namespace engine {

class Graphic;

/// The colours of one graphic of a control.
struct SelectionTint {
    Ref<Graphic> Target;
    Color Normal;
    Color Selected;
};

/// What the toolkit's controls share. With everything below it, a control is drawn lighter and smaller while it
/// is pressed and faded while it is not interactable; the graphics' own colours are left alone.
class Control : public UiPart, public PointerHandler, public Pressable {
public:
    bool Interactable = true;
    /// The size at which it is drawn while pressed.
    float PressedScale = 1;
    /// Applied when the selected state changes, and when it is enabled while selected.
    std::vector<SelectionTint> SelectionTints;

    /// Whether it is enabled and interactable, and every group above it is too.
    bool IsUsable() const;
    /// Whether a finger that pressed it is still down.
    bool IsPressed() const { return _fingers > 0; }

    bool IsSelected() const { return _selected; }
    void SetSelected(bool selected);

    bool CanBePressed() const override { return IsUsable(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    /// A class that overrides one of these calls it too.
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyTints();

    int _fingers = 0;
    bool _selected = false;
};

}  // namespace engine
