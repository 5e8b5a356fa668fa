#pragma once

#include <vector>

#include "engine/render/textures/sprite.h"
#include "engine/storage/record.h"
#include "game/common/prelude.h"

namespace plonx {

/// A picture in a save, stored as a PNG. Copies share the texture; a Clone has its own.
class SavableTexture2D {
public:
    /// Files come from anywhere, so a picture with a longer side is not decoded.
    static constexpr int MaxSide = 2048;

    /// Encoded anew whenever the record is written. Null in a record that has no picture.
    TexturePtr Texture;

    SavableTexture2D() = default;
    explicit SavableTexture2D(TexturePtr texture) : Texture(std::move(texture)) {}
    /// Decodes the PNG, whose own size wins. If it cannot be decoded the picture is blank, of the given size.
    SavableTexture2D(int width, int height, std::vector<std::uint8_t> pngBytes);

    /// The whole picture with its pivot in the centre, or null.
    SpritePtr GetSprite() const;
    SavableTexture2D Clone() const;

    void Members(Archive& saved);
    void BeforeWrite();
    void AfterRead();

private:
    int _textureWidth = 0;
    int _textureHeight = 0;
    std::vector<std::uint8_t> _previewImageBytes;
};

}  // namespace plonx
