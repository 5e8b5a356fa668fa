/*
 * Draws an image by one of three routes: a bordered sprite is sliced into a shortened rectangle, a
 * full borderless sprite is drawn whole, and the rest becomes a polygon fan. The fill is clamped
 * and the aspect fitted before the route is chosen. The fan's points are fractions of a unit
 * square, applied both to the area and to the sprite's texture rectangle, so a partial fill cuts
 * the picture instead of squashing it.
 */
#include "engine/ui/graphics/ui_image.h"

#include <array>

#include "engine/render/drawing/draw_sprite.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// The smaller ratio wins, so neither side sticks out: a 50 by 50 shape in a 200 by 100 area has
// ratios 4 and 2 and becomes 100 by 100.
Rect FittedInside(const Rect& area, Vec2 shape) {
    const Vec2 ratio = area.Size() / shape;
    return Rect::FromCenter(area.Center(), shape * std::min(ratio.x, ratio.y));
}

// Moves the edge opposite the starting one. The last branch takes whatever is not left, right or
// bottom, so radial fills must be sorted out before the call.
Rect FilledPart(Rect area, FillFrom from, float amount) {
    const Vec2 filled = area.Size() * amount;
    if (from == FillFrom::Left) {
        area.Max.x = area.Min.x + filled.x;
    } else if (from == FillFrom::Right) {
        area.Min.x = area.Max.x - filled.x;
    } else if (from == FillFrom::Bottom) {
        area.Max.y = area.Min.y + filled.y;
    } else {
        area.Min.y = area.Max.y - filled.y;
    }
    return area;
}

/// A polygon within the unit square, which stands for the image.
struct FillOutline {
    // Seven is the most a sector needs: the centre, the start, four corners and the end.
    std::array<Vec2, 7> Points;
    size_t Count = 0;

    void Add(Vec2 point) { Points.at(Count++) = point; }
};

FillOutline SectorOutline(float amount, bool clockwise) {
    const auto edgePoint = [clockwise](float degrees) {
        // Dividing by the larger component pushes the direction out to the square's edge, so that
        // 45 degrees lands exactly on a corner.
        const Vec2 direction = DirectionOf(90 + (clockwise ? -degrees : degrees));
        return 0.5f + (0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    FillOutline outline;
    outline.Add({0.5f, 0.5f});
    outline.Add(edgePoint(0));
    for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Only corners that the sweep has passed are added. An amount of 0.5 sweeps 180 degrees,
        // which takes in 45 and 135 and makes five points with the centre and both ends.
        if (corner < 360 * amount) {
            outline.Add(edgePoint(corner));
        }
    }
    outline.Add(edgePoint(360 * amount));
    return outline;
}

bool IsRadial(FillFrom from) {
    return from == FillFrom::TopClockwise || from == FillFrom::TopAnticlockwise;
}

FillOutline OutlineOf(FillFrom from, float amount) {
    if (IsRadial(from)) {
        return SectorOutline(amount, from == FillFrom::TopClockwise);
    }
    const auto [min, max] = FilledPart({{0, 0}, {1, 1}}, from, amount);
    return {{min, {max.x, min.y}, max, {min.x, max.y}}, 4};
}

void DrawOutline(DrawList& list, const Sprite* sprite, const Rect& area, const FillOutline& outline,
                 const Affine& transform, Paint paint) {
    Rect uv;
    if (sprite) {
        const Vec2 magnification = area.Size() / sprite->PixelSize() * list.PixelScale(transform);
        // The axis that is magnified more decides which image of the sprite is used.
        const SpriteImage image = sprite->Image(std::max(magnification.x, magnification.y));
        paint.Texture = image.Texture;
        uv = image.Uv;
    }
    std::array<MeshVertex, std::tuple_size_v<decltype(outline.Points)>> vertices;
    for (size_t index = 0; index < outline.Count; ++index) {
        vertices[index].Position = glm::mix(area.Min, area.Max, outline.Points[index]);
        vertices[index].Uv = glm::mix(uv.Min, uv.Max, outline.Points[index]);
    }
    list.AddFan({vertices.data(), outline.Count}, transform, paint);
}

/// Corners shrink evenly where the area is too small for them, and so stay round.
float FittingBorderScale(const SpriteBorder& border, Vec2 size, float wanted) {
    // At least 1, so that a border missing on one axis does not divide by zero. Borders of 20 and
    // 20 in a width of 30 bring a wanted scale of 1 down to 0.75.
    const Vec2 borders = glm::max(Vec2{border.Left + border.Right, border.Bottom + border.Top}, 1.0f);
    return std::min({wanted, size.x / borders.x, size.y / borders.y});
}

}  // namespace

void UiImage::SetNativeSize() {
    if (ShownSprite()) {
        Rectangle().SetSize(ShownSprite()->PixelSize());
    }
}

void UiImage::Draw(DrawList& list, const Affine& transform, engine::Color color) {
    const engine::Sprite* sprite = ShownSprite().get();
    Rect area = Rectangle().LocalRect();
    const float amount = Clamp01(FillAmount);
    if (!(amount > 0) || area.Width() <= 0 || area.Height() <= 0 || !list.IsVisible(area, transform)) {
        return;
    }
    if (PreserveAspect) {
        if (!sprite) {
            return;
        }
        area = FittedInside(area, sprite->PixelSize());
    }
    const Paint paint{.Tint = color};
    if (sprite && sprite->Border() != SpriteBorder{} && !IsRadial(FillFrom)) {
        // A sliced bar gets shorter instead of being cut, and keeps its round ends.
        area = FilledPart(area, FillFrom, amount);
        // Measured on the shortened area, so the corners shrink along with a nearly empty bar.
        const float scale = FittingBorderScale(sprite->Border(), area.Size(), BorderScale);
        DrawSprite(list, *sprite, {.Area = area, .Fill = SpriteFill::Sliced, .UnitsPerPixel = scale}, transform, paint);
    } else if (sprite && amount == 1) {
        DrawSprite(list, *sprite, {.Area = area}, transform, paint);
    } else {
        DrawOutline(list, sprite, area, OutlineOf(FillFrom, amount), transform, paint);
    }
}

}  // namespace engine
