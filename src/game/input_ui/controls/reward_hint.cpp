/*
 * Moves the node back to its start before each slide, so showing it again replays the movement.
 */
#include "game/input_ui/controls/reward_hint.h"

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"

namespace plonx {

void RewardHint::Show() {
    GetNode().SetActive(true);
    UiRect& rect = UiRect::Of(GetNode());
    rect.SetAnchoredPosition(_startPosition);
    TweenAnchoredPosition(rect, _endPosition, _duration);
}

}  // namespace plonx
