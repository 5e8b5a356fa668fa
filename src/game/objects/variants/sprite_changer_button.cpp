/*
 * Paints a swatch from a look, and hands that look to the subscribers when the swatch is clicked.
 */
#include "game/objects/variants/sprite_changer_button.h"

namespace plonx {

void PaintSwatch(UiImage& image, const ObjectImagesData& look) {
    image.Color = look.ButtonColor;
    // Null takes away the picture of an earlier look when the same image is painted again.
    image.OverrideSprite = look.UseSprite ? look.ButtonSprite : nullptr;
}

void SpriteChangerButton::Init(const ObjectImagesData& imagesData) {
    _objectImagesData = imagesData;
    PaintSwatch(*_image, imagesData);
}

void SpriteChangerButton::Awake() {
    _button->OnClick.Subscribe(this, [this] { SpriteChangerButtonCLicked.Fire(*this, _objectImagesData); });
}

}  // namespace plonx
