#include "game/saves/format/savable_texture_2d.h"

#include <algorithm>

#include "engine/render/textures/image_codec.h"

namespace plonx {

SavableTexture2D::SavableTexture2D(int width, int height, std::vector<std::uint8_t> pngBytes)
    : _textureWidth(width), _textureHeight(height), _previewImageBytes(std::move(pngBytes)) {
    AfterRead();
}

SpritePtr SavableTexture2D::GetSprite() const {
    return Texture ? Sprite::FromTexture(Texture) : nullptr;
}

SavableTexture2D SavableTexture2D::Clone() const {
    return SavableTexture2D(Texture ? Texture->Clone() : nullptr);
}

void SavableTexture2D::Members(Archive& saved) {
    saved("_textureWidth", _textureWidth);
    saved("_textureHeight", _textureHeight);
    saved.Base64("_previewImageBytes", _previewImageBytes);
}

void SavableTexture2D::BeforeWrite() {
    if (Texture) {
        _textureWidth = Texture->Width();
        _textureHeight = Texture->Height();
        _previewImageBytes = EncodePng(*Texture);
    }
}

void SavableTexture2D::AfterRead() {
    Texture = DecodeImage(_previewImageBytes, MaxSide);
    if (!Texture) {
        Texture =
            engine::Texture::Create(std::clamp(_textureWidth, 1, MaxSide), std::clamp(_textureHeight, 1, MaxSide));
    }
    _previewImageBytes = std::vector<std::uint8_t>();
}

}  // namespace plonx
