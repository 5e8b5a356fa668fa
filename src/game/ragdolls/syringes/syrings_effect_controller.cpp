/*
 * Holds the routines of the timed effect, and writes the lasting states to the runtime model, from
 * which the glow's light is set again when models are applied.
 */
#include "game/ragdolls/syringes/syrings_effect_controller.h"

#include "engine/render/lights/light.h"

namespace plonx {

const SavedType<SyringesEffectInitializationModel> SyringesEffectInitializationModelType(
    "SyringesEffectInitializationModel");
const SavedType<SyringesEffectRuntimeModel> SyringesEffectRuntimeModelType("SyringesEffectRuntimeModel");

void SyringesEffectRuntimeModel::Members(Archive& saved) {
    saved("FireflyEnabled", FireflyEnabled);
    saved("IsCalsiumEnabled", IsCalsiumEnabled);
}

void SyringsEffectController::StopAllEffects() {
    for (Routine& effect : _effects) {
        effect.Stop();
    }
    _effects.clear();
}

bool SyringsEffectController::IsRunningEffect() const {
    // A routine that has ended stays listed until the next StopAllEffects, so the list's size
    // alone would not tell.
    return std::ranges::any_of(_effects, [](const Routine& effect) { return effect.IsRunning(); });
}

void SyringsEffectController::SetFireflyEnabled(bool enabled) {
    EditState().FireflyEnabled = enabled;
    if (_fireflyEffect) {
        _fireflyEffect->SetEnabled(enabled);
    }
}

// Timed effects are not among the saved members, so they end here. The calcium state needs no
// step, as it is read straight from the model.
void SyringsEffectController::ApplyModels() {
    StopAllEffects();
    if (_fireflyEffect) {
        _fireflyEffect->SetEnabled(RuntimeModel()->FireflyEnabled);
    }
}

}  // namespace plonx
