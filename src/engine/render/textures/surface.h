#pragma once

#include <memory>

#include "engine/render/textures/texture.h"

struct SDL_Surface;

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

/// A picture as SDL holds it, in rows from the top.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Null for a null or empty surface.
TexturePtr ToTexture(const Surface& surface);
Surface ToSurface(const Texture& texture);

}  // namespace engine
