/*
 * Keeps one table of stains, from which come the templates, the tints and the list that the decals
 * service works with. The templates are made on first use and kept for the run. A stain's enum
 * value is its index both in the table and in the list of templates, so the two must stay in step.
 */
#include "authored/catalogue/effects/stains.h"

#include "engine/core/per_run.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/objects/decals/decal.h"
#include "game/objects/decals/decals_service.h"

namespace plonx {
namespace {

struct StainSheet {
    /// Saves hold it: never change it.
    const char* Id;
    const char* Picture;
    Color Tint;
};

/// In the order of `Stain`.
constexpr StainSheet Stains[] = {
    {"tomato_stain", "effects/splat_a", Color::FromHex(0xD93A26)},
    {"melon_stain", "effects/splat_b", Color::FromHex(0xF2596B)},
    {"pumpkin_stain", "effects/splat_c", Color::FromHex(0xF58B2E)},
    {"apple_stain", "effects/splat_b", Color::FromHex(0xF6E7A8)},
    {"banana_stain", "effects/splat_c", Color::FromHex(0xFFDE6B)},
    {"oil_stain", "effects/splat_a", Color::FromHex(0x2B2838)},
};

TemplatePtr MakeStain(const StainSheet& sheet) {
    constexpr float Opacity = 0.9f;
    // The copied sheet holds pointers to string literals, which outlive any template.
    return MakeTemplate(sheet.Id, [sheet](Node& root) {
        auto& sprite = root.AddComponent<SpriteRenderer>();
        sprite.SetSprite(Sprite::Load(sheet.Picture));
        sprite.Color = sheet.Tint.WithAlpha(Opacity);
        sprite.Masked = true;
        root.AddComponent<Decal>().Id = sheet.Id;
    });
}

const std::vector<TemplatePtr>& StainTemplates() {
    return Once([] {
        std::vector<TemplatePtr> templates;
        for (const StainSheet& sheet : Stains) {
            templates.push_back(MakeStain(sheet));
        }
        return templates;
    });
}

}  // namespace

TemplatePtr StainTemplate(Stain stain) {
    // Templates are pushed in the table's order, so Stain::Melon, whose value is 1, finds
    // "melon_stain". A value past the end throws.
    return StainTemplates().at(static_cast<std::size_t>(stain));
}

Color ColorOf(Stain stain) {
    // This is the table's tint, without the opacity of 0.9 that the template gives its sprite.
    return Stains[static_cast<std::size_t>(stain)].Tint;
}

DecalsService& AddDecalsService(Node& node) {
    auto& service = node.AddComponent<DecalsService>();
    // These are the same templates that StainTemplate hands out, in the same order.
    service._decals = StainTemplates();
    return service;
}

}  // namespace plonx
