#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine {

/// Covers the whole screen with its colour, except for its own rectangle, which may be rotated. Rays pass
/// through the hole.
class CutOut final : public Graphic {
public:
    float CornerRadius = 24;
    /// The width of the hole's soft edge.
    float Feather = 4;

    void Draw(DrawList& list, const Affine& transform, engine::Color color) override;
    bool Covers(Vec2 localPoint) const override;
};

}  // namespace engine
