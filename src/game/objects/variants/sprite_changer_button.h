#pragma once

#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/objects/variants/object_images_data.h"

namespace plonx {

/// Makes an image a look's swatch: its colour, and its picture if it has one.
void PaintSwatch(UiImage& image, const ObjectImagesData& look);

/// The swatch of one look.
class SpriteChangerButton final : public Component {
public:
    Ref<UiButton> _button;
    Ref<UiImage> _image;

    Event<SpriteChangerButton&, const ObjectImagesData&> SpriteChangerButtonCLicked;

    void Init(const ObjectImagesData& imagesData);

private:
    void Awake() override;

    ObjectImagesData _objectImagesData;
};

}  // namespace plonx
