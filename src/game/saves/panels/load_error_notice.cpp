/*
 * Turns the save service's report that a load fell short into a popup with a single button. Show
 * is static and needs no notice, while Construct ties the event to the notice's own prefab and
 * node.
 */
#include "game/saves/panels/load_error_notice.h"

#include "engine/injection/container.h"
#include "game/common/consts.h"
#include "game/saves/panels/confirmation_popup.h"
#include "game/saves/service/save_service.h"

namespace plonx {

void LoadErrorNotice::Show(const TemplatePtr& popupPrefab, Node& within, std::string_view reason) {
    ConfirmationPopup::Open(popupPrefab, within)
        .Initialize("Load error", fmt::format("{}. The saved files have not been changed.", reason),
                    ConfirmationPopupButtonData("Close", {}, Consts::ConfirmationPopupButton::OkColor));
}

void LoadErrorNotice::Construct(Container& container) {
    container.Resolve<SaveService>().OnLoadFellShort.Subscribe(
        this, [this](const std::string& reason) { Show(PopupPrefab, GetNode(), reason); });
}

}  // namespace plonx
