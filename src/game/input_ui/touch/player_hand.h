#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// Something that the `PlayerHand` can carry.
class IDraggableItem {
public:
    virtual ~IDraggableItem() = default;
    virtual void OnDrop() = 0;
    virtual void SetScreenPosition(Vec2 position) = 0;
};

/// Holds at most one dragged item, and tells it where on the screen it is.
class PlayerHand {
public:
    bool OnUI = false;

    Vec2 ScreenPosition() const { return _screenPosition; }
    void SetScreenPosition(Vec2 position);

    IDraggableItem* HeldItem() const { return _heldItem.Get(); }
    bool IsHoldItem() const { return static_cast<bool>(_heldItem); }
    /// Drops what is held first.
    void TakeItem(IDraggableItem& item);
    void DropItem();

private:
    Vec2 _screenPosition;
    Ref<IDraggableItem> _heldItem;
};

}  // namespace plonx
