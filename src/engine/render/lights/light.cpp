/*
 * Turns the enabled lights into meshes on a draw list. Lights enter and leave a list kept per run
 * as they are enabled and disabled; `Ambient` searches it for the global light, and `DrawAll` has
 * the others draw themselves. Point and polygon lights share `DrawGrid` and differ in the function
 * that places each grid corner and gives its strength, which travels as the vertex's alpha.
 */
#include "engine/render/lights/light.h"

#include <algorithm>
#include <cmath>

#include "engine/core/per_run.h"
#include "engine/render/textures/contour.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

/// Lights are grids of this many cells each way, shaded at their corners.
constexpr std::uint32_t GridCells = 20;
/// The share of a cone's half angle over which its sides fade.
constexpr float ConeSoftness = 0.4f;

// The indices are the same for every light, so they are built once: two triangles per cell, the
// first cell using corners 0, 1, 22 and 0, 22, 21. The vertices are refilled for each light.
struct Lighting {
    std::vector<Light*> Enabled;
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;

    Lighting() {
        constexpr std::uint32_t Row = GridCells + 1;
        for (std::uint32_t y = 0; y < GridCells; ++y) {
            for (std::uint32_t at = y * Row; at < y * Row + GridCells; ++at) {
                Indices.insert(Indices.end(), {at, at + 1, at + Row + 1, at, at + Row + 1, at + Row});
            }
        }
    }
};

/// A lamp shows in the dark. In daylight it would only bleach the scene, so there it keeps a small share of itself.
float ShareInAmbient() {
    constexpr float InDaylight = 0.1f;
    constexpr float FullBelow = 0.5f;
    const Color ambient = Light::Ambient();
    // The brightest channel decides. At 1 the share is 0.1, at 0.75 it is 0.55, and at 0.5 it is
    // 1.
    return Lerp(InDaylight, 1, InverseLerp(1, FullBelow, std::max({ambient.R, ambient.G, ambient.B})));
}

struct LightSample {
    Vec2 Position;
    float Strength = 0;
};

/// `sample` is given each corner of the grid, from (0, 0) to (1, 1).
template <class Sample>
void DrawGrid(DrawList& list, const Affine& transform, const Color& brightness, Sample sample) {
    Lighting& lighting = PerRun<Lighting>();
    const float share = ShareInAmbient();
    lighting.Vertices.clear();
    // Row by row, 21 corners each, in the order that the indices count on.
    for (std::uint32_t y = 0; y <= GridCells; ++y) {
        for (std::uint32_t x = 0; x <= GridCells; ++x) {
            const LightSample light = sample(Vec2(x, y) / float{GridCells});
            lighting.Vertices.push_back(
                {.Position = light.Position, .Color = brightness.WithAlpha(light.Strength * share)});
        }
    }
    list.AddLight(lighting.Vertices, lighting.Indices, transform);
}

float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

}  // namespace

Color Light::Ambient() {
    const std::vector<Light*>& lights = PerRun<Lighting>().Enabled;
    const auto global =
        std::find_if(lights.rbegin(), lights.rend(), [](const Light* light) { return light->IsGlobal(); });
    return global == lights.rend() ? colors::White : (*global)->Brightness();
}

void Light::DrawAll(DrawList& list) {
    for (const Light* light : PerRun<Lighting>().Enabled) {
        if (light->Intensity > 0) {
            light->Draw(list);
        }
    }
}

void Light::OnEnable() {
    PerRun<Lighting>().Enabled.push_back(this);
}

void Light::OnDisable() {
    std::erase(PerRun<Lighting>().Enabled, this);
}

// The colour's alpha is folded into the channels because `DrawGrid` overwrites it with the
// strength.
Color Light::Brightness() const {
    return (Color * (Intensity * Color.A)).WithAlpha(1);
}

void PointLight::Draw(DrawList& list) const {
    const Affine pose = GetNode().DrawMatrix();
    // Takes only the place and the angle from the node, which drops its scale.
    const Affine transform = Affine::FromPose(pose.Origin, AngleOf(pose.X));
    if (!list.IsVisible(Rect{}.Expanded(OuterRadius), transform)) {
        return;
    }

    const float inner = std::min(InnerRadius, OuterRadius);
    // The grid is bent into a fan: `cell.x` runs from the centre to the rim, `cell.y` across the
    // angle.
    DrawGrid(list, transform, Brightness(), [&](Vec2 cell) {
        const float radius = OuterRadius * cell.x;
        // The factor keeps the two ends apart when both radii are equal.
        const float fade = SmoothStep(InverseLerp(OuterRadius, inner * 0.99f, radius));
        const float aside = cell.y * 2 - 1;
        // `aside` runs from -1 to 1 across the cone. Light is full up to 0.6 and half at 0.8. A
        // full circle has no sides to fade.
        const float cone = Angle < 360 ? SmoothStep((1 - std::abs(aside)) / ConeSoftness) : 1;
        return LightSample{DirectionOf(aside * std::min(Angle, 360.0f) / 2) * radius, fade * cone};
    });
}

void PolygonLight::Draw(DrawList& list) const {
    if (ShapePath.size() < 3) {
        return;
    }
    Rect bounds{ShapePath.front(), ShapePath.front()};
    for (const Vec2& corner : ShapePath) {
        bounds.Encapsulate(corner);
    }
    const Affine transform = GetNode().DrawMatrix();
    if (!list.IsVisible(bounds, transform)) {
        return;
    }

    constexpr float LeastFalloff = 1e-3f;
    // The sign makes distances positive inside for either winding, and the lower limit prevents a
    // division by zero.
    const float inward = Sign(SignedArea(ShapePath)) / std::max(Falloff, LeastFalloff);
    DrawGrid(list, transform, Brightness(), [&](Vec2 cell) {
        LightSample light{bounds.Min + bounds.Size() * cell, 1};
        for (std::size_t i = 0; i < ShapePath.size(); ++i) {
            const Vec2 side = Normalized(ShapePath[(i + 1) % ShapePath.size()] - ShapePath[i]);
            // Each side multiplies in its own fade: with a falloff of 2, a point 1 inside a side
            // gets 0.5, and 1 inside two sides 0.25. Being outside any side gives 0, which is why
            // the path must be convex.
            light.Strength *= SmoothStep(Cross(side, light.Position - ShapePath[i]) * inward);
        }
        return light;
    });
}

}  // namespace engine
