#pragma once

#include <memory>

namespace plonx {

class ISaveDataProvider;
class LocationData;
class SaveMeta;

/// A request to load a location and, perhaps, a save into it.
struct LocationLoadParams {
    /// Null only for a save whose location is unknown.
    std::shared_ptr<plonx::LocationData> LocationData;
    /// Null for a plain location, like the provider.
    std::shared_ptr<plonx::SaveMeta> SaveMeta;
    /// One of the application's registers.
    ISaveDataProvider* SaveDataProvider = nullptr;
    bool IsPreset = false;
    /// Whether the save is applied in full, with its camera and weather.
    bool ApplySaveMeta = false;
};

}  // namespace plonx
