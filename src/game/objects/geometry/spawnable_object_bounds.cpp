/*
 * Measures an object as one box around its sprites, laid along the axes of a chosen root and in
 * world units. Initialize must run first to collect the sprites, as the member methods read that
 * list. An authored box from a BoundsProvider at the root takes precedence over them. The static
 * overload does the measuring and can be given other renderers.
 */
#include "game/objects/geometry/spawnable_object_bounds.h"

#include <limits>

#include "engine/render/renderers/sprite_renderer.h"
#include "game/objects/geometry/bounds_provider.h"
#include "game/objects/object_tags.h"

namespace plonx {
namespace {

// Asked at each measurement, so a sprite that has been disabled or has gone since it was collected
// no longer counts.
bool IsMeasured(const Ref<SpriteRenderer>& renderer) {
    return renderer && renderer->IsEnabled() && renderer->GetNode().Tag() != tags::ObjectOutline;
}

// The offset is only turned, not scaled, and so stays in world units. A sprite 2 to the right of
// an unturned root, with a box from -1 to 1 at scale 0.5, spans 1.5 to 2.5.
Rect BoxSeenFrom(const Node& root, const SpriteRenderer& renderer) {
    const Node& node = renderer.GetNode();
    const Vec2 scale = glm::abs(Vec2(node.LossyScale()));
    const Vec2 offset = root.InverseTransformDirection(node.Position() - root.Position());
    const Rect box = renderer.LocalBounds();
    return {offset + box.Min * scale, offset + box.Max * scale};
}

Vec2 WorldCenterOf(const Rect& box, const Node& root) {
    return root.Position() + root.TransformDirection(box.Center());
}

}  // namespace

void SpawnableObjectBounds::Initialize(BaseComponentsKeeper& keeper) {
    SetKeeperRuntime(keeper);
    // Cleared so that a repeated call rebuilds the list without duplicates.
    _spriteRenderers.clear();
    for (SpriteRenderer* renderer : keeper.GetNode().GetComponentsInChildren<SpriteRenderer>()) {
        if (renderer->GetNode().Tag() != tags::Decal) {
            _spriteRenderers.emplace_back(renderer);
        }
    }
}

ObjectBounds SpawnableObjectBounds::GetObjectBoundsBySpriteRenderers(const Node* transformationRoot) {
    const auto* provider = FindAtRoot<BoundsProvider>();
    return GetObjectBoundsBySpriteRenderers(transformationRoot ? *transformationRoot : GetNode(), _spriteRenderers,
                                            provider ? provider->GetCorrectedLocalBounds() : Rect{});
}

ObjectBounds SpawnableObjectBounds::GetObjectBoundsBySpriteRenderers(const Node& root,
                                                                     std::span<const Ref<SpriteRenderer>> renderers,
                                                                     const Rect& readyBounds) {
    if (readyBounds != Rect{}) {
        return {readyBounds, WorldCenterOf(readyBounds, root)};
    }
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Starts inside out, so that the first sprite sets the box by itself. Starting from zero would
    // always pull the root's origin in.
    Rect sprites{Vec2(Infinity), Vec2(-Infinity)};
    for (const Ref<SpriteRenderer>& renderer : renderers) {
        if (IsMeasured(renderer)) {
            sprites.Encapsulate(BoxSeenFrom(root, *renderer));
        }
    }
    // Starts at zero for the opposite reason, to take the origin in. Sprites from 2 to 4 on x keep
    // that as their Local box, but the centre is that of 0 to 4, which is 2 and not 3.
    Rect withOrigin{};
    withOrigin.Encapsulate(sprites);
    return {sprites, WorldCenterOf(withOrigin, root)};
}

ObjectBounds SpawnableObjectBounds::GetTargetObjectBoundsBySpriteRenderer(const Node& target) const {
    ObjectBounds bounds{};
    for (const Ref<SpriteRenderer>& renderer : _spriteRenderers) {
        // Disabled sprites and outlines count here, unlike above. If several sprites share the
        // node, the last one wins.
        if (renderer && &renderer->GetNode() == &target) {
            const Vec2 scale(target.LossyScale());
            const Rect box = renderer->LocalBounds();
            // The sign of the scale is kept, so a mirrored node swaps the sides: 1 to 2 at scale
            // -1 gives a Min of -1 and a Max of -2.
            bounds = {{box.Min * scale, box.Max * scale}, target.Position()};
        }
    }
    return bounds;
}

}  // namespace plonx
