/*
 * Two service events switch the node on and off; each handler sets a fixed state, so a repeated
 * event does no harm.
 */
#include "game/saves/panels/auto_save_panel.h"

#include "engine/injection/container.h"
#include "game/saves/service/auto_save_service.h"

namespace plonx {

void AutoSavePanel::Construct(Container& container) {
    auto& autoSaveService = container.Resolve<AutoSaveService>();
    autoSaveService.OnAutoSavingStarted.Subscribe(this, [this] { GetNode().SetActive(true); });
    autoSaveService.OnAutoSavingEnded.Subscribe(this, [this] { GetNode().SetActive(false); });
}

}  // namespace plonx
