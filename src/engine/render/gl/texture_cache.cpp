/*
 * Keeps a premultiplied OpenGL texture for each engine texture that is drawn, keyed by the
 * texture's address. Ordinary textures are uploaded by `Bind` whenever their revision differs from
 * the copy's. Deferred ones grow by patches, which `PaintPending` paints in parallel and uploads
 * before drawing. `Hold` shares ownership of the copies, and `Bind` reads the share count to
 * decide whether a copy may be overwritten. Uploads go to whatever texture is bound, so `BindCopy`
 * comes before them.
 */
#include "engine/render/gl/texture_cache.h"

#include <algorithm>
#include <bit>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/jobs.h"
#include "engine/render/drawing/draw_list.h"

namespace engine {

namespace {

// As many levels as a patch's position can be halved and stay whole. An alignment of 16, say,
// gives 5 levels, whose shifts run from 0 to 4.
constexpr int PatchLevels = std::bit_width(unsigned{Texture::PatchAlignment});
constexpr std::size_t Channels = 4;

// Rounds to the nearest: 200 at an alpha of 128 becomes 100. An alpha of 0 blackens the pixel, so
// its hidden colour cannot bleed into neighbours when the texture is filtered.
void Premultiply(std::span<std::uint8_t> rgba) {
    std::uint8_t* const end = rgba.data() + rgba.size();
    for (std::uint8_t* pixel = rgba.data(); pixel != end; pixel += Channels) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) {
            continue;
        }
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
        }
    }
}

/// The next mip level of premultiplied pixels.
TexturePtr Halved(const Texture& source) {
    TexturePtr half = Texture::Create(std::max(source.Width() / 2, 1), std::max(source.Height() / 2, 1));
    const std::size_t rowSize = static_cast<std::size_t>(source.Width()) * Channels;
    std::uint8_t* target = half->Bytes().data();
    for (std::size_t y = 0; y < static_cast<std::size_t>(source.Height() / 2); ++y) {
        const std::uint8_t* lower = source.Bytes().data() + 2 * y * rowSize;
        const std::uint8_t* upper = lower + rowSize;
        // Steps over pairs of pixels. A width of 5 gives 2 pixels and leaves the last column out,
        // which matches the halved width.
        for (std::size_t x = 0; x + Channels < rowSize; x += 2 * Channels) {
            for (std::size_t at = x; at < x + Channels; ++at) {
                *target++ = static_cast<std::uint8_t>(
                    (lower[at] + lower[at + Channels] + upper[at] + upper[at + Channels] + 2) / 4);
            }
        }
    }
    return half;
}

/// Premultiplied pixels for each patch. A screen full of new art arrives at once, so all cores work on it.
std::vector<TexturePtr> PaintAll(std::span<const Texture::Patch> patches) {
    std::vector<TexturePtr> painted(patches.size());
    // Each job writes only its own slot, so the results need no lock and keep the order of the
    // patches. `Paint` may run on several threads at once, so patches must not share state that
    // they change.
    ForEachOnIdleCores(static_cast<int>(patches.size()), [&](int index) {
        const auto at = static_cast<std::size_t>(index);
        painted[at] = patches[at].Paint();
        Premultiply(painted[at]->Bytes());
    });
    return painted;
}

void UploadWhole(const Texture& premultiplied, TextureFilter filter) {
    const bool isAlpha = premultiplied.Settings().Format == PixelFormat::Alpha;
    // Rows are packed tightly. With OpenGL's default alignment of 4, a row of 5 one-byte pixels
    // would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, premultiplied.Width(), premultiplied.Height(), 0,
                 isAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.Bytes().data());
    if (filter == TextureFilter::Mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

// A single channel has no colour to multiply. For the rest a clone is multiplied, so that the
// texture keeps its own pixels.
void UploadPixels(const Texture& texture) {
    if (texture.Settings().Format == PixelFormat::Alpha) {
        UploadWhole(texture, texture.Settings().Filter);
        return;
    }
    const TexturePtr copy = texture.Clone();
    Premultiply(copy->Bytes());
    UploadWhole(*copy, texture.Settings().Filter);
}

void UploadPatch(const Texture& page, const Texture::Patch& patch, TexturePtr pixels, bool isFirst) {
    // A first patch that fills the page needs no shared storage, so it is uploaded like an
    // ordinary texture.
    if (isFirst && pixels->Size() == page.Size()) {
        UploadWhole(*pixels, page.Settings().Filter);
        return;
    }
    if (isFirst) {
        // Reserves all levels once, with the first patch; later patches only write into their own
        // places.
        glTexStorage2D(GL_TEXTURE_2D, PatchLevels, GL_RGBA8, page.Width(), page.Height());
    }
    // Halving the patch here spares the device from making a whole page's mipmaps for each new picture.
    for (int level = 0; level < PatchLevels; ++level) {
        if (level > 0) {
            pixels = Halved(*pixels);
        }
        // The position halves with the pixels: a patch at 32 goes to 16 on level 1 and to 8 on
        // level 2.
        glTexSubImage2D(GL_TEXTURE_2D, level, patch.X >> level, patch.Y >> level, pixels->Width(), pixels->Height(),
                        GL_RGBA, GL_UNSIGNED_BYTE, pixels->Bytes().data());
    }
}

}  // namespace

void ConfigureBoundTexture(const TextureSettings& settings) {
    const GLint filter = settings.Filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const bool isMipmapped = settings.Filter == TextureFilter::Mipmapped;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // OpenGL's default here expects mipmaps, and a texture without them would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isMipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S,
                    settings.Wrap == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    // Together with the line above, any wrap other than `Clamp` and `Repeat` repeats across but
    // clamps up and down.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T,
                    settings.Wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (settings.Format != PixelFormat::Alpha) {
        return;
    }
    // Alpha textures are stored in the red channel alone. Copying it to the others makes 128 read
    // as 128 in all four, which is white premultiplied by that alpha.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

TextureCache::Copy::Copy() : Object(std::make_shared<GlObject>(glGenTextures, glDeleteTextures)) {}

// A new texture may get the address of one that has gone, and would then find the old copy. Held
// copies outlive this, as their holders share them.
void TextureCache::Sweep() {
    std::erase_if(_copies, [](const auto& entry) { return entry.second.Source.expired(); });
}

void TextureCache::PaintPending(const DrawList& list) {
    std::vector<const Texture*> textures;
    std::vector<Texture::Patch> patches;
    for (const DrawList::Batch& batch : list.Batches()) {
        for (const auto* slots : {&batch.Images, &batch.Masks}) {
            for (const Texture* texture : std::span(slots->Textures).first(static_cast<std::size_t>(slots->Count))) {
                // With 5 patches of which 3 are uploaded, the last 2 are pending.
                const auto pending = texture->Patches().subspan(UploadedPatchCount(*texture));
                // The counts rise only at the upload below, so a texture used by several batches
                // would be collected again without this search.
                if (!pending.empty() && std::ranges::find(textures, texture) == textures.end()) {
                    textures.insert(textures.end(), pending.size(), texture);
                    patches.insert(patches.end(), pending.begin(), pending.end());
                }
            }
        }
    }
    // Only the painting is spread over cores; the OpenGL calls stay on this thread.
    const std::vector<TexturePtr> painted = PaintAll(patches);
    for (std::size_t i = 0; i < patches.size(); ++i) {
        const bool isFirst = BindCopy(*textures[i], 0).PatchCount++ == 0;
        UploadPatch(*textures[i], patches[i], painted[i], isFirst);
    }
}

void TextureCache::Bind(const Texture& texture, int unit) {
    Copy& copy = BindCopy(texture, unit);
    // Deferred textures get their pixels from `PaintPending`. An empty revision differs from every
    // number, so the first bind always uploads.
    if (!texture.IsDeferred() && copy.Revision != texture.Revision()) {
        // A picture that is still to be drawn reads the pixels as they were.
        if (copy.Object.use_count() > 1) {
            copy.Object = std::make_shared<GlObject>(glGenTextures, glDeleteTextures);
            glBindTexture(GL_TEXTURE_2D, copy.Object->Name());
            ConfigureBoundTexture(texture.Settings());
        }
        UploadPixels(texture);
        copy.Revision = texture.Revision();
    }
}

// Leaves the unit active and the copy bound, ready for an upload. Filter and wrap are set when the
// copy is made, not on each bind.
TextureCache::Copy& TextureCache::BindCopy(const Texture& texture, int unit) {
    const auto [place, isNew] = _copies.try_emplace(&texture);
    Copy& copy = place->second;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, copy.Object->Name());
    if (isNew) {
        copy.Source = texture.weak_from_this();
        ConfigureBoundTexture(texture.Settings());
    }
    return copy;
}

HeldTextures TextureCache::Hold(const DrawList& list) {
    HeldTextures held;
    for (const DrawList::Batch& batch : list.Batches()) {
        for (const auto* slots : {&batch.Images, &batch.Masks}) {
            for (const Texture* texture : std::span(slots->Textures).first(static_cast<std::size_t>(slots->Count))) {
                if (const auto [place, isNew] = held.try_emplace(texture); isNew) {
                    // `Bind` may swap in a new object, so the one to hold is taken afterwards.
                    Bind(*texture, 0);
                    place->second = _copies.at(texture).Object;
                }
            }
        }
    }
    return held;
}

// Looks without adding an entry; an unknown texture has all its patches pending.
std::size_t TextureCache::UploadedPatchCount(const Texture& texture) const {
    const auto found = _copies.find(&texture);
    return found == _copies.end() ? 0 : found->second.PatchCount;
}

}  // namespace engine
