/*
 * Records the lamp's state in its saved model, then shows it through the light and the sprite.
 * Loaded models are applied through the same ChangeActivatedState, so a load and a switch give the
 * same picture.
 */
#include "game/content/lights/flash_light.h"

namespace plonx {

const SavedType<FlashLightInitializationModel> FlashLightInitializationModelType("FlashLightInitializationModel");
const SavedType<FlashLightRuntimeModel> FlashLightRuntimeModelType("FlashLightRuntimeModel");

void FlashLightRuntimeModel::Members(Archive& saved) {
    saved("isActivated", isActivated);
}

void FlashLight::ChangeActivatedState(bool state) {
    EditState().isActivated = state;
    _ligh->SetEnabled(state);
    if (_isOneSprite) {
        _spriteRenderer->GetNode().SetActive(state);
    } else {
        _spriteRenderer->SetSprite(state ? _activeSprite : _inActiveSprite);
    }
}

}  // namespace plonx
