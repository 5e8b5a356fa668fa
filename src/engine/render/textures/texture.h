#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class PixelFormat {
    /// Four bytes to a pixel, with straight (not premultiplied) alpha.
    Rgba,
    /// One byte to a pixel, drawn as white of that opacity. For glyphs and masks.
    Alpha,
};

enum class TextureFilter { Point, Smooth, Mipmapped };
enum class TextureWrap { Clamp, RepeatX, Repeat };

struct TextureSettings {
    PixelFormat Format = PixelFormat::Rgba;
    TextureFilter Filter = TextureFilter::Smooth;
    TextureWrap Wrap = TextureWrap::Clamp;
};

/// A block of whole pixels, counted from the bottom left.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    Rect ToRect() const;
    bool operator==(const PixelRect&) const = default;
};

/// Pixels that code can read and write, in rows from the bottom. They reach the graphics device only
/// when something that uses them is submitted.
class Texture final : public std::enable_shared_from_this<Texture> {
    struct Key {};

public:
    /// The longest side that every supported device can draw.
    static constexpr int MaxSide = 4096;
    /// Patches begin and end on multiples of this, which gives a patched texture two mip levels.
    static constexpr int PatchAlignment = 4;

    /// A part of a deferred texture, whose pixels are made when it is first drawn, on any thread.
    struct Patch {
        int X = 0;
        int Y = 0;
        std::function<TexturePtr()> Paint;
    };

    /// A transparent texture. Throws `std::invalid_argument` when a side is less than 1.
    static TexturePtr Create(int width, int height, TextureSettings settings = {});
    /// A texture that keeps no pixels in memory and cannot be read: it is filled by `AddPatch`.
    static TexturePtr CreateDeferred(int width, int height, TextureSettings settings = {});

    Texture(Key, int width, int height, TextureSettings settings);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    const TextureSettings& Settings() const { return _settings; }
    /// A block of pixels in texture coordinates, which run from 0 to 1.
    Rect UvOf(const PixelRect& area) const;

    /// Transparent black outside the texture.
    Color32 Pixel(int x, int y) const;
    /// Does nothing outside the texture. An `Alpha` texture keeps only the alpha.
    void SetPixel(int x, int y, Color32 color);
    void Fill(Color32 color);
    /// Overwrites the pixels under `source` placed with its bottom left corner at (x, y).
    void Paste(const Texture& source, int x, int y);
    /// The raw rows: four bytes to a pixel, or one for an `Alpha` texture.
    std::span<std::uint8_t> Bytes() { return _bytes; }
    std::span<const std::uint8_t> Bytes() const { return _bytes; }
    /// Makes what was written since the texture was last drawn visible. It is cheap.
    void Apply() { ++_revision; }
    std::uint32_t Revision() const { return _revision; }

    TexturePtr Clone() const;
    /// A copy stretched to another size, each pixel being the average of those that it covers.
    TexturePtr Resized(int width, int height) const;

    void AddPatch(Patch patch) { _patches.push_back(std::move(patch)); }
    std::span<const Patch> Patches() const { return _patches; }
    bool IsDeferred() const { return _bytes.empty(); }

private:
    bool Contains(int x, int y) const;
    std::size_t Offset(int x, int y) const;

    int _width;
    int _height;
    TextureSettings _settings;
    std::vector<std::uint8_t> _bytes;
    std::vector<Patch> _patches;
    std::uint32_t _revision = 0;
};

}  // namespace engine
