#pragma once

#include <vector>

#include "engine/render/drawing/draw_shapes.h"
#include "engine/render/renderers/renderer.h"

namespace engine {

/// Draws a fading line behind its node as that moves.
class TrailRenderer final : public Renderer {
public:
    TrailRenderer() : Renderer(MayDrawInWorldSpace{}) {}
    /// How long a point of the trail lasts, in seconds of game time.
    float Duration = 0.2f;
    /// In world units, at the node and at the far end.
    float StartWidth = 0.03f;
    float EndWidth = 0;
    Color StartColor;
    Color EndColor = Color{1, 1, 1, 0};
    /// How far the node moves before the trail gets another point.
    float MinPointDistance = 0.05f;

    /// Forgets the path so far, as after a jump.
    void Clear() { _marks.clear(); }

    Rect LocalBounds() const override;
    void Draw(DrawList& list, const Affine& transform, const engine::Material& material) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;
    bool DrawsInWorldSpace() const override { return true; }

private:
    struct Mark {
        Vec2 Position;
        float Age = 0;
    };

    Vec2 Head() const;
    void DropExpiredMarks();

    /// Oldest first.
    std::vector<Mark> _marks;
    std::vector<StrokePoint> _stroke;
};

}  // namespace engine
