#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/ui/ui_part.h"

namespace engine {

class DrawList;

/// What a canvas draws and a ray can hit. A node has one at most, and a disabled one is neither drawn nor hit.
class Graphic : public UiPart {
public:
    engine::Color Color{1, 1, 1, 1};
    /// Whether rays stop at it, however transparent it is.
    bool TakesHits = true;

    /// Adds its meshes. `color` is its own with the fades and highlights above it applied.
    virtual void Draw(DrawList& list, const Affine& transform, engine::Color color) = 0;

    /// Whether it covers a point of its node's space.
    virtual bool Covers(Vec2 localPoint) const;
};

/// A rectangle that takes hits and shows nothing.
class HitArea final : public Graphic {
public:
    void Draw(DrawList& /*list*/, const Affine& /*transform*/, engine::Color /*color*/) override {}
};

}  // namespace engine
