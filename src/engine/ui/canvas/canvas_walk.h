#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Camera;
class Canvas;
class DrawList;
class Node;

/// What the nodes above do to a graphic.
struct Inherited {
    /// Applied after the node's own world transform: tilts, and the shrinking of a pressed control.
    Affine Warp;
    /// False while `Warp` is still the identity.
    bool Warped = false;
    float Alpha = 1;
    /// How far colours are blended towards white.
    float Highlight = 0;
    bool BlocksRays = true;
};

/// A tree of graphics with a place of its own in the drawing order.
struct CanvasLayer {
    engine::Canvas* Canvas;
    /// Null for the overlay.
    const engine::Camera* Camera;
};

/// Nothing for a canvas that is hidden, or that is drawn as a part of the one above it.
std::optional<CanvasLayer> LayerOf(Canvas& canvas);

void DrawLayer(const CanvasLayer& layer, DrawList& list);

/// Appends the nodes whose graphics a ray meets, topmost first.
void HitLayer(const CanvasLayer& layer, Vec2 screenPoint, std::vector<Node*>& hits);

/// Visits the active nodes, parents first.
void VisitLayer(const CanvasLayer& layer, const std::function<void(Node&, const Inherited&)>& visit);

}  // namespace engine
