#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/textures/texture.h"

namespace engine {

class Sprite;
class SpriteAtlas;
class VectorPicture;
using SpritePtr = std::shared_ptr<const Sprite>;

/// The widths, in the picture's pixels, of the edges that keep their size when a sprite is nine-sliced.
struct SpriteBorder {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    static constexpr SpriteBorder All(float width) { return {width, width, width, width}; }
    bool operator==(const SpriteBorder&) const = default;
};

struct SpriteSettings {
    /// The point that lies on the node, as a fraction of the size from the bottom left.
    Vec2 Pivot{0.5f, 0.5f};
    float PixelsPerUnit = 400;
    SpriteBorder Border;
    /// Set for backgrounds and for tiles that are laid side by side. The picture then has a texture of its own with
    /// this wrap and hard edges, so that neighbours meet without a seam.
    std::optional<TextureWrap> Wrap;

    bool operator==(const SpriteSettings&) const = default;
};

/// Where a sprite's pixels are for the current frame. Do not keep it: atlases are rebuilt when full.
struct SpriteImage {
    const engine::Texture* Texture = nullptr;
    Rect Uv;
    /// How far the transparent surround that smooths the edges reaches, in the picture's pixels.
    float Margin = 0;
};

/// Where the atlas keeps a picture's images, which a sprite remembers so that drawing it does not search for them
/// again until the atlas is cleared.
class AtlasPlace {
    friend SpriteAtlas;
    void* _entry = nullptr;
    std::uint64_t _era = 0;
};

/// A picture with a size in the world and a pivot. It never changes. Loading one reads only its size: vector
/// art is rasterised when it is drawn, at the sharpness that the view needs.
class Sprite final {
    struct Key {};

public:
    /// The art in `assets/art/<name>.svg`. The same name and settings give the same sprite. Throws
    /// `std::runtime_error`, naming the file, when it is missing or has no size.
    static SpritePtr Load(std::string_view name, const SpriteSettings& settings = {});
    static bool Exists(std::string_view name);
    /// Vector art from SVG text, for pictures that code makes.
    static SpritePtr FromSvg(std::string svg, const SpriteSettings& settings = {});
    /// Null for a null texture.
    static SpritePtr FromTexture(TexturePtr texture, const SpriteSettings& settings = {});
    static SpritePtr FromTexture(TexturePtr texture, PixelRect area, const SpriteSettings& settings = {});
    /// A white square of one unit with hard edges.
    static SpritePtr White();
    /// A white disc one unit across.
    static SpritePtr Disc();
    /// A white spot one unit across that fades towards its rim.
    static SpritePtr Glow();

    explicit Sprite(Key) {}

    /// The same picture with other settings.
    SpritePtr With(const SpriteSettings& settings) const;
    SpritePtr WithPivot(Vec2 pivot) const;

    /// The name that it was loaded by; empty when code made it.
    const std::string& Name() const { return _name; }
    const SpriteSettings& Settings() const { return _settings; }
    Vec2 Pivot() const { return _settings.Pivot; }
    float PixelsPerUnit() const { return _settings.PixelsPerUnit; }
    const SpriteBorder& Border() const { return _settings.Border; }
    Vec2 PixelSize() const { return _pixelSize; }
    /// In world units.
    Vec2 Size() const { return _pixelSize / _settings.PixelsPerUnit; }
    /// In world units around the pivot.
    const Rect& Bounds() const { return _bounds; }
    /// The texture that it was cut from; null for vector art.
    const TexturePtr& SourceTexture() const { return _texture; }

    /// The picture's pixels at any size, in a new texture.
    TexturePtr Rasterize(int width, int height) const;
    /// The edge of the largest opaque patch, anticlockwise, in world units around the pivot. It may be concave,
    /// strays from the picture by about `tolerance` units, and is the bounds when nothing is opaque.
    std::vector<Vec2> Outline(float tolerance = 0.008f) const;
    /// A convex polygon that fits everything opaque, anticlockwise, with at most `maxPoints` corners.
    std::vector<Vec2> Hull(int maxPoints = 8) const;

    /// Pixels sharp enough to draw with, when one pixel of the picture covers `magnification` on screen.
    SpriteImage Image(float magnification) const;
    /// As `Image`, in a texture that repeats: by the sprite's own wrap if that does, and otherwise by this one.
    SpriteImage RepeatingImage(float magnification, TextureWrap wrap) const;

private:
    static std::shared_ptr<Sprite> FromPicture(std::shared_ptr<const VectorPicture> picture,
                                               const SpriteSettings& settings);
    void Configure(const SpriteSettings& settings);
    std::vector<std::vector<Vec2>> Contours() const;
    std::vector<Vec2> ToLocal(std::vector<Vec2> pixels) const;

    std::string _name;
    SpriteSettings _settings;
    Vec2 _pixelSize;
    Rect _bounds;
    std::shared_ptr<const VectorPicture> _picture;
    TexturePtr _texture;
    PixelRect _area;
    /// Set by drawing. A picture has one entry for all of its wraps.
    mutable AtlasPlace _atlasPlace;
};

}  // namespace engine
