#pragma once

#include <memory>
#include <vector>

#include "game/locations/data/location_data.h"

namespace plonx {

/// The authored record of one sandbox location.
struct LocationDataContainer {
    std::shared_ptr<LocationData> Data;
};

/// The sandbox locations, in the order in which they are offered.
class LocationDataLibrary {
public:
    std::vector<std::shared_ptr<LocationDataContainer>> DataContainers;

    /// Where a new player starts: the first location that is marked to load by default, or null.
    std::shared_ptr<LocationData> DefaultStartLocation() const {
        for (const auto& container : DataContainers) {
            if (container->Data->IsLoadingByDefault) {
                return container->Data;
            }
        }
        return nullptr;
    }
};

}  // namespace plonx
