/*
 * Turns a texture's alpha into polygons and thins them. TraceContours scans for pixels where a
 * border can start and has one Tracer follow it; ConvexHull wraps loose points, then thins them
 * with SimplifyContour and CutCorners. Points are in pixels with y upwards, and the signs of
 * SignedArea and Turn rely on anticlockwise order.
 */
#include "engine/render/textures/contour.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/polyline.h"
#include "engine/render/textures/texture.h"

namespace engine {

namespace {

constexpr float HalfOpaque = 127.5f;

struct Cell {
    int X = 0;
    int Y = 0;

    Cell operator+(Cell other) const { return {X + other.X, Y + other.Y}; }
    bool operator==(const Cell&) const = default;
    Cell TurnedLeft() const { return {-Y, X}; }
    Cell TurnedRight() const { return {Y, -X}; }
    Vec2 ToVec2() const { return {static_cast<float>(X), static_cast<float>(Y)}; }
};

/// Walks along the borders between opaque and clear pixels, keeping the opaque ones on its left.
class Tracer {
public:
    explicit Tracer(const Texture& texture)
        : _texture(texture), _traced(static_cast<std::size_t>(texture.Width() * texture.Height())) {}

    // Testing and marking only downward sides is enough, since a closed border, around a patch or
    // a hole, has at least one. In row 0 this reads row -1, so Pixel must answer outside the
    // texture.
    bool StartsContour(Cell cell) const { return IsOpaque(cell) && !IsOpaque(cell + Down) && !_traced[Index(cell)]; }

    Contour Trace(Cell start) {
        Contour contour;
        Cell cell = start;
        Cell outward = Down;
        // A thin patch can pass the start pixel again on another side, so both pixel and side must
        // match to end the walk.
        do {
            if (outward == Down) {
                _traced[Index(cell)] = true;
            }
            contour.push_back(Crossing(cell, outward));
            // With outward down, ahead is to the right. Testing it before the diagonal keeps
            // patches apart that touch only at a corner.
            const Cell ahead = cell + outward.TurnedLeft();
            if (!IsOpaque(ahead)) {
                outward = outward.TurnedLeft();
            } else if (IsOpaque(ahead + outward)) {
                cell = ahead + outward;
                outward = outward.TurnedRight();
            } else {
                cell = ahead;
            }
        } while (cell != start || outward != Down);
        return contour;
    }

private:
    static constexpr Cell Down{0, -1};

    float Alpha(Cell cell) const { return _texture.Pixel(cell.X, cell.Y).A; }
    bool IsOpaque(Cell cell) const { return Alpha(cell) > HalfOpaque; }
    std::size_t Index(Cell cell) const { return static_cast<std::size_t>(cell.Y * _texture.Width() + cell.X); }

    Vec2 Crossing(Cell cell, Cell outward) const {
        const float inside = Alpha(cell);
        // Alpha is taken as linear between the two pixel centres: 255 against 0 gives 0.5, the
        // shared pixel edge. The divisor is above 0, because only the inner pixel exceeds
        // HalfOpaque.
        const float fraction = (inside - HalfOpaque) / (inside - Alpha(cell + outward));
        return cell.ToVec2() + Vec2{0.5f, 0.5f} + outward.ToVec2() * fraction;
    }

    const Texture& _texture;
    std::vector<bool> _traced;
};

/// Twice the area of a triangle; positive when it turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - a);
}

void AppendHalfHull(std::span<const Vec2> sorted, Contour& hull) {
    const std::size_t base = hull.size();
    for (const Vec2& point : sorted) {
        // Dropping zero turns too removes duplicates and points on a straight line. The base
        // protects the half that is already in the hull.
        while (hull.size() >= base + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 0) {
            hull.pop_back();
        }
        hull.push_back(point);
    }
    // The other half begins with this point, so keeping it would double it.
    hull.pop_back();
}

void CutCorners(Contour& hull, std::size_t maxPoints) {
    // Twice the area that the hull loses without corner i; the indices wrap round at both ends.
    const auto loss = [&](std::size_t i) {
        return Turn(hull[(i + hull.size() - 1) % hull.size()], hull[i], hull[(i + 1) % hull.size()]);
    };
    while (hull.size() > std::max<std::size_t>(maxPoints, 3)) {
        std::size_t least = 0;
        for (std::size_t i = 1; i < hull.size(); ++i) {
            if (loss(i) < loss(least)) {
                least = i;
            }
        }
        hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(least));
    }
}

}  // namespace

std::vector<Contour> TraceContours(const Texture& texture) {
    Tracer tracer(texture);
    std::vector<Contour> contours;
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            if (!tracer.StartsContour({x, y})) {
                continue;
            }
            Contour contour = tracer.Trace({x, y});
            // The walk runs clockwise around a hole, which makes its area negative.
            if (SignedArea(contour) > 0) {
                contours.push_back(std::move(contour));
            }
        }
    }
    std::ranges::sort(contours, std::greater{}, [](const Contour& contour) { return SignedArea(contour); });
    return contours;
}

Contour SimplifyContour(const Contour& contour, float tolerance) {
    if (contour.size() <= 3) {
        return contour;
    }
    // The path is cut open at a point that is sure to be a corner.
    Contour path = contour;
    const Vec2 anyPoint = path.front();
    std::ranges::rotate(path,
                        std::ranges::max_element(path, {}, [&](Vec2 point) { return Distance(point, anyPoint); }));
    // Repeating the first point brings the closing edge into the simplification; the copy is
    // dropped again afterwards.
    path.push_back(path.front());

    Contour kept;
    SimplifyPolyline(path, tolerance, kept);
    kept.pop_back();
    return kept;
}

Contour ConvexHull(std::vector<Vec2> points, std::size_t maxPoints) {
    if (points.size() < 3) {
        return points;
    }
    // Ordering by x and then y lets one pass build the lower half from left to right, and the
    // reversed pass the upper half back.
    std::ranges::sort(points, {}, [](Vec2 point) { return std::array{point.x, point.y}; });
    Contour hull;
    AppendHalfHull(points, hull);
    std::ranges::reverse(points);
    AppendHalfHull(points, hull);
    // Tracing blunts a square corner into two points less than a pixel apart.
    hull = SimplifyContour(hull, 1);
    CutCorners(hull, maxPoints);
    return hull;
}

}  // namespace engine
