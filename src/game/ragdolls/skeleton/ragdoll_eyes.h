/*
 * Ties the colour of a ragdoll's eyes to the death and revival events of its health controller.
 */
#pragma once

#include "game/objects/components/base_object_component.h"

namespace engine {
class SpriteRenderer;
}

namespace plonx {

class RagdollHealthController;

/// Darkens the eyes while the ragdoll is dead.
class RagdollEyes final : public BaseObjectComponent {
public:
    Color deadColor = colors::Black;
    Ref<SpriteRenderer> eyeRenderer;
    Ref<RagdollHealthController> ragdollHealthController;

    void Validate() override;
    void UpdateEyeColor(Color color) const;

private:
    void Awake() override;

    // Taken from the renderer once, in `Awake`; a later recolouring does not change it.
    Color _defaultEyesColor;
};

}  // namespace plonx
