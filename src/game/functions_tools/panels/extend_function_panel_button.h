#pragma once

#include <functional>

#include "game/input_ui/sizing/rem_reference_size.h"
#include "game/objects/geometry/enum_direction.h"

namespace engine {
class UiButton;
}

namespace plonx {

class InteractableObjectCanvas;

/// A button on the edge of an object's rectangle, or in its middle. It is authored pointing right.
class ExtendFunctionPanelButton final : public Component {
public:
    Ref<UiButton> _button;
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

private:
    void Awake() override;

    Ref<InteractableObjectCanvas> _objectCanvas;
    EnumDirection _buttonDirection = EnumDirection::None;
};

}  // namespace plonx
