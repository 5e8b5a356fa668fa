#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/date_time.h"
#include "game/locations/data/location_data_library.h"
#include "game/objects/catalogue/object_data.h"
#include "game/saves/registers/preset_data.h"

namespace plonx {

/// An authored pack of locked catalogue items of all four kinds, with the dates between which opening one of them
/// opens them all. The dates read "MM/dd/yyyy HH:mm:ss" on the local wall clock.
class PackContainer {
public:
    static constexpr const char* DefaultStartTime = "08/18/2018 07:22:16";
    static constexpr const char* DefaultEndTime = "08/18/2030 07:22:16";

    std::string _startTime = DefaultStartTime;
    std::string _endTime = DefaultEndTime;
    /// Keyed by `ObjectData.Id`.
    std::vector<ObjectDataContainerPtr> Items;
    /// Keyed by `PresetData.Name`.
    std::vector<PresetDataContainer> Presets;
    /// Keyed by `ParallaxData.ID`.
    std::vector<std::shared_ptr<ParallaxData>> Backgrounds;
    /// Keyed by the `LocationId` of their data.
    std::vector<std::shared_ptr<LocationDataContainer>> Locations;

    /// The smallest moment until `Initialize`; also for a date text that does not read, which is logged.
    engine::DateTime StartTime;
    engine::DateTime EndTime;

    /// Reads both date texts.
    void Initialize();

    /// The device's local wall clock.
    static engine::DateTime NowDateTime();
    /// From the start, included, to the end, excluded.
    bool IsTimeInRange() const;
    /// What is left until the end, as a reward timer: "2d:3h:15m" or "5h:7m:9s".
    std::string ConvertToRemainingOfferTime() const;
};

using PackContainerPtr = std::shared_ptr<PackContainer>;

}  // namespace plonx
