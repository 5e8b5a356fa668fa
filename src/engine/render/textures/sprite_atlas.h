#pragma once

#include <array>
#include <cstdint>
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
    /// Changes whenever an image is added. While it and the era stay the same, magnifications of one level are given
    /// the same image.
    std::uint32_t Version() const { return _version; }
    /// The size of a level's images against the picture's own.
    static constexpr float ScaleOf(int level) { return float{1 << OwnSizeLevel} / static_cast<float>(1 << level); }
    /// The level of the images given for a magnification.
    [[gnu::always_inline]] static int LevelFor(float magnification) {
        // The limits fall, so those that the magnification stays within are the first ones.
        int level = 0;
        for (const float limit : LevelLimits) {
            level += limit >= magnification ? 1 : 0;
        }
        return level;
    }

private:
    /// Level 0 is four times a picture's own size, and each further level is half the one before.
    static constexpr int LevelCount = 8;
    static constexpr int OwnSizeLevel = 2;
    /// Enlarging by this much is not noticed, and saves four times the pixels.
    static constexpr float TolerableEnlargement = 1.15f;
    /// Each further level is for magnifications up to half of those of the one before.
    static constexpr std::array<float, LevelCount - 1> LevelLimits = [] {
        std::array<float, LevelCount - 1> limits{};
        // The scale of level 1, as `ScaleOf` gives it, which cannot be called before the class is complete.
        float halved = float{1 << OwnSizeLevel} / 2 * TolerableEnlargement;
        for (float& limit : limits) {
            limit = halved;
            halved /= 2;
        }
        return limits;
    }();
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
    std::uint32_t _version = 0;
};

}  // namespace engine
