/*
 * Switches between a wrecked and a whole look as the object dies and is restored, with a flag that
 * remembers which one is shown.
 */
#include "game/objects/destruction/wreck_look_effect.h"

#include "game/objects/health/abstract_health_controller.h"

namespace plonx {

void WreckLookEffect::OnDestroyed(ObjectController* targetController, const DeathData& deathData) {
    OnDestroyBaseEffect::OnDestroyed(targetController, deathData);
    Wreck();
}

void WreckLookEffect::Start() {
    OnDestroyBaseEffect::Start();
    if (auto* health = FindSibling<AbstractHealthController>()) {
        health->OnHealthRestored.Subscribe(this, &WreckLookEffect::Mend);
        // The object may have died before this part started, so the state is also read once.
        if (health->IsDead()) {
            Wreck();
        }
    }
}

void WreckLookEffect::Wreck() {
    _isWrecked = true;
    ShowWreck();
}

void WreckLookEffect::Mend() {
    // The event also fires when health is initialized, so an object that is not wrecked is left
    // alone.
    if (std::exchange(_isWrecked, false)) {
        ShowWhole();
    }
}

}  // namespace plonx
