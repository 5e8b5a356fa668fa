#pragma once

#include "game/input_ui/widgets/ui_element.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

/// A row of the joystick window's list of animations.
class JoysticEquipViewItem final : public UIElement {
public:
    Ref<UiImage> _image;
    Ref<UiText> _label;

private:
    void OnDataContextChanged() override;
};

}  // namespace plonx
