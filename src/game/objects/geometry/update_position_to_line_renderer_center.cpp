#include "game/objects/geometry/update_position_to_line_renderer_center.h"

#include "engine/render/renderers/line_renderer.h"

namespace plonx {
namespace {

/// Of a longer line only the first points count.
constexpr std::size_t MaxPoints = 300;

}  // namespace

void UpdatePositionToLineRendererCenter::LateUpdate() {
    const std::size_t count = LineRenderer ? std::min(LineRenderer->Points.size(), MaxPoints) : 0;
    if (count > 0) {
        const std::vector<Vec2>& points = LineRenderer->Points;
        GetNode().SetPosition((points[(count - 1) / 2] + points[count / 2]) * 0.5f);
    }
}

}  // namespace plonx
