#pragma once

#include "engine/render/lights/light.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/objects/components/activatable.h"
#include "game/objects/components/savable_part.h"

namespace plonx {

class FlashLightInitializationModel final : public Model<FlashLightInitializationModel, ISavableInitializationModel> {};

class FlashLightRuntimeModel final : public Model<FlashLightRuntimeModel, ISavableRuntimeModel> {
public:
    bool isActivated = true;

    void Members(Archive& saved) override;
};

/// A lamp that can be switched. A new one is lit.
class FlashLight : public SavablePart<FlashLightInitializationModel, FlashLightRuntimeModel>, public IActivatable {
public:
    Ref<Light> _ligh;
    SpritePtr _activeSprite;
    SpritePtr _inActiveSprite;
    Ref<SpriteRenderer> _spriteRenderer;
    /// The renderer's node is shown and hidden, and the two sprites are not used.
    bool _isOneSprite = false;

    bool IsActivated() const override { return RuntimeModel() && RuntimeModel()->isActivated; }
    void ChangeActivatedState(bool state) override;

private:
    void ApplyModels() override { ChangeActivatedState(RuntimeModel()->isActivated); }
};

}  // namespace plonx
