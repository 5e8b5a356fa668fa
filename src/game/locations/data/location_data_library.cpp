/*
 * Searches the library in its own order, so of several locations marked as default the first wins.
 */
#include "game/locations/data/location_data_library.h"

namespace plonx {

std::shared_ptr<LocationData> LocationDataLibrary::DefaultStartLocation() const {
    for (const auto& container : DataContainers) {
        if (container->Data->IsLoadingByDefault) {
            return container->Data;
        }
    }
    return nullptr;
}

}  // namespace plonx
