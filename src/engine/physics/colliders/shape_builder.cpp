/*
 * Maps shapes from a collider's space and appends them, as convex pieces, to the caller's list.
 * The public methods place and scale a shape, and the private ones then leave out what is too
 * small, too flat or too far out, and raise a flag that stays up.
 */
#include "engine/physics/colliders/shape_builder.h"

#include "engine/physics/simulation/safe_values.h"

namespace engine {
namespace {

constexpr float MinRadius = 1e-4f;
/// A capsule up to this radius becomes one octagon in place of three pieces, which makes a heap of limbs several
/// times cheaper. The difference is thinner than an outline.
constexpr float MaxFacetedRadius = 0.06f;
/// Half the length of that octagon's end face, in radii.
constexpr float EndFacet = 0.35f;

}  // namespace

void ShapeBuilder::AddCircle(float radius) {
    // A circle stays a circle under uneven scale and takes the larger one: radius 1 scaled by 2
    // and 3 becomes 3.
    AddCircle(_map.Origin, radius * std::max(Length(_map.X), Length(_map.Y)), 1);
}

void ShapeBuilder::AddCapsule(Vec2 size) {
    Vec2 along = _map.X * (size.x / 2);
    Vec2 across = _map.Y * (size.y / 2);
    // The longer half becomes the shaft, so a capsule may lie either way, and uneven scale can
    // turn it.
    if (Length(across) > Length(along)) {
        std::swap(along, across);
    }
    const float radius = Length(across);
    const float halfShaft = Length(along) - radius;
    // Written as a negation so that a NaN fails it too. A capsule with hardly any shaft becomes a
    // circle.
    if (!(radius >= MinRadius && halfShaft >= 2 * MinRadius)) {
        AddCircle(_map.Origin, radius, 1);
        return;
    }

    const Vec2 axis = along / Length(along);
    const Vec2 side = Perpendicular(axis) * radius;
    const Vec2 center = _map.Origin;
    const Vec2 shaft = axis * halfShaft;
    if (radius <= MaxFacetedRadius) {
        // With a radius of 0.05 and a half length of 0.2, the shaft ends at 0.15, the shoulder
        // lies at 0.1675, and the end face reaches 0.0175 to each side.
        const Vec2 shoulder = shaft + axis * (radius * EndFacet);
        const Vec2 tip = side * EndFacet;
        AddPolygon(std::array{center + shoulder - side, center + along - tip, center + along + tip,
                              center + shoulder + side, center - shoulder + side, center - along + tip,
                              center - along - tip, center - shoulder - side});
        return;
    }
    AddPolygon(std::array{center + shaft - side, center + shaft + side, center - shaft + side, center - shaft - side});
    // Half of each end circle lies inside the box, so half its area counts. Both together add one
    // full circle, which is the capsule's true area.
    AddCircle(center + shaft, radius, 0.5f);
    AddCircle(center - shaft, radius, 0.5f);
}

void ShapeBuilder::AddPolygon(const Convex& polygon) {
    Convex mapped = polygon;
    for (int i = 0; i < polygon.Count; ++i) {
        mapped.Points[i] = _map.Point(polygon.Points[i]);
    }
    AddPolygon(mapped.Corners());
}

void ShapeBuilder::AddSegment(Vec2 from, Vec2 to, float radius) {
    const Convex segment = Convex::Segment(_map.Point(from), _map.Point(to), radius);
    // Ends that were welded leave one point. It is dropped without raising the flag, as a polyline
    // may repeat points.
    if (segment.Count == 2) {
        Add(segment);
    }
}

void ShapeBuilder::AddPolygon(std::span<const Vec2> corners) {
    if (const std::optional<Convex> polygon = Convex::Polygon(corners)) {
        Add(*polygon);
    } else {
        _hasRefused = true;
    }
}

void ShapeBuilder::AddCircle(Vec2 center, float radius, float areaShare) {
    if (radius >= MinRadius) {
        Add(Convex::Circle(center, radius), areaShare);
    } else {
        _hasRefused = true;
    }
}

void ShapeBuilder::Add(const Convex& shape, float areaShare) {
    const auto isInBounds = [&](Vec2 corner) { return Length(corner) + shape.Radius <= MaxCoordinate; };
    if (std::ranges::all_of(shape.Corners(), isInBounds)) {
        _pieces.push_back({shape, areaShare});
    } else {
        _hasRefused = true;
    }
}

}  // namespace engine
