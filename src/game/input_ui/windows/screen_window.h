#pragma once

#include <memory>

#include "game/common/prelude.h"

namespace plonx {

/// The number by which a window host finds a popup or a panel.
enum class WindowTypeEnum {
    None = 0,
    SaveLoadPanel = 100,
    AdsSpecialOfferReceivedPopup = 200,
    AdsSpecialOfferPopup = 201,
    AdsProlongationPopup = 202,
    DialogGUI = 300,
    EquipmentGUI = 400,
    JoystickGUI = 500,
    AdsLockedDependencies = 600,
    NotEnoughItemsPopup = 610,
    CantCreateCCPopup = 620,
    OneTimeItemOffer = 700,
    OneTimeItemOfferCloseConfirmation = 701,
};

/// The base of what a screen window may be shown with.
struct IScreenWindowShowParams {
    virtual ~IScreenWindowShowParams() = default;
};

using ShowParamsPtr = std::shared_ptr<const IScreenWindowShowParams>;

/// A component on a direct child of a window host, which that shows and hides by its type.
class IScreenWindow {
public:
    virtual ~IScreenWindow() = default;

    virtual WindowTypeEnum WindowType() const = 0;
    /// The host passes no parameters.
    virtual Task<> ShowAsync(ShowParamsPtr showParams = nullptr) = 0;
    virtual Task<> HideAsync() = 0;

    Node& WindowNode() { return dynamic_cast<Component&>(*this).GetNode(); }
};

}  // namespace plonx
