/*
 * Ties the light, wind, precipitation and decals of a saved location to their field names, with
 * one Members per type for both reading and writing.
 */
#include "game/saves/format/location_params_data.h"

namespace plonx {

void LocationLightData::Members(Archive& saved) {
    saved("Color", Color);
    saved("Intensity", Intensity);
}

void saves::WindData::Members(Archive& saved) {
    saved("IsEnabled", IsEnabled);
    saved("Force", Force);
    saved("Angle", Angle);
}

void PrecipitationData::Members(Archive& saved) {
    saved("IsEnabled", IsEnabled);
    saved("IntensityMultiplier", IntensityMultiplier);
    saved("WindInfluenceMultiplier", WindInfluenceMultiplier);
}

void LocationParamsData::Members(Archive& saved) {
    // The quoted name is the one in the files, so it stays even if the member is renamed.
    saved("_decalsData", DecalsData);
    saved("LocationLightData", LocationLightData);
    saved("LocationViewId", LocationViewId);
    saved("WindData", WindData);
    saved("RainData", RainData);
    saved("SnowData", SnowData);
}

}  // namespace plonx
