#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/gl/gl_object.h"
#include "engine/render/textures/texture.h"

namespace engine {

class DrawList;

/// The device's copies of the textures that a list reads, as they were when they were held. A copy that is held is
/// left as it is: a new picture of its texture goes into a copy of its own.
using HeldTextures = std::unordered_map<const Texture*, std::shared_ptr<const GlObject>>;

/// Gives the bound texture its filter, wrap and channels.
void ConfigureBoundTexture(const TextureSettings& settings);

/// The device's copies of textures, premultiplied, each kept for as long as its texture lives.
class TextureCache {
public:
    /// Frees the copies of textures that have gone. Call it before each submission.
    void Sweep();
    /// Paints and uploads what is new on the deferred textures that the list reads. Call it before each submission.
    void PaintPending(const DrawList& list);
    /// Binds the texture to a unit, first uploading its pixels if they have changed.
    void Bind(const Texture& texture, int unit);
    /// Brings the copies of what the list reads up to date, and holds them. Call it after `PaintPending`.
    HeldTextures Hold(const DrawList& list);

private:
    struct Copy {
        Copy();

        std::shared_ptr<GlObject> Object;
        std::weak_ptr<const Texture> Source;
        /// Nothing until the first upload.
        std::optional<std::uint32_t> Revision;
        std::size_t PatchCount = 0;
    };

    Copy& BindCopy(const Texture& texture, int unit);
    std::size_t UploadedPatchCount(const Texture& texture) const;

    std::unordered_map<const Texture*, Copy> _copies;
};

}  // namespace engine
