/*
 * Copies pictures between SDL surfaces and textures, first bringing the input to four-byte RGBA if
 * needed and then turning its rows over, since SDL counts them from the top and textures from the
 * bottom.
 */
#include "engine/render/textures/surface.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>

namespace engine {

namespace {

constexpr int BytesPerPixel = 4;

// Steps by the pitch, as SDL may pad its rows: in a surface 3 high, row 0 starts 2 pitches in.
std::uint8_t* RowFromBottom(const SDL_Surface& surface, int row) {
    return static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t{surface.h - 1 - row} * surface.pitch;
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

TexturePtr ToTexture(const Surface& surface) {
    if (!surface || surface->w < 1 || surface->h < 1) {
        return nullptr;
    }
    // The second pass finds the right format and goes on; a failed conversion arrives there as a
    // null surface and gives a null texture.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        return ToTexture(Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0)));
    }
    TexturePtr texture = Texture::Create(surface->w, surface->h);
    std::uint8_t* target = texture->Bytes().data();
    for (int row = 0; row < surface->h; ++row) {
        target = std::copy_n(RowFromBottom(*surface, row), surface->w * BytesPerPixel, target);
    }
    return texture;
}

Surface ToSurface(const Texture& texture) {
    const int width = texture.Width();
    const int height = texture.Height();
    // Pasting turns an alpha texture into white of that opacity; a deferred one has nothing to
    // paste and comes out transparent.
    if (texture.Settings().Format != PixelFormat::Rgba || texture.IsDeferred()) {
        const TexturePtr rgba = Texture::Create(width, height);
        rgba->Paste(texture, 0, 0);
        return ToSurface(*rgba);
    }
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, BytesPerPixel * 8, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        throw std::runtime_error(SDL_GetError());
    }
    const std::ptrdiff_t rowSize = std::ptrdiff_t{width} * BytesPerPixel;
    for (int row = 0; row < height; ++row) {
        std::copy_n(texture.Bytes().data() + row * rowSize, rowSize, RowFromBottom(*surface, row));
    }
    return surface;
}

}  // namespace engine
