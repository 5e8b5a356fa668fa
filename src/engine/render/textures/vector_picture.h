#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/textures/contour.h"
#include "engine/render/textures/texture.h"

namespace engine {

/// An SVG drawing. It never changes, and may be used from any thread.
class VectorPicture {
public:
    /// The file of the art with this name; null when there is none. Each is read once in the life of the process.
    static std::shared_ptr<const VectorPicture> Find(std::string_view name);

    /// Throws `std::runtime_error` when the text has no `svg` element with a size.
    explicit VectorPicture(std::string svg);

    /// In the drawing's own pixels.
    Vec2 Size() const { return _size; }
    /// The drawing stretched to exactly this size. A large one is drawn on several threads.
    TexturePtr Rasterize(int width, int height) const;
    /// The edges of its opaque patches in its own pixels, the largest first.
    const std::vector<Contour>& Contours() const;

private:
    /// The rows from `top` (counted from the top) of the drawing stretched to `width` by `height`.
    TexturePtr RasterizeRows(int width, int height, int top, int rows) const;

    std::string _svg;
    /// Where the `svg` element's attributes end.
    std::size_t _attributesEnd = 0;
    /// The left, top, width and height of the drawing's own coordinates.
    std::array<float, 4> _viewBox{};
    Vec2 _size;
    mutable std::once_flag _traced;
    mutable std::vector<Contour> _contours;
};

}  // namespace engine
