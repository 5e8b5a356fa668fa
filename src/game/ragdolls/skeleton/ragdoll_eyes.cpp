/*
 * Recolours the eyes on the health controller's events: `deadColor` when health ends, the
 * remembered colour when it is restored.
 */
#include "game/ragdolls/skeleton/ragdoll_eyes.h"

#include "engine/render/renderers/sprite_renderer.h"
#include "game/ragdolls/health/ragdoll_health_controller.h"
#include "game/ragdolls/ragdoll_links.h"

namespace plonx {

void RagdollEyes::Validate() {
    FillFromNode(eyeRenderer);
    LinkAbove(GetNode(), ragdollHealthController);
}

void RagdollEyes::Awake() {
    BaseObjectComponent::Awake();
    // Read before subscribing, so that the dead colour cannot be remembered as the default.
    _defaultEyesColor = eyeRenderer->Color;
    ragdollHealthController->OnHealthEnded.Subscribe(this, [this] { UpdateEyeColor(deadColor); });
    ragdollHealthController->OnHealthRestored.Subscribe(this, [this] { UpdateEyeColor(_defaultEyesColor); });
}

void RagdollEyes::UpdateEyeColor(Color color) const {
    eyeRenderer->Color = color;
}

}  // namespace plonx
