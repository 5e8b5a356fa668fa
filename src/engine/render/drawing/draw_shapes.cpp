#include "engine/render/drawing/draw_shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/per_run.h"
#include "engine/render/textures/contour.h"
#include "engine/render/textures/sprite.h"

namespace engine {

namespace {

/// How far the point of a sharp corner may reach, in half widths.
constexpr float MiterLimit = 2;
constexpr int CapSteps = 4;

/// Buffers that all shapes share, so that a steady frame allocates nothing.
struct Scratch {
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<StrokePoint> Points;
    std::vector<std::uint32_t> Corners;

    static Scratch& Cleared() {
        Scratch& scratch = PerRun<Scratch>();
        scratch.Vertices.clear();
        scratch.Indices.clear();
        scratch.Points.clear();
        return scratch;
    }

    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Indices.insert(Indices.end(), {a, b, c, a, c, d});
    }
};

/// Builds a line as a ladder of rungs. Each has four vertices: the outer two are clear and a pixel further out,
/// which smooths the edges.
class StrokeBuilder {
public:
    StrokeBuilder(Scratch& mesh, const StrokeStyle& style, float pixel) : _mesh(mesh), _style(style), _pixel(pixel) {}

    void Build(std::span<const StrokePoint> points) {
        const std::size_t count = points.size();
        const std::size_t sides = _style.Closed ? count : count - 1;
        const auto sideVector = [&](std::size_t side) {
            return points[(side + 1) % count].Position - points[side % count].Position;
        };
        float total = 0;
        for (std::size_t side = 0; side < sides; ++side) {
            total += Length(sideVector(side));
        }
        const float repeatLength = _style.TextureLength > 0 ? _style.TextureLength : total;

        Vec2 incoming = Normalized(sideVector(_style.Closed ? count - 1 : 0));
        if (!_style.Closed) {
            AddCap(points.front(), incoming, -1);
        }
        for (std::size_t i = 0; i <= sides; ++i) {
            const Vec2 outgoing = i < sides || _style.Closed ? Normalized(sideVector(i)) : incoming;
            const Vec2 left = Miter(incoming, outgoing);
            AddRung(points[i % count], left, -left);
            if (i < sides) {
                _u += Length(sideVector(i)) / repeatLength;
            }
            incoming = outgoing;
        }
        if (!_style.Closed) {
            AddCap(points.back(), incoming, 1);
        }
    }

private:
    /// `end` is -1 for the start of the line and 1 for its end.
    void AddCap(StrokePoint point, Vec2 direction, float end) {
        const Vec2 left = Perpendicular(direction);
        if (!_style.RoundCaps) {
            point.Position += direction * end * _pixel;
            point.Color.A = 0;
            AddRung(point, left, -left);
            return;
        }
        for (int step = 1; step <= CapSteps; ++step) {
            const Vec2 turn = DirectionOf(90.0f * static_cast<float>(end < 0 ? CapSteps + 1 - step : step) / CapSteps);
            const Vec2 ahead = direction * end * turn.y;
            AddRung(point, ahead + left * turn.x, ahead - left * turn.x);
        }
    }

    void AddRung(const StrokePoint& point, Vec2 left, Vec2 right) {
        const float width = std::max(point.Width, _pixel);
        const float inner = (width - _pixel) / 2;
        const float outer = (width + _pixel) / 2;
        const Color solid = point.Color.WithAlpha(point.Color.A * point.Width / width);
        const Color clear = solid.WithAlpha(0);
        const auto uv = [&](float v) { return Vec2{_u, v} + _style.UvOffset; };

        const auto first = static_cast<std::uint32_t>(_mesh.Vertices.size());
        _mesh.Vertices.push_back({point.Position + left * outer, uv(1), clear});
        _mesh.Vertices.push_back({point.Position + left * inner, uv(0.5f + inner / width), solid});
        _mesh.Vertices.push_back({point.Position + right * inner, uv(0.5f - inner / width), solid});
        _mesh.Vertices.push_back({point.Position + right * outer, uv(0), clear});
        if (first == 0) {
            return;
        }
        for (std::uint32_t at = first; at < first + 3; ++at) {
            _mesh.AddQuad(at - 4, at - 3, at + 1, at);
        }
    }

    Scratch& _mesh;
    const StrokeStyle& _style;
    float _pixel;
    float _u = 0;
};

/// Whether the corner at `b` turns left and has no other corner inside it.
bool IsEar(std::span<const Vec2> polygon, std::span<const std::uint32_t> corners, Vec2 a, Vec2 b, Vec2 c) {
    const float turn = Cross(b - a, c - b);
    if (turn <= 0) {
        return turn == 0;
    }
    const Rect bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    return std::ranges::none_of(corners, [&](std::uint32_t corner) {
        const Vec2& p = polygon[corner];
        if (!bounds.Contains(p) || p == a || p == b || p == c) {
            return false;
        }
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

void ApplyPattern(const Sprite& pattern, float width, float pixelScale, StrokeStyle& style, Paint& paint) {
    const float pixelSize = width / pattern.PixelSize().y;
    style.TextureLength = pattern.PixelSize().x * pixelSize;
    paint.Texture = pattern.RepeatingImage(pixelScale * pixelSize, TextureWrap::RepeatX).Texture;
}

Vec2 Miter(Vec2 incoming, Vec2 outgoing) {
    const Vec2 bisector = Normalized(incoming + outgoing);
    if (bisector == Vec2{}) {
        return Perpendicular(incoming);
    }
    const float cosine = std::max(Dot(bisector, incoming), Dot(bisector, outgoing));
    return Perpendicular(bisector) / std::max(cosine, 1 / MiterLimit);
}

void DrawStroke(DrawList& list, std::span<const StrokePoint> points, const StrokeStyle& style, const Affine& transform,
                const Paint& paint) {
    const float scale = list.PixelScale(transform);
    if (scale <= 0) {
        return;
    }
    Scratch& mesh = Scratch::Cleared();
    // Points that lie on each other have no direction between them.
    constexpr float LeastStep = 1e-4f;
    for (const StrokePoint& point : points) {
        if (mesh.Points.empty() || Distance(mesh.Points.back().Position, point.Position) > LeastStep) {
            mesh.Points.push_back(point);
        }
    }
    if (mesh.Points.size() < 2) {
        return;
    }
    StrokeBuilder(mesh, style, 1 / scale).Build(mesh.Points);
    list.AddMesh(mesh.Vertices, mesh.Indices, transform, paint);
}

void Triangulate(std::span<const Vec2> polygon, std::vector<std::uint32_t>& triangles) {
    triangles.clear();
    std::vector<std::uint32_t>& corners = PerRun<Scratch>().Corners;
    corners.resize(polygon.size());
    std::iota(corners.begin(), corners.end(), 0u);
    if (SignedArea(polygon) < 0) {
        std::ranges::reverse(corners);
    }

    std::size_t at = 0;
    std::size_t misses = 0;
    while (corners.size() >= 3) {
        at %= corners.size();
        const std::uint32_t a = corners[(at + corners.size() - 1) % corners.size()];
        const std::uint32_t b = corners[at];
        const std::uint32_t c = corners[(at + 1) % corners.size()];
        // A polygon that crosses itself may have no ear left; any corner will do then.
        if (IsEar(polygon, corners, polygon[a], polygon[b], polygon[c]) || ++misses > corners.size()) {
            triangles.insert(triangles.end(), {a, b, c});
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        }
        ++at;
    }
}

void DrawPolygon(DrawList& list, std::span<const MeshVertex> polygon, std::span<const std::uint32_t> triangles,
                 const Affine& transform, const Paint& paint) {
    const float scale = list.PixelScale(transform);
    if (polygon.size() < 3 || scale <= 0) {
        return;
    }
    Scratch& mesh = Scratch::Cleared();
    mesh.Vertices.assign(polygon.begin(), polygon.end());
    mesh.Indices.assign(triangles.begin(), triangles.end());

    const auto count = static_cast<std::uint32_t>(polygon.size());
    const auto at = [&](std::uint32_t index) { return polygon[index % count].Position; };
    float area = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        area += Cross(at(i) - at(0), at(i + 1) - at(0));
    }
    const float outward = -Sign(area) / scale;

    // A rim one pixel wide fades from each side to nothing.
    for (std::uint32_t i = 0; i < count; ++i) {
        MeshVertex rim = polygon[i];
        rim.Position += Miter(Normalized(at(i) - at(i + count - 1)), Normalized(at(i + 1) - at(i))) * outward;
        rim.Color.A = 0;
        mesh.Vertices.push_back(rim);
        const std::uint32_t next = (i + 1) % count;
        mesh.AddQuad(i, next, count + next, count + i);
    }
    list.AddMesh(mesh.Vertices, mesh.Indices, transform, paint);
}

}  // namespace engine
