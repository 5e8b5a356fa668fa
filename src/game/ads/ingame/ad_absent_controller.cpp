/*
 * Turns a failed rewarded advertisement into a confirmation popup that carries the reason.
 * Construct subscribes to the view's failure event, and the handler passes its own reference to
 * the free function, which keeps no state itself and so also serves callers without the component.
 */
#include "game/ads/ingame/ad_absent_controller.h"

#include "engine/injection/container.h"
#include "game/ads/sdk/rewarded_ad_view.h"
#include "game/common/consts.h"
#include "game/saves/panels/confirmation_popup.h"

namespace plonx {

void ShowAdAbsentPopup(const TemplatePtr& popupTemplate, Node& within, const std::string& reason,
                       Ref<ConfirmationPopup>& cached) {
    // A second failure while the popup is up is dropped, together with its reason.
    if (cached) {
        return;
    }
    ConfirmationPopup& popup = ConfirmationPopup::Open(popupTemplate, within);
    cached = popup;
    using Buttons = Consts::ConfirmationPopupButton;
    // The popup goes by itself after the press; the reference then reads as none.
    popup.Initialize(AdAbsentController::Title, reason,
                     ConfirmationPopupButtonData(AdAbsentController::ButtonText, nullptr, Buttons::OkColor, ""));
}

void AdAbsentController::Construct(Container& container) {
    container.Fill(_rewardView);
    _rewardView->OnRewardShowFailed.Subscribe(this, &AdAbsentController::ShowRewardFailed);
}

void AdAbsentController::ShowRewardFailed(const std::string& reason) {
    ShowAdAbsentPopup(_popupTemplate, _root ? *_root : GetNode(), reason, _cachedPopup);
}

}  // namespace plonx
