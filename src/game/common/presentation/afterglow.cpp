/*
 * Refills a countdown while the source is active, then lets it run out and derives the group's
 * opacity and activity from it.
 */
#include "game/common/presentation/afterglow.h"

#include "engine/ui/canvas/fade_group.h"

namespace plonx {

void Afterglow::LateUpdate() {
    // With the default times it starts at 1 second. Opacity stays full until 0.3 seconds remain,
    // and 0.15 gives one half.
    _timeLeft = Source->IsActiveSelf() ? HoldTime + FadeTime : std::max(0.0f, _timeLeft - Time::UnscaledDelta());
    Group->Alpha = Clamp01(_timeLeft / FadeTime);
    Group->GetNode().SetActive(_timeLeft > 0);
}

}  // namespace plonx
