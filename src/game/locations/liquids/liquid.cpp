/*
 * Hands the settings preset to the shape controller when the component wakes.
 */
#include "game/locations/liquids/liquid.h"

#include "game/locations/liquids/liquid_shape_controller.h"

namespace plonx {

void Liquid::Initialize() {
    _liquidShapeController->SetupSettings(_settingsPreset);
}

}  // namespace plonx
