/*
 * Keeps one streak per colour on a blade and sizes it by how deep the stabbed bodies sit.
 * `ChageCollisionState` maintains the list of bodies, and `UpdateDecals` measures each of them
 * against the blade and feeds the streak of its colour. After the feeding, the deepest and the
 * latest streak are kept and the others fade. Streaks are reused rather than removed, so their
 * number is bounded by the number of distinct colours met.
 */
#include "game/objects/decals/pierce_decals.h"

#include <algorithm>
#include <ranges>

#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders/collider.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/common/game_object_physics_layer.h"
#include "game/objects/destruction/decals_on_destroy.h"
#include "game/objects/object_tags.h"

namespace plonx {
namespace {

// Along the blade, in its collider's units.
constexpr float TipY = 1;
constexpr float FullDepth = 1.3f;

/// In alpha a second.
constexpr float FadeSpeed = 2;

constexpr int FadedOrder = 0;
constexpr int DeepestOrder = 1;
constexpr int LatestOrder = 2;

}  // namespace

void PierceDecals::ChageCollisionState(Body& stabbedRigidbody, bool state) {
    // Erasing first keeps a body from being listed twice when contact is reported again, and also
    // serves the case where it leaves.
    std::erase(_piercedRigidbodies, &stabbedRigidbody);
    if (const std::optional<Color> color = CheckAwailableForDecals(stabbedRigidbody.GetNode()); color && state) {
        CheckDecalInstance(*color);
        _piercedRigidbodies.emplace_back(stabbedRigidbody);
    }
}

std::optional<Color> PierceDecals::CheckAwailableForDecals(const Node& node) const {
    // A splatter effect on the node decides the colour before the ragdoll layer is looked at.
    if (const auto* splatter = node.GetComponent<DecalsOnDestroy>()) {
        return splatter->Color();
    }
    return node.Layer() == GameObjectPhysicsLayer::Ragdoll ? std::optional(_qqRagDollDecalColor) : std::nullopt;
}

void PierceDecals::UpdateDecals(const Collider& bladeCollider) {
    for (const Ref<Body>& body : _piercedRigidbodies) {
        if (const std::optional<Color> color = body ? CheckAwailableForDecals(body->GetNode()) : std::nullopt) {
            const float y = bladeCollider.GetNode().InverseTransformPoint(body->Position()).y;
            // Depth is how far the body's position lies behind the tip, as a share of `FullDepth`.
            // A y of 1 gives 0, 0.35 gives 0.65 / 1.3 = 0.5, and -0.3 or less gives 1.
            Feed(StreakOf(*color), Clamp01((TipY - y) / FullDepth));
        }
    }
    if (!_decalsInstances.empty()) {
        FadeAllButTwo();
    }
}

// The reference holds only until the next streak is added, since the vector may then move its
// elements. Use it at once and don't store it.
PierceDecals::DecalData& PierceDecals::StreakOf(Color color) {
    const auto found = std::ranges::find(_decalsInstances, color, &DecalData::Color);
    if (found != _decalsInstances.end()) {
        return *found;
    }
    _decalsInstances.push_back({.Color = color, .Decal = CopyBloodDecal(), .LastInteractTime = Time::Now()});
    return _decalsInstances.back();
}

SpriteRenderer& PierceDecals::CopyBloodDecal() const {
    const SpriteRenderer& pattern = *BloodDecal;
    // The copy hangs beside the pattern, under the same parent, so the pattern's local pose puts
    // it in the same place. The pattern therefore needs a parent.
    Node& node = pattern.GetNode().Parent()->AddChild(pattern.GetNode().Name(), pattern.GetNode().LocalPosition());
    node.SetLocalRotation(pattern.GetNode().LocalRotation());
    node.SetLocalScale(pattern.GetNode().LocalScale());
    node.SetTag(tags::Decal);

    auto& copy = node.AddComponent<SpriteRenderer>();
    copy.SetSprite(pattern.Sprite());
    copy.SetSize(pattern.Size());
    copy.Fill = pattern.Fill;
    copy.Color = pattern.Color;
    copy.Material = pattern.Material;
    copy.Masked = pattern.Masked;
    copy.Mask = pattern.Mask;
    copy.SortingLayer = pattern.SortingLayer;
    copy.SortingOrder = pattern.SortingOrder;
    return copy;
}

void PierceDecals::Feed(DecalData& streak, float depth) const {
    // The streak only grows while it is fed, so drawing the blade out does not shorten it.
    // `FadeAllButTwo` sets it back to 0 once it drops out.
    streak.MaxSize = std::max(streak.MaxSize, depth);
    streak.LastInteractTime = Time::Now();

    SpriteRenderer& sprite = *streak.Decal;
    sprite.Color = streak.Color;
    sprite.SetSize(Vec2(sprite.Size().x, Mix(HeightMinMax.x, HeightMinMax.y, streak.MaxSize)));
    Node& node = sprite.GetNode();
    node.SetLocalPosition({node.LocalPosition().x, Mix(PositionMinMax.x, PositionMinMax.y, streak.MaxSize)});
}

void PierceDecals::FadeAllButTwo() {
    // Backwards, so that a tie goes to the newer streak.
    const auto newestFirst = std::views::reverse(_decalsInstances);
    // There must be at least one streak, which the caller checks. With depths 0.8, 0.5 and 0.3,
    // the last being the latest fed, the first and third stay and the second fades.
    const DecalData* deepest = &*std::ranges::max_element(newestFirst, {}, &DecalData::MaxSize);
    const DecalData* latest = &*std::ranges::max_element(newestFirst, {}, &DecalData::LastInteractTime);

    for (DecalData& streak : _decalsInstances) {
        SpriteRenderer& sprite = *streak.Decal;
        const bool isFading = &streak != deepest && &streak != latest;
        if (isFading) {
            streak.MaxSize = 0;
        } else {
            // A streak that is both deepest and latest takes the deepest order.
            sprite.SortingOrder = &streak == deepest ? DeepestOrder : LatestOrder;
        }
        sprite.Color.A = MoveTowards(sprite.Color.A, isFading ? 0.0f : 1.0f, FadeSpeed * Time::Delta());
        // The order drops only when nothing is left to see, so a fading streak does not jump
        // behind the others. From full alpha that takes half a second.
        if (sprite.Color.A == 0) {
            sprite.SortingOrder = FadedOrder;
        }
    }
}

}  // namespace plonx
