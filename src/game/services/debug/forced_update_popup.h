#pragma once

namespace plonx {

/// The popup that asks the player to update, as the debug options show and remove it by hand.
class IForcedUpdatePopup {
public:
    /// Shows the popup as if an update were required.
    virtual void Simulate() = 0;
    /// Removes the popup that was shown last.
    virtual void DestroyPopup() = 0;

protected:
    ~IForcedUpdatePopup() = default;
};

}  // namespace plonx
