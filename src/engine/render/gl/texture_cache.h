#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/gl/gl_object.h"
#include "engine/render/textures/texture.h"

namespace engine {

/// Gives the bound texture its filter, wrap and channels.
void ConfigureBoundTexture(const TextureSettings& settings);

/// The device's copies of textures, premultiplied, each kept for as long as its texture lives.
class TextureCache {
public:
    /// Frees the copies of textures that have gone. Call it before each submission.
    void Sweep();
    /// Binds the texture to a unit, first uploading whatever the device lacks of it.
    void Bind(const Texture& texture, int unit);

private:
    struct Copy {
        Copy();

        GlObject Object;
        std::weak_ptr<const Texture> Source;
        std::uint32_t Revision = 0;
        std::size_t PatchCount = 0;
    };

    static void UploadPatches(const Texture& texture, Copy& copy);

    std::unordered_map<const Texture*, Copy> _copies;
};

}  // namespace engine
