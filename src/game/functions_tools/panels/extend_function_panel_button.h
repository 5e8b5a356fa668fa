#pragma once

#include <functional>

#include "game/input_ui/sizing/rem_reference_size.h"
#include "game/objects/geometry/enum_direction.h"

namespace engine {
class UiButton;
}

namespace plonx {

class InteractableObjectCanvas;
class ReachableArea;

/// A button on the edge of an object's rectangle, or in its middle. It is authored pointing right.
class ExtendFunctionPanelButton final : public Component {
public:
    Ref<UiButton> _button;
    /// What the player sees of it, which is kept clear of the HUD and of the other buttons.
    Ref<UiRect> Face;
    /// How its size is bound to that of the object's rectangle.
    ReferenceSizeDimension referenceSizeDimension = ReferenceSizeDimension::None;
    ReferenceSizeConstraint referenceSizeConstraint = ReferenceSizeConstraint::None;
    float referenceSizeMult = 1;

    /// May be empty.
    std::function<void()> OnClick;

    void Setup(InteractableObjectCanvas& objectCanvas, const Node& target, EnumDirection direction,
               std::function<void()> onClick);
    void ChangeEnabledState(bool enabledState) const { GetNode().SetActive(enabledState); }

    /// Follows the rectangle. Call it after `Setup`, whenever that has been fitted.
    void Place() const;
    /// Moves it, as little as it takes, to where a finger reaches it, and keeps the buttons moved later clear of it.
    void KeepReachable(ReachableArea& area) const;
    /// Where a finger reaches it, on the screen.
    Rect FaceBounds() const;

private:
    void Awake() override;

    Ref<InteractableObjectCanvas> _objectCanvas;
    EnumDirection _buttonDirection = EnumDirection::None;
};

}  // namespace plonx
