/*
 * Sets up the effects of burning on top of the shared emitter and cloud. Flames and smoke loop,
 * with rates, forces and sizes that follow from the area. The ash cloud is a single burst with
 * embers beneath it, and waits on an inactive node until something activates it.
 */
#include "authored/catalogue/effects/fire.h"

#include "authored/catalogue/effects/emitters.h"

namespace plonx {
namespace {

constexpr Color Soot = Color::FromHex(0x3A3848);
constexpr Color Ash = Color::FromHex(0x6F7184);

}  // namespace

ParticleSystem& AddFlames(Node& parent, const Rect& area) {
    const float size = SizeFor(area);
    ParticleSystem& flames = AddEmitter(parent, "Flames", "effects/flame", area);
    flames.Material = Material::Unlit();
    flames.SortingOrder = 1;
    flames.Loop = true;
    // The count that elsewhere sizes a burst serves here as a rate: 26 for an area as large as a
    // crate.
    flames.Rate = static_cast<float>(CountFor(area, 26));
    flames.Speed = {0, 0.08f};
    // Flames start with hardly any speed, so it is this force that lifts them, and it lifts those
    // of a larger area harder.
    flames.Force = {0, 2.2f * size};
    flames.Lifetime = {0.35f, 0.6f};
    flames.Size = {0.13f * size, 0.25f * size};
    flames.SizeOverLife = {{{0, 0.3f}, {0.3f, 1}, {1, 0.1f}}, Curve::Shape::Smooth};
    flames.Rotation = {-10, 10};
    flames.ColorOverLife = {{{0.5f, colors::White}, {1, Color::FromHex(0xFF7A55)}}};
    return flames;
}

ParticleSystem& AddSmoke(Node& parent, const Rect& area) {
    const float size = SizeFor(area);
    ParticleSystem& smoke = AddEmitter(parent, "Smoke", "effects/smoke_puff", area);
    smoke.Loop = true;
    smoke.Rate = static_cast<float>(CountFor(area, 5));
    smoke.Speed = {0, 0.2f};
    smoke.Force = {0, 1.6f * size};
    smoke.Drag = 1.2f;
    smoke.Lifetime = {1, 1.6f};
    smoke.Size = {0.16f * size, 0.28f * size};
    smoke.SizeOverLife = {{0, 0.3f}, {1, 1.2f}};
    smoke.Rotation = {0, 360};
    smoke.Spin = {-40, 40};
    smoke.StartColor = Soot;
    smoke.OtherStartColor = Ash;
    // White leaves the soot's own tint alone, so the colours below change only how much of it
    // shows: nothing at 0.15 of a puff's life, half at 0.45 and nothing again at its end.
    const Color unseen = colors::White.WithAlpha(0);
    smoke.ColorOverLife = {{{0.15f, unseen}, {0.45f, colors::White.WithAlpha(0.5f)}, {1, unseen}}};
    return smoke;
}

ParticleSystem& AddAshCloud(Node& parent, const Rect& area) {
    ParticleSystem& cloud = AddCloud(parent, "Ash", area, Soot, Ash);
    // Replaces the 0.3 to 0.6 that AddCloud has set, so that ash hangs in the air for longer than
    // other clouds.
    cloud.Lifetime = {0.5f, 1};
    HoldBack(cloud, "breaking/puff");

    // The embers are a child of the cloud's node, so activating that node starts both. It already
    // lies at the area's centre, so their area is centred on zero; using the centre again would
    // shift them twice.
    ParticleSystem& embers = AddEmitter(cloud.GetNode(), "Embers", "effects/dot", Rect::FromCenter({}, area.Size()));
    embers.Material = Material::Unlit();
    embers.SortingOrder = 1;
    embers.Bursts = {{.Count = CountFor(area, 14)}};
    embers.Speed = {0.4f, 1.6f};
    embers.Drag = 2.5f;
    embers.Force = {0, 1.5f};
    embers.Lifetime = {0.5f, 1.2f};
    embers.Size = {0.015f, 0.035f};
    embers.SizeOverLife = {{0.5f, 1}, {1, 0}};
    embers.StartColor = Color::FromHex(0xFFC93C);
    embers.OtherStartColor = Color::FromHex(0xF5642E);
    return cloud;
}

}  // namespace plonx
