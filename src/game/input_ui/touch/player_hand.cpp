/*
 * Passes each new screen position on to the held item, and calls `OnDrop` on an item before
 * releasing or replacing it.
 */
#include "game/input_ui/touch/player_hand.h"

namespace plonx {

void PlayerHand::SetScreenPosition(Vec2 position) {
    _screenPosition = position;
    if (_heldItem) {
        _heldItem->SetScreenPosition(position);
    }
}

void PlayerHand::TakeItem(IDraggableItem& item) {
    DropItem();
    _heldItem = item;
}

void PlayerHand::DropItem() {
    if (_heldItem) {
        _heldItem->OnDrop();
    }
    _heldItem = nullptr;
}

}  // namespace plonx
