#include "game/functions_tools/panels/reachable_area.h"

#include <algorithm>
#include <limits>

#include "engine/render/screen.h"
#include "engine/ui/pointer/raycast.h"
#include "engine/ui/ui_rect.h"

namespace plonx {

namespace {

/// Between a control and the edge of the screen or the HUD, in pixels of a screen 1080 pixels high.
constexpr float Gap = 8;
constexpr float ReferenceHeight = 1080;

/// Edges that line up on the screen come out of their own transforms a little apart, and a control put against one
/// must not be taken to overlap the other.
constexpr float Slack = 0.01f;

/// A rectangle that only touches another's edge is clear of it.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.Min.x < b.Max.x - Slack && a.Max.x > b.Min.x + Slack && a.Min.y < b.Max.y - Slack &&
           a.Max.y > b.Min.y + Slack;
}

bool Contains(const Rect& outer, const Rect& inner) {
    return outer.Min.x <= inner.Min.x && outer.Min.y <= inner.Min.y && outer.Max.x >= inner.Max.x &&
           outer.Max.y >= inner.Max.y;
}

}  // namespace

ReachableArea::ReachableArea(const Canvas& canvas) {
    const float gap = Gap * Screen::Size().y / ReferenceHeight;
    _screen = Rect{{0, 0}, Screen::Size()}.Expanded(-gap);
    std::vector<Rect> covers;
    CollectCovers(canvas, covers);
    for (Rect& cover : covers) {
        cover = cover.Expanded(gap);
    }
    // A button on a bar covers nothing that the bar does not, and each cover multiplies the places to try.
    for (const Rect& cover : covers) {
        const bool isInside = std::ranges::any_of(covers, [&cover](const Rect& other) {
            return &other != &cover && Contains(other, cover) && (other != cover || &other < &cover);
        });
        if (!isInside && Overlaps(cover, _screen)) {
            _covers.push_back(cover);
        }
    }
}

bool ReachableArea::IsClear(const Rect& rect) const {
    return IsClear(rect, {});
}

bool ReachableArea::IsClear(const Rect& rect, Vec2 shift, const HalfPlane& side) const {
    return side.Contains(rect.Center() + shift) && IsClearAt(rect.Center() + shift, rect.Size() / 2.0f);
}

bool ReachableArea::IsClearAt(Vec2 center, Vec2 half) const {
    const Rect rect = Rect::FromCenter(center, half * 2.0f);
    return Contains(_screen.Expanded(Slack), rect) &&
           std::ranges::none_of(_covers, [&rect](const Rect& cover) { return Overlaps(cover, rect); });
}

Vec2 ReachableArea::ShiftToClear(const Rect& rect, const HalfPlane& side) const {
    const Vec2 half = rect.Size() / 2.0f;
    const Vec2 center = rect.Center();
    if (IsClearAt(center, half)) {
        return {};
    }
    // A rectangle larger than the screen is centred on it.
    const Vec2 lowest = glm::min(_screen.Min + half, _screen.Center());
    const Vec2 highest = glm::max(_screen.Max - half, _screen.Center());
    const Vec2 inside = glm::clamp(center, lowest, highest);

    // The nearest clear place has each coordinate either where it was or against the side of a cover.
    std::vector<float> xs{inside.x};
    std::vector<float> ys{inside.y};
    for (const Rect& cover : _covers) {
        xs.insert(xs.end(), {cover.Min.x - half.x, cover.Max.x + half.x});
        ys.insert(ys.end(), {cover.Min.y - half.y, cover.Max.y + half.y});
    }
    Vec2 best = inside;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const float x : xs) {
        for (const float y : ys) {
            const Vec2 place(x, y);
            const float distance = LengthSquared(place - center);
            if (distance < bestDistance && side.Contains(place) && IsClearAt(place, half)) {
                best = place;
                bestDistance = distance;
            }
        }
    }
    return best - center;
}

}  // namespace plonx
