#include "engine/render/textures/vector_picture.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/core/jobs.h"
#include "engine/render/textures/surface.h"
#include "engine/storage/files.h"

namespace engine {

namespace {

/// Contours are traced from a raster with this longest side, or from one of the drawing's own size if smaller.
constexpr float TracedSide = 384;
/// A drawing of more pixels than this is drawn in bands of rows, on as many threads. The loader reads the text again
/// for each, and its edges drift by up to a fifth of a pixel in every 64 rows, which a band starts afresh.
constexpr int BandPixels = 1 << 18;
constexpr int BandRows = 64;

std::string_view Attribute(std::string_view tag, std::string_view name) {
    const std::string opening = fmt::format("{}=", name);
    for (std::size_t at = tag.find(opening); at != std::string_view::npos; at = tag.find(opening, at + 1)) {
        const std::string_view quoted = tag.substr(at + opening.size());
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1])) || quoted.empty()) {
            continue;
        }
        return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
    }
    return {};
}

std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        float number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error == std::errc{}) {
            numbers.push_back(number);
        }
        at = std::max(next, at + 1);
    }
    return numbers;
}

float Side(std::string_view tag, std::string_view name, std::size_t indexInViewBox) {
    if (const auto given = Numbers(Attribute(tag, name)); !given.empty()) {
        return given.front();
    }
    const auto viewBox = Numbers(Attribute(tag, "viewBox"));
    return indexInViewBox < viewBox.size() ? viewBox[indexInViewBox] : 0;
}

}  // namespace

std::shared_ptr<const VectorPicture> VectorPicture::Find(std::string_view name) {
    // Art is the same for every run, so a restart need not read and trace it again.
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const VectorPicture>, std::less<>> pictures;
    const std::scoped_lock lock(mutex);
    if (const auto found = pictures.find(name); found != pictures.end()) {
        return found->second;
    }

    const std::string file = fmt::format("art/{}.svg", name);
    std::optional<std::string> svg = ReadFile(AssetPath(file));
    if (!svg) {
        return nullptr;
    }
    try {
        return pictures.emplace(name, std::make_shared<VectorPicture>(std::move(*svg))).first->second;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
    }
}

VectorPicture::VectorPicture(std::string svg) : _svg(std::move(svg)) {
    const std::size_t start = _svg.find("<svg");
    _attributesEnd = _svg.find('>', start);
    if (_attributesEnd == std::string::npos) {
        throw std::runtime_error("The picture has no svg element");
    }
    if (_svg[_attributesEnd - 1] == '/') {
        --_attributesEnd;
    }

    const std::string_view tag = std::string_view(_svg).substr(start, _attributesEnd - start);
    _size = {Side(tag, "width", 2), Side(tag, "height", 3)};
    if (!(_size.x > 0 && _size.y > 0)) {
        throw std::runtime_error("The picture has no width and height");
    }
    const std::vector<float> viewBox = Numbers(Attribute(tag, "viewBox"));
    _viewBox = viewBox.size() == 4 ? std::array{viewBox[0], viewBox[1], viewBox[2], viewBox[3]}
                                   : std::array{0.0f, 0.0f, _size.x, _size.y};
}

TexturePtr VectorPicture::Rasterize(int width, int height) const {
    if (width * height <= BandPixels || height <= BandRows) {
        return RasterizeRows(width, height, 0, height);
    }
    const int bandCount = (height + BandRows - 1) / BandRows;
    std::vector<TexturePtr> bands(static_cast<std::size_t>(bandCount));
    ForEachOnIdleCores(bandCount, [&](int band) {
        const int top = band * BandRows;
        bands[static_cast<std::size_t>(band)] = RasterizeRows(width, height, top, std::min(BandRows, height - top));
    });
    // Rows count from the bottom in a texture, and from the top in the drawing.
    const TexturePtr whole = Texture::Create(width, height);
    for (int band = 0; band < bandCount; ++band) {
        whole->Paste(*bands[static_cast<std::size_t>(band)], 0, height - band * BandRows - bands[band]->Height());
    }
    return whole;
}

TexturePtr VectorPicture::RasterizeRows(int width, int height, int top, int rows) const {
    // The loader's own sizing keeps the proportions and rounds up, which leaves a faint last row. It takes the
    // last of repeated attributes, so these stretch the drawing over whole pixels instead.
    const auto [left, viewTop, viewWidth, viewHeight] = _viewBox;
    const float rowHeight = viewHeight / static_cast<float>(height);
    std::string sized = _svg;
    sized.insert(
        _attributesEnd,
        fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")", width, rows, left,
                    viewTop + rowHeight * static_cast<float>(top), viewWidth, rowHeight * static_cast<float>(rows)));
    SDL_RWops* stream = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    if (!stream) {
        throw std::runtime_error(SDL_GetError());
    }
    const Surface surface(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    TexturePtr pixels = ToTexture(surface);
    return pixels ? pixels : Texture::Create(width, rows);
}

const std::vector<Contour>& VectorPicture::Contours() const {
    std::call_once(_traced, [this] {
        const Vec2 size = _size * std::min(1.0f, TracedSide / std::max(_size.x, _size.y));
        const TexturePtr pixels = Rasterize(static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
        _contours = TraceContours(*pixels);
        for (Contour& contour : _contours) {
            for (Vec2& point : contour) {
                point *= _size / pixels->Size();
            }
        }
    });
    return _contours;
}

}  // namespace engine
