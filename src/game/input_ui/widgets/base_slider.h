#pragma once

#include "engine/ui/controls/ui_slider.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/input_ui/widgets/pointer_area.h"

namespace plonx {

/// The parts of a slider with a number and an on/off icon. What they do is up to the class derived from it.
class BaseSlider : public ContentControl {
public:
    Ref<UiText> NumberSlider;
    Ref<UiImage> IconState;
    SpritePtr EnableIcon;
    SpritePtr DisableIcon;
    Ref<UiSlider> Slider;
};

}  // namespace plonx
