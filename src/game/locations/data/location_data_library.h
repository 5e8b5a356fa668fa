#pragma once

#include <memory>
#include <vector>

#include "game/locations/data/location_data.h"

namespace plonx {

/// The asset that holds a location of either kind.
class AbstractLocationDataContainer {
public:
    virtual ~AbstractLocationDataContainer() = default;
    virtual std::shared_ptr<plonx::LocationData> LocationData() const = 0;
};

/// Holds one sandbox location.
class LocationDataContainer final : public AbstractLocationDataContainer {
public:
    std::shared_ptr<plonx::LocationData> Data;

    explicit LocationDataContainer(std::shared_ptr<plonx::LocationData> data = {}) : Data(std::move(data)) {}

    std::shared_ptr<plonx::LocationData> LocationData() const override { return Data; }
};

/// A list of locations, in the order in which they are offered.
class AbstractLocationDataLibrary {
public:
    using Containers = std::vector<std::shared_ptr<AbstractLocationDataContainer>>;

    virtual ~AbstractLocationDataLibrary() = default;
    virtual Containers LocationDataList() const = 0;
};

/// The sandbox locations.
class LocationDataLibrary final : public AbstractLocationDataLibrary {
public:
    std::vector<std::shared_ptr<LocationDataContainer>> DataContainers;

    Containers LocationDataList() const override { return {DataContainers.begin(), DataContainers.end()}; }
    /// Where a new player starts: the first location that is marked to load by default, or null.
    std::shared_ptr<LocationData> DefaultStartLocation() const;
};

}  // namespace plonx
