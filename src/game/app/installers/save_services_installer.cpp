/*
 * Leaves the save and autosave services for the container to make, and hands it the rewind service
 * and the save panel as objects that already exist.
 */
#include "game/app/installers/save_services_installer.h"

#include "engine/injection/container.h"
#include "game/saves/panels/save_panel.h"
#include "game/saves/rewind/rewind_service.h"
#include "game/saves/service/auto_save_service.h"
#include "game/saves/service/save_service.h"

namespace plonx {

void SaveServicesInstaller::Install(Container& container) const {
    container.Bind<SaveService>().As<ILocationSaveLoader>().Eager();
    container.Bind<AutoSaveService>().Eager();
    container.BindInstance(rewindService).Eager();
    container.BindInstance(savePanel);
}

}  // namespace plonx
