/*
 * Walks along the level parts of a surface and plants pictures at uneven steps. Each picture has
 * its own dice, seeded from its name, so changing one ornament's spacing leaves the others where
 * they were. Within one picture the order of the draws matters: one more draw in Plant would move
 * all that follow.
 */
#include "authored/locations/ornaments.h"

#include "engine/render/renderers/sprite_renderer.h"
#include "engine/storage/guid.h"

namespace plonx {

namespace {

/// Their feet are hidden behind the ground's outline.
constexpr float Sinking = 0.015f;
constexpr float LeastScale = 0.75f;
constexpr float GreatestScale = 1.15f;
/// Anything wider than this keeps out of the middle of the start view, where play begins.
constexpr float SmallWidth = 0.6f;
constexpr float Clearing = 2.4f;

void Plant(Node& root, const SpritePtr& picture, Vec2 position, int order, RandomSource& dice) {
    Node& node = root.AddChild("Ornament", position - Vec2(0, Sinking));
    node.SetLocalScale(Vec3(dice.Range(LeastScale, GreatestScale)));
    auto& renderer = node.AddComponent<SpriteRenderer>();
    renderer.SetSprite(picture);
    renderer.FlipX = dice.Value() < 0.5f;
    renderer.SortingLayer = SortingLayer::Background;
    renderer.SortingOrder = order;
}

void Scatter(Node& root, const SpritePtr& picture, float spacing, int order, const std::vector<Vec2>& surface) {
    RandomSource dice(StableHash(picture->Name()));
    // Half the width at the greatest scale, so that no ornament hangs over the end of its stretch:
    // a picture 1 wide keeps 0.575 away.
    const float margin = picture->Size().x * GreatestScale / 2;
    const bool isSmall = picture->Size().x <= SmallWidth;
    for (std::size_t i = 1; i < surface.size(); ++i) {
        const Vec2 from = surface[i - 1];
        const Vec2 to = surface[i];
        // Heights are compared exactly, so the slightest slope stays bare, as does level ground
        // below height 0.
        if (from.y != to.y || from.y < 0) {
            continue;
        }
        // The spacing must be above zero, or x would never reach the end.
        for (float x = from.x + margin + spacing * dice.Value(); x < to.x - margin;
             x += spacing * dice.Range(0.4f, 1.6f)) {
            if (isSmall || std::abs(x) > Clearing + margin / 2) {
                Plant(root, picture, {x, from.y}, order, dice);
            }
        }
    }
}

}  // namespace

TemplatePtr OrnamentsTemplate(const Scenery& scenery, std::vector<Vec2> surface) {
    return MakeTemplate(scenery.Name + "Ornaments", [scenery, surface = std::move(surface)](Node& root) {
        int order = scenery_order::Ornaments;
        for (const Ornament& ornament : scenery.Ornaments) {
            Scatter(root, scenery.Art(ornament.Picture, {.Pivot = {0.5f, 0}}), ornament.Spacing, order++, surface);
        }
    });
}

}  // namespace plonx
