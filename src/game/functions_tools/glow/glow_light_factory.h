#pragma once

#include "game/content/lights/glow_light.h"
#include "game/saves/applying/savable_component_factory.h"

namespace plonx {

class ObjectToolsLibrariesContainer;

/// Gives an object its glow. That of a ragdoll sits on the hip.
class GlowLightFactory final : public SavableComponentFactory<GlowLightFunctionData, GlowLightRuntimeModel> {
public:
    explicit GlowLightFactory(ObjectToolsLibrariesContainer& tools) : _tools(tools) {}

    GlowLight* Create(BaseObjectComponent& target, std::shared_ptr<GlowLightFunctionData> initializationModel,
                      std::shared_ptr<GlowLightRuntimeModel> runtimeModel) override;
    void Destroy(BaseObjectComponent& target) override { target.GetNode().Destroy(); }

private:
    const ObjectToolsLibrariesContainer& _tools;
};

}  // namespace plonx
