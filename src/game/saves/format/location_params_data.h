#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/saves/format/decal_data.h"

namespace plonx {

/// The global light of a saved location.
struct LocationLightData {
    Color32 Color;
    float Intensity = 0;

    void Members(Archive& saved);
};

/// Sets the saved wind apart from the wind's tuning asset of the same name.
namespace saves {

struct WindData {
    bool IsEnabled = false;
    /// Relative to the wind's range, 0..1.
    float Force = 0;
    /// In degrees.
    float Angle = 0;

    void Members(Archive& saved);
};

}  // namespace saves

/// The rain or the snow of a saved location.
struct PrecipitationData {
    bool IsEnabled = false;
    float IntensityMultiplier = 0;
    float WindInfluenceMultiplier = 0;

    void Members(Archive& saved);
};

/// The light, view, weather and decals of a saved location. A file may lack any of them.
struct LocationParamsData {
    std::optional<plonx::LocationLightData> LocationLightData;
    /// Empty if the location has no choice of views.
    std::string LocationViewId;
    std::optional<saves::WindData> WindData;
    std::optional<PrecipitationData> RainData;
    std::optional<PrecipitationData> SnowData;
    std::vector<DecalsDataForSaving> DecalsData;

    void Members(Archive& saved);
};

}  // namespace plonx
