/*
 * Builds sprites from vector pictures or from areas of textures, and answers for their shape and
 * their pixels. The factories set the pixel size and the source, then call Configure, which
 * derives the bounds; Outline and Hull take contours in pixels and pass them through ToLocal into
 * world units. Loaded sprites and the built-in shapes are shared through a SpriteLibrary held by
 * PerRun.
 */
#include "engine/render/textures/sprite.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/per_run.h"
#include "engine/render/textures/contour.h"
#include "engine/render/textures/sprite_atlas.h"
#include "engine/render/textures/vector_picture.h"

namespace engine {

namespace {

// The shapes below are 64 pixels wide, which makes them one unit across.
constexpr SpriteSettings ShapeSettings{.PixelsPerUnit = 64};

constexpr const char* DiscSvg = R"(<svg width="64" height="64"><circle cx="32" cy="32" r="32" fill="#fff"/></svg>)";

constexpr const char* GlowSvg = R"svg(<svg width="64" height="64">
<defs><radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="32">
<stop offset="0" stop-color="#fff"/><stop offset="0.3" stop-color="#fff" stop-opacity="0.7"/>
<stop offset="0.65" stop-color="#fff" stop-opacity="0.2"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
</radialGradient></defs><circle cx="32" cy="32" r="32" fill="url(#fade)"/></svg>)svg";

SpritePtr MakeWhite() {
    TexturePtr texture = Texture::Create(1, 1);
    texture->Fill({255, 255, 255, 255});
    return Sprite::FromTexture(std::move(texture), {.PixelsPerUnit = 1});
}

// One name can have several entries, one for each different settings. The initialisers here must
// not call Load, White, Disc or Glow, which would ask for the library while it is still being
// built.
struct SpriteLibrary {
    std::multimap<std::string, SpritePtr, std::less<>> Loaded;
    SpritePtr White = MakeWhite();
    SpritePtr Disc = Sprite::FromSvg(DiscSvg, ShapeSettings);
    SpritePtr Glow = Sprite::FromSvg(GlowSvg, ShapeSettings);
};

Contour Corners(Vec2 size) {
    return {{0, 0}, {size.x, 0}, size, {0, size.y}};
}

}  // namespace

SpritePtr Sprite::Load(std::string_view name, const SpriteSettings& settings) {
    auto& loaded = PerRun<SpriteLibrary>().Loaded;
    for (auto [entry, end] = loaded.equal_range(name); entry != end; ++entry) {
        if (entry->second->_settings == settings) {
            return entry->second;
        }
    }
    auto picture = VectorPicture::Find(name);
    if (!picture) {
        throw std::runtime_error(fmt::format("The picture art/{}.svg is missing", name));
    }
    auto sprite = FromPicture(std::move(picture), settings);
    // Set while the sprite is not yet const; With uses the name to come back to the shared
    // entries.
    sprite->_name = name;
    loaded.emplace(name, sprite);
    return sprite;
}

bool Sprite::Exists(std::string_view name) {
    return VectorPicture::Find(name) != nullptr;
}

SpritePtr Sprite::FromSvg(std::string svg, const SpriteSettings& settings) {
    return FromPicture(std::make_shared<VectorPicture>(std::move(svg)), settings);
}

SpritePtr Sprite::FromTexture(TexturePtr texture, const SpriteSettings& settings) {
    // The area is worked out before the texture is moved from. A null texture goes on to the other
    // overload, which returns null.
    const PixelRect whole = texture ? PixelRect{0, 0, texture->Width(), texture->Height()} : PixelRect{};
    return FromTexture(std::move(texture), whole, settings);
}

SpritePtr Sprite::FromTexture(TexturePtr texture, PixelRect area, const SpriteSettings& settings) {
    if (!texture) {
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(Key{});
    sprite->_texture = std::move(texture);
    sprite->_area = area;
    sprite->_pixelSize = area.ToRect().Size();
    sprite->Configure(settings);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPicture(std::shared_ptr<const VectorPicture> picture,
                                            const SpriteSettings& settings) {
    auto sprite = std::make_shared<Sprite>(Key{});
    // The size is read before the move, and Configure comes last because the bounds depend on it.
    sprite->_pixelSize = picture->Size();
    sprite->_picture = std::move(picture);
    sprite->Configure(settings);
    return sprite;
}

SpritePtr Sprite::White() {
    return PerRun<SpriteLibrary>().White;
}

SpritePtr Sprite::Disc() {
    return PerRun<SpriteLibrary>().Disc;
}

SpritePtr Sprite::Glow() {
    return PerRun<SpriteLibrary>().Glow;
}

SpritePtr Sprite::With(const SpriteSettings& settings) const {
    // A loaded sprite goes back through Load, so equal settings still give one shared sprite. One
    // without a name is copied, and the copy shares its picture or texture.
    if (!_name.empty()) {
        return Load(_name, settings);
    }
    auto sprite = std::make_shared<Sprite>(*this);
    sprite->Configure(settings);
    return sprite;
}

SpritePtr Sprite::WithPivot(Vec2 pivot) const {
    SpriteSettings settings = _settings;
    settings.Pivot = pivot;
    return With(settings);
}

TexturePtr Sprite::Rasterize(int width, int height) const {
    if (_picture) {
        return _picture->Rasterize(width, height);
    }
    const TexturePtr cut = Texture::Create(_area.Width, _area.Height);
    // The negative offset brings the area's corner to 0, 0: with an area at X 16, source column 16
    // lands in column 0.
    cut->Paste(*_texture, -_area.X, -_area.Y);
    return cut->Resized(width, height);
}

std::vector<Vec2> Sprite::Outline(float tolerance) const {
    const std::vector<Contour> contours = Contours();
    // The first contour is the largest. The tolerance turns from units into pixels: 0.008 at 400
    // pixels per unit is 3.2.
    return ToLocal(contours.empty() ? Contour{} : SimplifyContour(contours.front(), tolerance * PixelsPerUnit()));
}

std::vector<Vec2> Sprite::Hull(int maxPoints) const {
    std::vector<Vec2> points;
    // All patches go into one set of points, so the hull also spans parts that do not touch.
    for (const Contour& contour : Contours()) {
        points.insert(points.end(), contour.begin(), contour.end());
    }
    return ToLocal(ConvexHull(std::move(points), static_cast<std::size_t>(maxPoints)));
}

SpriteImage Sprite::Image(float magnification) const {
    if (_picture) {
        // The atlas place is mutable so that this const call can hand it to the atlas.
        return SpriteAtlas::Get().Image(_picture, _settings.Wrap, magnification, _atlasPlace);
    }
    return {.Texture = _texture.get(), .Uv = _texture->UvOf(_area)};
}

SpriteImage Sprite::RepeatingImage(float magnification, TextureWrap wrap) const {
    // An unset wrap counts as Clamp, and only then does the caller's wrap apply. Sprites cut from
    // a texture ignore it and give their plain image.
    const bool repeats = _settings.Wrap.value_or(TextureWrap::Clamp) != TextureWrap::Clamp;
    return _picture && !repeats ? SpriteAtlas::Get().Image(_picture, wrap, magnification, _atlasPlace)
                                : Image(magnification);
}

void Sprite::Configure(const SpriteSettings& settings) {
    _settings = settings;
    // A picture of 800 by 400 pixels at 400 per unit with a centred pivot reaches from -1, -0.5 to
    // 1, 0.5.
    _bounds = Rect{-Pivot() * Size(), (Vec2{1, 1} - Pivot()) * Size()};
}

std::vector<Contour> Sprite::Contours() const {
    // A texture's area is traced at its own size, so the points are in the same pixels as
    // _pixelSize.
    return _picture ? _picture->Contours() : TraceContours(*Rasterize(_area.Width, _area.Height));
}

std::vector<Vec2> Sprite::ToLocal(std::vector<Vec2> pixels) const {
    // Fewer than three points make no polygon, so the whole picture's rectangle stands in, as when
    // nothing is opaque.
    if (pixels.size() < 3) {
        pixels = Corners(_pixelSize);
    }
    for (Vec2& point : pixels) {
        // Pixel 0, 0 falls on the lower left of the bounds. With a left edge of -1 and 400 pixels
        // per unit, x 200 becomes -0.5.
        point = _bounds.Min + point / PixelsPerUnit();
    }
    return pixels;
}

}  // namespace engine
