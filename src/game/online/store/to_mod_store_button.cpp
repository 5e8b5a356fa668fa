/*
 * Waits for one press, saves the scene under a time-stamped name, and then leaves for the main
 * menu with a request for the store. The steps run in one coroutine, so leaving happens only after
 * the save has succeeded. A failure is logged and shown in a popup, and ends the coroutine.
 */
#include "game/online/store/to_mod_store_button.h"

#include "engine/injection/container.h"
#include "engine/storage/date_time.h"
#include "engine/ui/controls/control.h"
#include "game/common/consts.h"
#include "game/common/menu_window_link.h"
#include "game/common/scene_switcher.h"
#include "game/common/signals.h"
#include "game/input_ui/menus/window_type.h"
#include "game/saves/panels/confirmation_popup.h"
#include "game/saves/panels/name_prompt.h"
#include "game/saves/service/save_service.h"
#include "game/saves/service/screenshot_service.h"

namespace plonx {

void ToModStoreButton::Construct(Container& container) {
    container.Fill(_screenshotService, _saveService, _signalBus);
    _customSceneManager = &container.Resolve<ISceneSwitcher>();
}

Task<> ToModStoreButton::RunClickAwaiter() {
    co_await Until([this] { return _button && _button->IsPressed(); });
    const TexturePtr preview = _screenshotService->TakeScreenshot(ScreenshotWidth, ScreenshotHeight);
    // The time is written without separators, so a press at 14:07:09 gives a name that ends in
    // 140709.
    const std::string name = std::string(DefaultFileName) + DateTime::Now().Format("%y%m%d%H%M%S");
    try {
        co_await _saveService->SaveToSaveFile(name, preview, false);
    } catch (const std::exception& error) {
        Log::Exception(error);
        ConfirmationPopup::Open(_savePopup, GetNode())
            .Initialize("Save error", NamePrompt::Explain(error),
                        ConfirmationPopupButtonData("Close", {}, Consts::ConfirmationPopupButton::OkColor));
        co_return;
    }
    // Fired before the exit is awaited, so the request for the store is already out when the scene
    // changes.
    _signalBus->Fire(MenuWindowLinkSignal{WindowType::ModStore});
    co_await _customSceneManager->ExitToMainMenu(WindowType::None);
}

}  // namespace plonx
