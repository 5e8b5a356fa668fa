#pragma once

#include <span>
#include <vector>

#include "engine/render/drawing/draw_shapes.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/textures/sprite.h"

namespace engine {

/// Draws a line through points. Its colour as a whole is its material's.
class LineRenderer final : public Renderer {
public:
    LineRenderer() : Renderer(MayDrawInWorldSpace{}) {}
    std::vector<Vec2> Points;
    /// Whether the points are in the world or in the node's space.
    bool UseWorldSpace = true;
    /// In world units, however the node is scaled.
    float Width = 0.02f;
    /// The width at the last point as a fraction of that at the first.
    float Taper = 1;
    Color StartColor;
    Color EndColor;
    bool Loop = false;
    bool RoundCaps = false;
    /// A border on each side, outside the width; none while it is 0.
    float OutlineWidth = 0;
    Color OutlineColor = colors::Black;
    /// Repeats along the line in its own proportions.
    SpritePtr Pattern;

    void SetPoints(std::span<const Vec2> points) { Points.assign(points.begin(), points.end()); }

    Rect LocalBounds() const override;
    void Draw(DrawList& list, const Affine& transform, const engine::Material& material) override;

protected:
    bool DrawsInWorldSpace() const override { return true; }

private:
    void GatherStroke(float extraWidth, const Color& start, const Color& end);
    Affine PointsToWorld() const;

    std::vector<StrokePoint> _stroke;
};

}  // namespace engine
