/*
 * Passes a scene's pointer events on to the shared hand and keeps no state of its own.
 */
#include "game/input_ui/touch/hand_data_updater.h"

#include "game/common/the.h"
#include "game/input_ui/touch/player_hand.h"

namespace plonx {

void HandDataUpdater::UpdateScreenPosition(Vec2 position) {
    The::Hand().SetScreenPosition(position);
}

void HandDataUpdater::OnPointerUp() {
    The::Hand().OnUI = false;
    The::Hand().DropItem();
}

}  // namespace plonx
