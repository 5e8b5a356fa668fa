/*
 * Cuts an outline into convex polygons that are small enough for Convex. The ring is first turned
 * counter-clockwise, as the later tests of its bends assume; then ears are clipped off it as
 * triangles, and neighbours are merged back into larger pieces. Slivers are dropped at the end, so
 * the result may be empty.
 */
#include "engine/physics/geometry/outline.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

using Ring = std::vector<Vec2>;

/// The sine of the slightest bend that still counts as a corner.
constexpr float MinBend = 1e-4f;

/// A corner of a ring with its two neighbours.
struct Corner {
    Vec2 Before;
    Vec2 At;
    Vec2 After;

    // The size is added before 1 is taken off, so that the unsigned index cannot wrap: for corner
    // 0 of 4, the one before is 3. The ring must not be empty.
    Corner(const Ring& ring, size_t index)
        : Before(ring[(index + ring.size() - 1) % ring.size()]),
          At(ring[index]),
          After(ring[(index + 1) % ring.size()]) {}

    float Turn() const { return Cross(At - Before, After - At); }
    // The cross product is both lengths times the sine of the bend, so this does not depend on
    // scale. A repeated point has an edge of length 0 and counts as flat.
    bool IsFlat() const { return std::abs(Turn()) <= MinBend * Length(At - Before) * Length(After - At); }

    bool Covers(Vec2 point) const {
        // Compared by value, so another copy of one of these corners elsewhere in the ring does
        // not block the cut either. Other points on the border do count as covered.
        if (point == Before || point == At || point == After) {
            return false;
        }
        return Cross(At - Before, point - Before) >= 0 && Cross(After - At, point - At) >= 0 &&
               Cross(Before - After, point - After) >= 0;
    }
};

void RemoveFlatCorners(Ring& ring) {
    for (size_t i = 0; i < ring.size() && ring.size() >= 3;) {
        if (Corner(ring, i).IsFlat()) {
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            // The corner before has a new neighbour now and may have become flat, so it is looked
            // at again.
            i = i > 0 ? i - 1 : 0;
        } else {
            ++i;
        }
    }
}

bool IsConvex(const Ring& ring) {
    for (size_t i = 0; i < ring.size(); ++i) {
        if (Corner(ring, i).Turn() < 0) {
            return false;
        }
    }
    return true;
}

/// The corner that can be cut off with the shortest cut, which avoids slivers.
std::optional<size_t> FindEar(const Ring& ring) {
    std::optional<size_t> best;
    float shortestCut = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Corner corner(ring, i);
        const float cut = Length(corner.After - corner.Before);
        // Corners that bend inwards, or whose cut is no shorter than the best, are skipped before
        // the costlier search of the whole ring.
        if (corner.Turn() < 0 || (best && cut >= shortestCut)) {
            continue;
        }
        if (std::ranges::none_of(ring, [&](Vec2 point) { return corner.Covers(point); })) {
            best = i;
            shortestCut = cut;
        }
    }
    return best;
}

std::vector<Ring> Triangulate(Ring ring) {
    std::vector<Ring> triangles;
    // Each cut can flatten the corners beside it, so they are removed again every time. A square
    // gives one triangle, then the remaining three corners give the second, and two points end the
    // loop.
    for (RemoveFlatCorners(ring); ring.size() >= 3; RemoveFlatCorners(ring)) {
        const std::optional<size_t> ear = FindEar(ring);
        if (!ear) {
            // An outline that crosses itself can run out of ears. The triangles found so far are
            // kept.
            break;
        }
        const Corner corner(ring, *ear);
        triangles.push_back({corner.Before, corner.At, corner.After});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(*ear));
    }
    return triangles;
}

/// The union of two rings that share an edge, when it is one convex piece.
std::optional<Ring> Merge(const Ring& first, const Ring& second) {
    for (size_t i = 0; i < first.size(); ++i) {
        for (size_t j = 0; j < second.size(); ++j) {
            // Both rings run counter-clockwise, so they pass a shared edge in opposite directions.
            // Exact comparison works because the corners are unchanged copies from one outline.
            if (first[i] != second[(j + 1) % second.size()] || second[j] != first[(i + 1) % first.size()]) {
                continue;
            }
            Ring merged;
            // Each loop leaves out the corner its ring starts from, which the other ring supplies.
            // So both ends of the shared edge appear once, and two triangles give 2 + 2 = 4
            // corners.
            for (size_t k = 1; k < first.size(); ++k) {
                merged.push_back(first[(i + k) % first.size()]);
            }
            for (size_t k = 1; k < second.size(); ++k) {
                merged.push_back(second[(j + k) % second.size()]);
            }
            RemoveFlatCorners(merged);
            if (merged.size() > Convex::MaxPoints || !IsConvex(merged)) {
                return std::nullopt;
            }
            return merged;
        }
    }
    return std::nullopt;
}

void MergeNeighbours(std::vector<Ring>& rings) {
    for (size_t i = 0; i < rings.size(); ++i) {
        for (size_t j = i + 1; j < rings.size(); ++j) {
            if (std::optional<Ring> merged = Merge(rings[i], rings[j])) {
                rings[i] = std::move(*merged);
                // The erased ring comes after the grown one, whose index therefore stays valid.
                rings.erase(rings.begin() + static_cast<std::ptrdiff_t>(j));
                // The grown piece may now border on one that was passed over.
                j = i;
            }
        }
    }
}

}  // namespace

std::vector<Convex> Decompose(std::span<const Vec2> outline) {
    Ring ring(outline.begin(), outline.end());
    if (SignedArea(ring) < 0) {
        std::ranges::reverse(ring);
    }
    std::vector<Ring> rings = Triangulate(std::move(ring));
    MergeNeighbours(rings);

    std::vector<Convex> pieces;
    for (const Ring& corners : rings) {
        // No ring has more corners than a Convex holds, since merging respects that limit, so none
        // are cut off here. Rings that are too thin are left out.
        if (const std::optional<Convex> piece = Convex::Polygon(corners)) {
            pieces.push_back(*piece);
        }
    }
    return pieces;
}

}  // namespace engine
