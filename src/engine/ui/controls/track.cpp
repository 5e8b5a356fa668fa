/*
 * Converts between screen points, fractions and anchors along a track for any of the four
 * directions. Each calculation runs on one axis from the low coordinate upwards, and is mirrored
 * as one minus the fraction for the two reversed directions.
 */
#include "engine/ui/controls/track.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

Axis AxisOf(TrackDirection direction) {
    const bool isLevel = direction == TrackDirection::LeftToRight || direction == TrackDirection::RightToLeft;
    return isLevel ? Axis::Horizontal : Axis::Vertical;
}

bool IsReversed(TrackDirection direction) {
    return direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom;
}

}  // namespace

float FractionAlong(const UiRect& track, TrackDirection direction, Vec2 screenPoint) {
    const Axis axis = AxisOf(direction);
    const float length = Along(track.Size(), axis);
    // A track without length gives 0 before mirroring, which avoids dividing by zero.
    const float fraction =
        length > 0 ? Along(track.ScreenToLocal(screenPoint) - track.LocalRect().Min, axis) / length : 0;
    return IsReversed(direction) ? 1 - fraction : fraction;
}

void AnchorAlong(UiRect& rect, TrackDirection direction, float from, float to) {
    Vec2 min = rect.AnchorMin();
    Vec2 max = rect.AnchorMax();
    // Mirroring also swaps the ends, so that the minimum stays below the maximum: 0 to 0.25 from
    // right to left becomes 0.75 to 1.
    Along(min, AxisOf(direction)) = IsReversed(direction) ? 1 - to : from;
    Along(max, AxisOf(direction)) = IsReversed(direction) ? 1 - from : to;
    rect.SetAnchors(min, max);
}

UiRect& TrackOf(const UiRect& handle) {
    return UiRect::Of(*handle.GetNode().Parent());
}

}  // namespace engine
