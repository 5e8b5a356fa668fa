/*
 * Makes the crumbs that fly off things, either as a burst on a child node that waits to be
 * activated or as a template of a few chips that destroys itself. Both use one setup for the
 * crumbs, and then change or add what differs.
 */
#include "authored/catalogue/effects/wreckage.h"

#include "authored/catalogue/effects/emitters.h"

namespace plonx {
namespace {

void MakeCrumbs(ParticleSystem& crumbs, const Wreckage& wreckage, int count) {
    crumbs.SortingLayer = SortingLayer::Effects;
    crumbs.SortingOrder = 1;
    crumbs.Bursts = {{.Count = count}};
    crumbs.Speed = {1, 3.2f};
    crumbs.Drag = 2;
    crumbs.GravityModifier = 0.4f;
    crumbs.Lifetime = {0.3f, 0.65f};
    crumbs.Size = {wreckage.CrumbSize * 0.6f, wreckage.CrumbSize * 1.2f};
    crumbs.SizeOverLife = {{0.55f, 1}, {1, 0}};
    crumbs.StartColor = wreckage.Tint;
    crumbs.OtherStartColor = wreckage.OtherTint;
    // A spin would turn a crumb away from its flight, so streaks are stretched and only the others
    // tumble.
    if (wreckage.Streaks) {
        crumbs.Stretch = 0.015f;
    } else {
        crumbs.Rotation = {0, 360};
        crumbs.Spin = {-500, 500};
    }
}

}  // namespace

ParticleSystem& AddBurst(Node& parent, const Rect& area, const Wreckage& wreckage) {
    ParticleSystem& crumbs = AddEmitter(parent, "Burst", wreckage.Crumb, area);
    MakeCrumbs(crumbs, wreckage, CountFor(area, 24));
    HoldBack(crumbs, wreckage.Sound);
    // Dust is clear by default, so Glints and Juice burst without a cloud. Where there is one, it
    // hangs under the crumbs' node and starts along with them.
    if (wreckage.Dust.A > 0) {
        AddCloud(crumbs.GetNode(), "Dust", Rect::FromCenter({}, area.Size()), wreckage.Dust,
                 Lerp(wreckage.Dust, colors::White, 0.5f));
    }
    return crumbs;
}

TemplatePtr MakeChips(const Wreckage& wreckage) {
    return MakeTemplate("Chips", [wreckage](Node& root) {
        auto& chips = root.AddComponent<ParticleSystem>();
        chips.Sprite = Sprite::Load(wreckage.Crumb);
        MakeCrumbs(chips, wreckage, 6);
        chips.Spread = 130;
        // Slower than the 1 to 3.2 that MakeCrumbs sets, so this has to come after it.
        chips.Speed = {0.7f, 2.2f};
        chips.DestroyWhenDone = true;
    });
}

}  // namespace plonx
