/*
 * Finds the nodes under a screen point and the screen areas that later canvases cover. The
 * interface layers are listed from bottom to top, so both hit searches walk them backwards, while
 * CollectCovers walks forwards from the layer after its own canvas. World hits come from a physics
 * query for each camera that has an enabled WorldRaycaster, and they follow all interface hits.
 */
#include "engine/ui/pointer/raycast.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/core/per_run.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/sorting.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// Buffers that a ray cast in every frame can reuse.
struct RayBuffers {
    std::vector<Node*> Graphics;
    std::array<Ref<Collider>, 300> Colliders;
};

// Puts each node before the first listed one that is drawn behind it, which keeps this camera's
// hits topmost first. The search starts at the old end of the list, so hits found earlier stay
// ahead.
void AppendWorldHits(const Camera& camera, LayerMask layers, Vec2 screenPoint, std::vector<Node*>& hits) {
    const std::span<Ref<Collider>> buffer = PerRun<RayBuffers>().Colliders;
    // A layer must be in both masks: 0b0110 with a culling mask of 0b0011 leaves 0b0010.
    const int count = Physics::OverlapPoint(camera.ScreenToWorld(screenPoint), buffer, layers & camera.CullingMask);
    const std::ptrdiff_t first = std::ssize(hits);
    for (const Ref<Collider>& collider : buffer.first(static_cast<size_t>(count))) {
        Node* node = &collider->GetNode();
        // A node with several colliders at the point is listed once for this camera.
        if (std::find(hits.begin() + first, hits.end(), node) == hits.end()) {
            const auto isBehind = [node](const Node* listed) { return IsDrawnBehind(*listed, *node); };
            hits.insert(std::find_if(hits.begin() + first, hits.end(), isBehind), node);
        }
    }
}

}  // namespace

void RaycastScreen(Vec2 screenPoint, std::vector<Node*>& hits) {
    hits.clear();
    for (const CanvasLayer& layer : std::views::reverse(UiSystem::Get().Layers())) {
        HitLayer(layer, screenPoint, hits);
    }
    for (const Camera* camera : std::views::reverse(Camera::All())) {
        const auto* raycaster = camera->GetNode().GetComponent<WorldRaycaster>();
        if (raycaster && raycaster->IsEnabled()) {
            AppendWorldHits(*camera, raycaster->Layers, screenPoint, hits);
        }
    }
}

Node* TopGraphicAt(Vec2 screenPoint) {
    // The buffer is reused by later calls, so only the node pointer leaves this function.
    auto& hits = PerRun<RayBuffers>().Graphics;
    hits.clear();
    for (const CanvasLayer& layer : std::views::reverse(UiSystem::Get().Layers())) {
        HitLayer(layer, screenPoint, hits);
        if (!hits.empty()) {
            return hits.front();
        }
    }
    return nullptr;
}

void CollectCovers(const Canvas& canvas, std::vector<Rect>& covers) {
    covers.clear();
    const std::vector<CanvasLayer>& layers = UiSystem::Get().Layers();
    const auto own = std::ranges::find(layers, &canvas, &CanvasLayer::Canvas);
    if (own == layers.end()) {
        return;
    }
    for (const CanvasLayer& layer : std::ranges::subrange(std::next(own), layers.end())) {
        const Affine toScreen = layer.Canvas->WorldToScreen();
        VisitLayer(layer, [&covers, &toScreen](const Node& node, const Inherited& inherited) {
            const auto* graphic = node.GetComponent<Graphic>();
            const auto* rect = node.GetComponent<UiRect>();
            if (graphic && rect && graphic->IsEnabled() && graphic->TakesHits && inherited.BlocksRays) {
                // The transforms apply from right to left: node, warp, screen. Bounds is upright,
                // so a rotated graphic covers more than its own shape.
                covers.push_back((toScreen * inherited.Warp * node.LocalToWorld()).Bounds(rect->LocalRect()));
            }
        });
    }
}

}  // namespace engine
