#include "engine/physics/geometry/separation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float Huge = std::numeric_limits<float>::max();
/// Below this gap the direction between two nearest points is rounding noise.
constexpr float MinGap = 1e-4f;
constexpr float CastTolerance = 1e-4f;
constexpr int MaxCastSteps = 20;

/// The edge of one shape that the other shape's corners are farthest outside of.
struct Face {
    float Distance = -Huge;
    Vec2 Normal{0, 1};
    /// The other shape's corner that reaches farthest towards the edge.
    Vec2 Corner{0, 0};
};

Face BestFace(const Convex& owner, const Convex& other) {
    Face best;
    if (owner.Count < 2) {
        return best;
    }
    for (int i = 0; i < owner.Count; ++i) {
        Face face{.Distance = Huge, .Normal = owner.EdgeNormal(i)};
        for (const Vec2 corner : other.Corners()) {
            const float distance = Dot(face.Normal, corner - owner.Points[i]);
            if (distance < face.Distance) {
                face.Distance = distance;
                face.Corner = corner;
            }
        }
        if (face.Distance > best.Distance) {
            best = face;
        }
    }
    return best;
}

Vec2 NearestOnSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    const float squaredLength = Dot(edge, edge);
    if (squaredLength == 0) {
        return from;
    }
    return from + edge * std::clamp(Dot(point - from, edge) / squaredLength, 0.0f, 1.0f);
}

struct NearestPair {
    float SquaredDistance = Huge;
    Vec2 Corner{0, 0};
    Vec2 OnEdge{0, 0};
};

NearestPair NearestCornerToEdge(const Convex& corners, const Convex& edges) {
    NearestPair best;
    const int edgeCount = edges.Count < 3 ? 1 : edges.Count;
    for (int i = 0; i < edgeCount; ++i) {
        for (const Vec2 corner : corners.Corners()) {
            const Vec2 onEdge =
                NearestOnSegment(corner, edges.Points[i], edges.Points[i + 1 == edges.Count ? 0 : i + 1]);
            const float squaredDistance = Dot(corner - onEdge, corner - onEdge);
            if (squaredDistance < best.SquaredDistance) {
                best = {squaredDistance, corner, onEdge};
            }
        }
    }
    return best;
}

/// The separation along the best edge normal: exact for an overlap, too small for a gap between corners.
Separation SeparateByFaces(const Convex& first, const Convex& second) {
    const Face ofFirst = BestFace(first, second);
    const Face ofSecond = BestFace(second, first);
    if (ofFirst.Distance > ofSecond.Distance) {
        return {ofFirst.Distance, -ofFirst.Normal, ofFirst.Corner};
    }
    return {ofSecond.Distance, ofSecond.Normal, ofSecond.Corner - ofSecond.Normal * ofSecond.Distance};
}

/// Rounding in placing a shape along its path and in measuring a gap, with room to spare: a few thousandths, and a
/// hundred thousandth of the distance from the origin, where the steps between floats are wider.
constexpr float BoundsSlack = 2e-3f;
constexpr float BoundsSlackPerUnit = 1e-5f;

}  // namespace

// Each turn of `Cast`'s loop moves on by at least the gap over the travel, and never past the end, so that bounds
// apart by more than its turns can bridge end it without an impact.
bool CannotReach(const Convex& mover, Vec2 travel, const Convex& obstacle) {
    const Rect path = mover.SweptBounds(travel);
    const Rect other = obstacle.Bounds();
    const float farthest =
        std::max({std::abs(path.Min.x), std::abs(path.Max.x), std::abs(path.Min.y), std::abs(path.Max.y),
                  std::abs(other.Min.x), std::abs(other.Max.x), std::abs(other.Min.y), std::abs(other.Max.y)});
    const float gap = std::max({other.Min.x - path.Max.x, path.Min.x - other.Max.x, other.Min.y - path.Max.y,
                                path.Min.y - other.Max.y}) -
                      (BoundsSlack + BoundsSlackPerUnit * farthest);
    return gap > CastTolerance && gap * (MaxCastSteps - 1) > Length(travel);
}

Separation SeparateCores(const Convex& first, const Convex& second) {
    const bool hasFaces = first.Count > 1 || second.Count > 1;
    const Separation byFaces = hasFaces ? SeparateByFaces(first, second) : Separation{};
    // Points and segments on one line have no face between them, however far apart they are.
    const bool hasArea = first.Count > 2 || second.Count > 2;
    if (byFaces.Distance < (hasArea ? 0 : -MinGap)) {
        return byFaces;
    }

    const NearestPair fromFirst = NearestCornerToEdge(first, second);
    const NearestPair fromSecond = NearestCornerToEdge(second, first);
    const bool firstIsNearer = fromFirst.SquaredDistance <= fromSecond.SquaredDistance;
    const Vec2 onFirst = firstIsNearer ? fromFirst.Corner : fromSecond.OnEdge;
    const Vec2 onSecond = firstIsNearer ? fromFirst.OnEdge : fromSecond.Corner;
    const float gap = Length(onFirst - onSecond);
    return {gap, gap < MinGap ? byFaces.Normal : (onFirst - onSecond) / gap, onSecond};
}

Separation Separate(const Convex& first, const Convex& second) {
    return WithRadii(SeparateCores(first, second), first, second);
}

bool Overlap(const Convex& first, const Convex& second) {
    if (!first.Bounds().Overlaps(second.Bounds())) {
        return false;
    }
    // Most of what lies in a wind or a lake is settled by one corner.
    if (first.Count > 2 && BestFace(first, Convex::Circle(second.Points[0], 0)).Distance <= 0) {
        return true;
    }
    return Separate(first, second).Distance <= 0;
}

std::optional<Impact> StillCast(const Separation& cores, const Convex& mover, const Convex& obstacle) {
    // The first turn of `Cast`'s loop, which is its last when there is no travel to follow.
    const Separation separation = WithRadii(cores, mover, obstacle);
    if (separation.Distance <= CastTolerance) {
        return Impact{0, separation.Point, separation.Normal};
    }
    return std::nullopt;
}

std::optional<Impact> Cast(const Convex& mover, Vec2 travel, const Convex& obstacle, float depth) {
    // The distance is convex along a straight path, so following its slope never overshoots.
    float fraction = 0;
    for (int step = 0;; ++step) {
        const Separation separation = Separate(mover.Moved(travel * fraction), obstacle);
        const float gap = separation.Distance + depth;
        if (gap <= CastTolerance || step == MaxCastSteps) {
            return Impact{fraction, separation.Point, separation.Normal};
        }
        const float approach = -Dot(travel, separation.Normal);
        if (gap > approach * (1 - fraction)) {
            return std::nullopt;
        }
        fraction += gap / approach;
    }
}

}  // namespace engine
