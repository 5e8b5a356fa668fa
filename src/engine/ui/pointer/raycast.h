#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;

/// On a camera's node, makes `RaycastScreen` find the colliders that the camera shows.
class WorldRaycaster final : public Component {
public:
    /// One bit for each node layer that is found.
    std::uint32_t Layers = ~0u;
};

/// Replaces `hits` with the nodes under a screen point, topmost first: interface graphics, then world colliders
/// in drawing order. It works while the `PointerRouter` is switched off too.
void RaycastScreen(Vec2 screenPoint, std::vector<Node*>& hits);

/// The node of the topmost interface graphic under a screen point; null when there is none.
Node* TopGraphicAt(Vec2 screenPoint);

/// Replaces `covers` with the upright screen rectangles round the graphics that take hits on the canvases drawn over
/// one, which a finger meets before anything on it. Nothing covers a canvas that is not shown.
void CollectCovers(const Canvas& canvas, std::vector<Rect>& covers);

}  // namespace engine
