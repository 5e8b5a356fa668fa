#pragma once

#include "engine/ui/alignment.h"

namespace engine {

class UiRect;

/// How far along a track a screen point lies: 0 at its start and 1 at its end, not clamped.
float FractionAlong(const UiRect& track, TrackDirection direction, Vec2 screenPoint);

/// Anchors a rectangle between two fractions of its parent, which is a track. The other axis is left alone.
void AnchorAlong(UiRect& rect, TrackDirection direction, float from, float to);

/// The rectangle of a handle's parent.
UiRect& TrackOf(const UiRect& handle);

}  // namespace engine
