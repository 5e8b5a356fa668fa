#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/textures/texture.h"

namespace engine {

/// The bytes of a PNG file that holds the texture.
std::vector<std::uint8_t> EncodePng(const Texture& texture);

/// Reads a PNG or JPEG file from memory. Gives null for anything else, for a damaged file, and for a
/// picture with a side longer than `maxSide`, which is refused before any of it is decoded.
TexturePtr DecodeImage(std::span<const std::uint8_t> file, int maxSide = Texture::MaxSide);

}  // namespace engine
