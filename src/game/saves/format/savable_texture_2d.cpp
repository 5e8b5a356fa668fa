#include "game/saves/format/savable_texture_2d.h"

#include <algorithm>

#include "engine/render/textures/image_codec.h"
#include "engine/storage/base64.h"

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
    if (saved.IsReading() || !Texture) {
        saved.Base64("_previewImageBytes", _previewImageBytes);
        return;
    }
    // Encoding the picture costs more than taking down all the rest of a save, and needs nothing but its pixels: a
    // copy of them, since the texture is the caller's.
    saved.StringLater("_previewImageBytes", [pixels = std::shared_ptr<const engine::Texture>(Texture->Clone())] {
        return EncodeBase64(EncodePng(*pixels));
    });
}

void SavableTexture2D::BeforeWrite() {
    if (Texture) {
        _textureWidth = Texture->Width();
        _textureHeight = Texture->Height();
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
