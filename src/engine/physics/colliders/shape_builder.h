#pragma once

#include <vector>

#include "engine/physics/geometry/convex.h"

namespace engine {

class ColliderLink;

/// One of the convex shapes of which a collider is made.
struct Piece {
    Convex Shape;
    /// How much of its area counts, where it overlaps another piece.
    float AreaShare = 1;
    /// Its collider's layer as of the last sync, so that a search can pass over it without reading the collider.
    int Layer = 0;
    ColliderLink* Owner = nullptr;
};

/// Takes a collider's description of its shape, and maps it to pieces that are safe to simulate.
class ShapeBuilder {
public:
    ShapeBuilder(const Affine& map, std::vector<Piece>& pieces) : _map(map), _pieces(pieces) {}

    void AddCircle(float radius);
    void AddCapsule(Vec2 size);
    void AddPolygon(const Convex& polygon);
    void AddSegment(Vec2 from, Vec2 to, float radius);

    /// Whether a shape was left out, because it has no area or is out of bounds.
    bool HasRefused() const { return _hasRefused; }

private:
    void AddPolygon(std::span<const Vec2> corners);
    void AddCircle(Vec2 center, float radius, float areaShare);
    void Add(const Convex& shape, float areaShare = 1);

    Affine _map;
    std::vector<Piece>& _pieces;
    bool _hasRefused = false;
};

}  // namespace engine
