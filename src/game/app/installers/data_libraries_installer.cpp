/*
 * Initializes the object catalogues before it binds them, so whatever resolves them finds them
 * ready.
 */
#include "game/app/installers/data_libraries_installer.h"

#include "engine/injection/container.h"
#include "game/locations/grid/location_grid.h"
#include "game/objects/catalogue/objects_data_libraries.h"

namespace plonx {

void DataLibrariesInstaller::Install(Container& container) const {
    ObjectsDataLibraries.Initialize();
    container.BindInstance(ObjectsDataLibraries);
    // Without a grid nothing is bound, so the container never hands out a null settings pointer.
    if (LocationGridStepsSettings) {
        container.BindShared(LocationGridStepsSettings).Eager();
    }
}

}  // namespace plonx
