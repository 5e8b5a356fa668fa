/*
 * Names the fields of an object's heat settings and heat state to the archive, and repairs the
 * state after it is read.
 */
#include "game/objects/temperature/temperature_models.h"

#include "engine/core/math.h"

namespace plonx {

// The name is a literal, so renaming the class leaves it unchanged.
const SavedType<TemperatureInitializationModel> TemperatureInitializationType("TemperatureInitializationModel");
const SavedType<TemperatureRuntimeModel> TemperatureRuntimeType("TemperatureRuntimeModel");

void TemperatureInitializationModel::Members(Archive& saved) {
    saved("BurnSpeed", BurnSpeed);
    saved("ChildTemperatureSpreading", ChildTemperatureSpreading);
    saved("TemperatureToFire", TemperatureToFire);
    saved("BurningPercentToDestroy", BurningPercentToDestroy);
    saved("IsDestroyOnBurningPercent", IsDestroyOnBurningPercent);
}

void TemperatureRuntimeModel::Members(Archive& saved) {
    saved("currentBurningPercent", currentBurningPercent);
    saved("currentTemperature", currentTemperature);
    saved("isFireResistance", isFireResistance);
}

// A temperature that is no number would pass to everything that the object touches.
void TemperatureRuntimeModel::AfterRead() {
    // Pointers let the loop write to the fields themselves; a list of floats would hold copies.
    for (float* value : {&currentBurningPercent, &currentTemperature}) {
        // Infinity is reset like NaN, and finite values stay as read.
        if (!IsFinite(*value)) {
            *value = 0;
        }
    }
}

}  // namespace plonx
