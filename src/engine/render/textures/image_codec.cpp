/*
 * Writes textures as PNG and reads PNG or JPEG pictures from memory through SDL_image. DecodeImage
 * first reads the size out of the file's own header, so that an oversized picture is turned away
 * before a decoder runs, and the header that matched also picks the decoder.
 */
#include "engine/render/textures/image_codec.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <stdexcept>

#include <SDL_image.h>

#include "engine/render/textures/surface.h"

namespace engine {

namespace {

using Bytes = std::span<const std::uint8_t>;

struct Dimensions {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
};

// Takes at most four bytes without losing any; 0x01 0x02 gives 258.
std::uint32_t ReadBigEndian(Bytes bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes) {
        value = value << 8u | byte;
    }
    return value;
}

std::optional<Dimensions> PngDimensions(Bytes file) {
    constexpr std::array<std::uint8_t, 16> Opening{0x89, 'P', 'N', 'G', 13,  10,  26,  10,
                                                   0,    0,   0,   13,  'I', 'H', 'D', 'R'};
    // The opening covers the signature and the start of the IHDR chunk, whose first eight bytes
    // are the width and height, so 24 bytes are needed.
    if (file.size() < Opening.size() + 8 || !std::ranges::equal(file.first(Opening.size()), Opening)) {
        return {};
    }
    const Bytes header = file.subspan(Opening.size());
    return Dimensions{ReadBigEndian(header.first(4)), ReadBigEndian(header.subspan(4, 4))};
}

bool IsJpegFrameMarker(std::uint8_t marker) {
    constexpr std::uint8_t HuffmanTables = 0xC4;
    constexpr std::uint8_t ArithmeticTables = 0xCC;
    return marker >= 0xC0 && marker <= 0xCF && marker != HuffmanTables && marker != ArithmeticTables;
}

std::optional<Dimensions> JpegDimensions(Bytes file) {
    constexpr std::uint8_t Escape = 0xFF;
    constexpr std::uint8_t StartOfImage = 0xD8;
    constexpr std::size_t FrameHeaderSize = 9;
    if (file.size() < 2 || file[0] != Escape || file[1] != StartOfImage) {
        return {};
    }
    std::size_t at = 2;
    while (at + FrameHeaderSize <= file.size() && file[at] == Escape) {
        const std::uint8_t marker = file[at + 1];
        if (IsJpegFrameMarker(marker)) {
            // After the marker come two bytes of length and one of precision, then the height
            // before the width.
            return Dimensions{ReadBigEndian(file.subspan(at + 7, 2)), ReadBigEndian(file.subspan(at + 5, 2))};
        }
        // Markers without a length have no place in a header, and could hide a frame from this walk.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) {
            return {};
        }
        // A repeated 0xFF is padding and is passed one byte at a time. Otherwise the length counts
        // its own two bytes but not the marker: a length of 16 moves on by 18.
        at += marker == Escape ? 1 : 2 + ReadBigEndian(file.subspan(at + 2, 2));
    }
    return {};
}

std::size_t AppendToVector(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto& file = *static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    file.insert(file.end(), bytes, bytes + size * count);
    // SDL expects the number of items written, not of bytes.
    return count;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Texture& texture) {
    std::vector<std::uint8_t> file;
    SDL_RWops stream{};
    stream.write = AppendToVector;
    stream.hidden.unknown.data1 = &file;
    // The 0 leaves the stream open; it is a local variable with no close function.
    if (IMG_SavePNG_RW(ToSurface(texture).get(), &stream, 0) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    return file;
}

TexturePtr DecodeImage(Bytes file, int maxSide) {
    const std::optional<Dimensions> png = PngDimensions(file);
    const std::optional<Dimensions> size = png ? png : JpegDimensions(file);
    // The comparison is unsigned, so a declared width of 0xFFFFFFFF counts as huge and not as -1.
    if (!size || std::max(size->Width, size->Height) > static_cast<std::uint32_t>(maxSide)) {
        return nullptr;
    }
    // SDL_RWFromConstMem takes the size as an int.
    if (file.size() > std::numeric_limits<int>::max()) {
        return nullptr;
    }

    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!stream) {
        return nullptr;
    }
    const Surface surface(png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
    // These loaders leave the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(stream);
    return ToTexture(surface);
}

}  // namespace engine
