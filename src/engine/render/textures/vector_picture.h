#pragma once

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
    /// The drawing stretched to exactly this size.
    TexturePtr Rasterize(int width, int height) const;
    /// The edges of its opaque patches in its own pixels, the largest first.
    const std::vector<Contour>& Contours() const;

private:
    std::string _svg;
    /// Where the `svg` element's attributes end.
    std::size_t _attributesEnd = 0;
    std::string _viewBox;
    Vec2 _size;
    mutable std::once_flag _traced;
    mutable std::vector<Contour> _contours;
};

}  // namespace engine
