#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/render/textures/sprite.h"
#include "engine/render/textures/texture_packer.h"

namespace engine {

/// Gives vector pictures room in shared textures, at each of the scales that they are seen at. It only notes
/// what goes where: the pixels are made when a texture is first submitted.
class SpriteAtlas {
public:
    static SpriteAtlas& Get() { return PerRun<SpriteAtlas>(); }

    /// A picture with a wrap gets a texture of its own.
    SpriteImage Image(const std::shared_ptr<const VectorPicture>& picture, std::optional<TextureWrap> wrap,
                      float magnification);
    /// The same, for a picture that is always looked up with the same `place`.
    SpriteImage Image(const std::shared_ptr<const VectorPicture>& picture, std::optional<TextureWrap> wrap,
                      float magnification, AtlasPlace& place);
    /// Starts afresh. Images given out before are then invalid, so never call it while a frame is being drawn.
    void Clear() { *this = {}; }
    /// Clears it when too much has piled up.
    void Trim();
    /// Differs after each clearing, and from that of any other atlas; never 0.
    std::uint64_t Era() const { return _era; }

private:
    /// Level 0 is four times a picture's own size, and each further level is half the one before.
    static constexpr int LevelCount = 8;
    static constexpr int WrapKinds = 4;
    using Levels = std::array<SpriteImage, LevelCount>;

    struct Entry {
        std::shared_ptr<const VectorPicture> Picture;
        /// The first level that is not too large to make.
        int SharpestLevel = 0;
        std::array<Levels, WrapKinds> Images;
    };

    struct Page {
        TexturePtr Texture;
        ShelfPacker Packer;
    };

    static std::uint64_t NextEra();
    static int LevelFor(float magnification);
    SpriteImage ImageIn(Entry& entry, std::optional<TextureWrap> wrap, float magnification);
    static int SharpestLevelOf(const VectorPicture& picture);
    Entry& EntryOf(const std::shared_ptr<const VectorPicture>& picture);
    SpriteImage AddAlone(const Entry& entry, int level, TextureWrap wrap);
    SpriteImage AddToPage(const Entry& entry, int level);
    std::pair<Texture*, PixelRect> Reserve(PixelSize size);
    TexturePtr NewTexture(PixelSize size, TextureWrap wrap);

    std::unordered_map<const VectorPicture*, Entry> _entries;
    std::vector<Page> _pages;
    std::vector<TexturePtr> _textures;
    std::size_t _pixelCount = 0;
    /// Differs between any two atlases and after each clearing, so that an `AtlasPlace` of another never matches.
    std::uint64_t _era = NextEra();
};

}  // namespace engine
