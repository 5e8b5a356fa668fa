#pragma once

#include <vector>

#include "game/common/prelude.h"

namespace engine {
class Canvas;
class UiRect;
}  // namespace engine

namespace plonx {

/// The side of a line through a point that `Outwards` points to; everywhere, when that is zero.
struct HalfPlane {
    Vec2 Point;
    Vec2 Outwards;

    bool Contains(Vec2 point) const { return Outwards == Vec2() || Dot(point - Point, Outwards) > 0; }
};

/// Where a finger reaches the controls of a canvas: inside the screen, and clear of whatever takes hits on the
/// canvases over it, such as the HUD. It holds what covered the canvas when it was made.
class ReachableArea {
public:
    explicit ReachableArea(const Canvas& canvas);

    /// Screen rectangles, in pixels from the bottom left.
    bool IsClear(const Rect& rect) const;
    /// Whether a rectangle is clear once it has been moved, with its middle on a side.
    bool IsClear(const Rect& rect, Vec2 shift, const HalfPlane& side = {}) const;
    /// The shortest move that makes a rectangle clear and leaves its middle on a side: zero when it is clear already,
    /// and when no place is, the move that brings it inside the screen.
    Vec2 ShiftToClear(const Rect& rect, const HalfPlane& side = {}) const;

    /// Keeps later controls clear of one that has been placed.
    void Occupy(const Rect& rect) { _covers.push_back(rect); }

private:
    /// Whether a rectangle of that half size, centred there, lies inside the screen and clear of every cover.
    bool IsClearAt(Vec2 center, Vec2 half) const;

    Rect _screen;
    std::vector<Rect> _covers;
};

}  // namespace plonx
