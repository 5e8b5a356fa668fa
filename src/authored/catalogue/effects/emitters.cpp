/*
 * Sets up the particle systems that other effects build on, and fits them to the area that they
 * cover. An emitter sits on a child node at the area's centre and spreads over its size, and a
 * cloud adds a burst whose count and puff size follow from that area.
 */
#include "authored/catalogue/effects/emitters.h"

#include "engine/audio/audio_source.h"

namespace plonx {
namespace {

constexpr float CrateSide = 0.375f;

}  // namespace

ParticleSystem& AddEmitter(Node& parent, std::string name, std::string_view picture, const Rect& area) {
    auto& particles = parent.AddChild(std::move(name), area.Center()).AddComponent<ParticleSystem>();
    particles.Sprite = Sprite::Load(picture);
    particles.SortingLayer = SortingLayer::Effects;
    particles.Area = area.Size();
    return particles;
}

ParticleSystem& AddCloud(Node& parent, std::string name, const Rect& area, Color color, Color otherColor) {
    const float size = SizeFor(area);
    ParticleSystem& cloud = AddEmitter(parent, std::move(name), "effects/smoke_puff", area);
    cloud.Bursts = {{.Count = CountFor(area, 8)}};
    cloud.Speed = {0.4f * size, 1.3f * size};
    cloud.Drag = 5;
    cloud.Force = {0, 0.9f};
    cloud.Lifetime = {0.3f, 0.6f};
    cloud.Size = {0.13f * size, 0.24f * size};
    cloud.SizeOverLife = {{{0, 0.7f}, {0.25f, 1}, {1, 0}}, Curve::Shape::Smooth};
    cloud.Rotation = {0, 360};
    cloud.Spin = {-90, 90};
    cloud.StartColor = color;
    cloud.OtherStartColor = otherColor;
    return cloud;
}

void HoldBack(ParticleSystem& effect, const std::string& sound) {
    // Switched off before the source is added, so that the sound is not set off while the effect
    // is still being set up.
    effect.GetNode().SetActive(false);
    auto& source = effect.GetNode().AddComponent<AudioSource>();
    source.SetClip(AudioClip::Load(sound));
    source.PlayOnEnable = true;
}

int CountFor(const Rect& area, int forCrate) {
    // The mean of width and height, in crates. An area of 0.75 by 0.75 gives 2, so 8 for a crate
    // become 16. The floor of 0.5 leaves even a sliver 4 of those 8.
    const float sides = (area.Width() + area.Height()) / 2 / CrateSide;
    return CeilToInt(static_cast<float>(forCrate) * std::max(sides, 0.5f));
}

float SizeFor(const Rect& area) {
    // The square root of the side in crates. A crate gives 1; an area of 1.5 by 1.5 is 4 crates
    // wide, which gives 2 and is held at 1.8.
    return Clamp(std::sqrt(std::sqrt(area.Width() * area.Height()) / CrateSide), 0.55f, 1.8f);
}

}  // namespace plonx
