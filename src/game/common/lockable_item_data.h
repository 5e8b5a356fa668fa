#pragma once

namespace plonx {

/// Marks what can be locked until the player has earned it.
class ILockableItemData {
public:
    virtual ~ILockableItemData() = default;
};

}  // namespace plonx
