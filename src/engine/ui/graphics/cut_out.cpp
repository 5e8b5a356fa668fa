/*
 * Paints everything around a rounded hole and leaves the hole itself empty. Spokes of three
 * vertices run outwards from the hole's edge, and each neighbouring pair is joined by two quads: a
 * soft rim inside and a plain surround outside. Hit testing is inverted to match, so the surround
 * catches pointers and the hole does not.
 */
#include "engine/ui/graphics/cut_out.h"

#include <array>

#include "engine/render/drawing/draw_list.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr int StepsPerCorner = 8;

/// A line out from the hole: its edge, the end of the soft rim, and a point beyond the screen.
using Spoke = std::array<MeshVertex, 3>;

void FillBetween(DrawList& list, const Spoke& from, const Spoke& to, const Affine& transform, const Paint& paint) {
    for (size_t ring = 0; ring + 1 < from.size(); ++ring) {
        list.AddFan(std::array{from[ring], from[ring + 1], to[ring + 1], to[ring]}, transform, paint);
    }
}

}  // namespace

void CutOut::Draw(DrawList& list, const Affine& transform, engine::Color color) {
    const Rect hole = Rectangle().LocalRect();
    const Vec2 half = glm::abs(hole.Extents());
    // A corner cannot exceed half of either side: in a hole of 100 by 40, a radius of 30 becomes
    // 20.
    const float radius = std::min({CornerRadius, half.x, half.y});
    // Far enough for a hole that has followed its target well off the screen.
    const float reach = 4 * Length(list.TargetSize()) / list.PixelScale(transform);

    const auto spokeAt = [&](int corner, int step) {
        // Each corner sweeps a quarter turn: corner 1 at step 4 of 8 points to 135 degrees.
        const float degrees = 90 * (static_cast<float>(corner) + (static_cast<float>(step) / StepsPerCorner));
        const Vec2 side{corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1};
        const Vec2 outwards = DirectionOf(degrees);
        const Vec2 edge = hole.Center() + (side * (half - radius)) + (outwards * radius);
        // No alpha at the edge makes the rim fade in across `Feather`.
        return Spoke{MeshVertex{.Position = edge, .Color = colors::White.WithAlpha(0)},
                     MeshVertex{.Position = edge + (outwards * Feather)},
                     MeshVertex{.Position = edge + (outwards * reach)}};
    };
    // Starting from the last spoke of the last corner closes the ring.
    Spoke previous = spokeAt(3, StepsPerCorner);
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends are included, so the last spoke of one corner and the first of the next are
        // parallel and span the straight side between them.
        for (int step = 0; step <= StepsPerCorner; ++step) {
            const Spoke spoke = spokeAt(corner, step);
            FillBetween(list, previous, spoke, transform, {.Tint = color});
            previous = spoke;
        }
    }
}

bool CutOut::Covers(Vec2 localPoint) const {
    return !Graphic::Covers(localPoint);
}

}  // namespace engine
