/*
 * Keeps pixels in one block of bytes, without gaps between rows, and reads, writes, pastes and
 * resizes them. An empty block is what marks a texture as deferred: `Contains` then refuses every
 * coordinate, so reads give transparent black and writes do nothing. `Offset` turns coordinates
 * into byte positions without checking them, so its callers clip or test first. Resizing averages
 * the source under each target pixel, by way of `Footprint` and `Average`.
 */
#include "engine/render/textures/texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

std::size_t BytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Rgba ? 4 : 1;
}

// Rounds to nearest by adding a half and cutting off. The value must not be negative, as only the
// top is capped.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::min(value + 0.5f, 255.0f));
}

/// The stretch of source pixels that one pixel of a resized picture covers along an axis.
struct Footprint {
    float From = 0;
    float To = 0;

    /// It is never narrower than a pixel, which makes enlarging interpolate.
    Footprint(int index, int count, int sourceCount) {
        // Shrinking 10 pixels to 4 gives a step of 2.5, so index 1 covers 2.5 to 5: half of pixel
        // 2 and all of 3 and 4. Enlarging 2 to 4, index 1 covers 0.25 to 1.25, a blend of three
        // parts to one.
        const float step = static_cast<float>(sourceCount) / static_cast<float>(count);
        const float middle = (static_cast<float>(index) + 0.5f) * step;
        const float reach = std::max(step, 1.0f) / 2;
        From = std::max(middle - reach, 0.0f);
        To = std::min(middle + reach, static_cast<float>(sourceCount));
    }

    int First() const { return static_cast<int>(From); }
    int End() const { return static_cast<int>(std::ceil(To)); }
    float Weight(int pixel) const {
        return std::min(To, static_cast<float>(pixel + 1)) - std::max(From, static_cast<float>(pixel));
    }
};

// Colours are weighted by their alpha, or transparent pixels would darken the edges.
Color32 Average(const Texture& source, const Footprint& columns, const Footprint& rows) {
    std::array<float, 3> color{};
    float alpha = 0;
    for (int y = rows.First(); y < rows.End(); ++y) {
        for (int x = columns.First(); x < columns.End(); ++x) {
            const auto [r, g, b, a] = source.Pixel(x, y);
            const float weight = rows.Weight(y) * columns.Weight(x) * a;
            color = {color[0] + r * weight, color[1] + g * weight, color[2] + b * weight};
            alpha += weight;
        }
    }
    if (alpha <= 0) {
        return {0, 0, 0, 0};
    }
    // Colours are divided by the summed alpha, but alpha by the area: an opaque red pixel beside a
    // transparent one averages to full red with alpha 128.
    const float area = (columns.To - columns.From) * (rows.To - rows.From);
    return {ToByte(color[0] / alpha), ToByte(color[1] / alpha), ToByte(color[2] / alpha), ToByte(alpha / area)};
}

}  // namespace

Rect PixelRect::ToRect() const {
    return Rect{Vec2(X, Y), Vec2(X + Width, Y + Height)};
}

TexturePtr Texture::Create(int width, int height, TextureSettings settings) {
    TexturePtr texture = CreateDeferred(width, height, settings);
    // The offset of the row past the last is the size of the whole block, and resizing fills it
    // with zeros, which is transparent.
    texture->_bytes.resize(texture->Offset(0, height));
    return texture;
}

TexturePtr Texture::CreateDeferred(int width, int height, TextureSettings settings) {
    // Without this check `Create` could end up with no bytes and pass for a deferred texture.
    if (width < 1 || height < 1) {
        throw std::invalid_argument("A texture must be at least one pixel wide and high");
    }
    return std::make_shared<Texture>(Key{}, width, height, settings);
}

Texture::Texture(Key, int width, int height, TextureSettings settings)
    : _width(width), _height(height), _settings(settings) {}

Rect Texture::UvOf(const PixelRect& area) const {
    const Rect pixels = area.ToRect();
    return Rect{pixels.Min / Size(), pixels.Max / Size()};
}

Color32 Texture::Pixel(int x, int y) const {
    if (!Contains(x, y)) {
        return {0, 0, 0, 0};
    }
    const std::uint8_t* pixel = &_bytes[Offset(x, y)];
    if (_settings.Format == PixelFormat::Alpha) {
        return {255, 255, 255, pixel[0]};
    }
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (!Contains(x, y)) {
        return;
    }
    const auto [r, g, b, a] = color;
    std::uint8_t* pixel = &_bytes[Offset(x, y)];
    if (_settings.Format == PixelFormat::Alpha) {
        *pixel = a;
        return;
    }
    std::ranges::copy(std::array{r, g, b, a}, pixel);
}

void Texture::Fill(Color32 color) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            SetPixel(x, y, color);
        }
    }
}

void Texture::Paste(const Texture& source, int x, int y) {
    // Clips the source to this texture: one 5 wide placed at x = -2 can cover columns 0 to 2, read
    // from its own column 2 on.
    const int left = std::max(x, 0);
    const int right = std::min(x + source._width, _width);
    if (left >= right || IsDeferred() || source.IsDeferred()) {
        return;
    }
    for (int row = std::max(y, 0); row < std::min(y + source._height, _height); ++row) {
        // Rows of the same format are copied as bytes. Otherwise each pixel is converted: going to
        // `Alpha` drops the colour, and coming from it gives white.
        if (source._settings.Format == _settings.Format) {
            std::copy_n(&source._bytes[source.Offset(left - x, row - y)], Offset(right - left, 0),
                        &_bytes[Offset(left, row)]);
            continue;
        }
        for (int column = left; column < right; ++column) {
            SetPixel(column, row, source.Pixel(column - x, row - y));
        }
    }
}

TexturePtr Texture::Clone() const {
    // Patches are copied along with the bytes, so the clone of a deferred texture keeps its paint
    // functions.
    return std::make_shared<Texture>(*this);
}

TexturePtr Texture::Resized(int width, int height) const {
    if (width == _width && height == _height) {
        return Clone();
    }
    // The new texture has pixels but no patches, so a deferred source gives a transparent one.
    TexturePtr resized = Create(width, height, _settings);
    for (int y = 0; y < height; ++y) {
        const Footprint rows(y, height, _height);
        for (int x = 0; x < width; ++x) {
            resized->SetPixel(x, y, Average(*this, Footprint(x, width, _width), rows));
        }
    }
    return resized;
}

bool Texture::Contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < _width && y < _height && !IsDeferred();
}

std::size_t Texture::Offset(int x, int y) const {
    const auto pixels = static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    return pixels * BytesPerPixel(_settings.Format);
}

}  // namespace engine
