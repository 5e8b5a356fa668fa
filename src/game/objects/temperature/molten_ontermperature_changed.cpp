/*
 * Tints the keeper's object by the heat of the sibling temperature part. Awake resets the tint of
 * this invoker type, then Start subscribes and applies the current temperature by hand, as the
 * regular notices come only every fourth frame.
 */
#include "game/objects/temperature/molten_ontermperature_changed.h"

#include "engine/injection/container.h"
#include "game/objects/colors/override_object_color_service.h"
#include "game/objects/temperature/object_temperature_controller.h"

namespace plonx {

void MoltenOntermperatureChanged::Construct(Container& container) {
    container.Fill(_overrideObjectColorService);
}

void MoltenOntermperatureChanged::Awake() {
    BaseObjectComponent::Awake();
    _overrideObjectColorService->ResetObject(Keeper(), ChangeColorInvokerType::MoltenTemperature);
}

void MoltenOntermperatureChanged::Start() {
    const Ref heat = FindSibling<ObjectTemperatureController>();
    heat->HearTemperature(this, &MoltenOntermperatureChanged::Tint);
    Tint(*heat, heat->Temperature());
}

void MoltenOntermperatureChanged::Tint(ObjectTemperatureController& /*part*/, float temperature) {
    // At 25 of 100 degrees the share is 0.25. The divisor is at least 1, so a molten temperature
    // of 0 cannot divide by zero.
    _overrideObjectColorService->LerpObjectColor(Keeper(), _moltenColor,
                                                 temperature / std::max(_moltenTemperature, 1.0f),
                                                 ChangeColorInvokerType::MoltenTemperature);
}

}  // namespace plonx
