#pragma once

#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/functions/function_handler.h"

namespace plonx {

class GlowLightFactory;

/// Switches the glow of an object. The light is made the first time, and stays.
class GlowLightFunctionHandler final : public GenericToggleFunctionHandler<GlowLightFunctionData> {
public:
    explicit GlowLightFunctionHandler(GlowLightFactory& glowLightFactory) : _glowLightFactory(glowLightFactory) {}

private:
    bool GetCurrentFunctionStateAtTargetObject(const GlowLightFunctionData&, InteractableObject* target) override;
    void HandleFunctionInternal(InteractableObject* invoker) override;

    GlowLightFactory& _glowLightFactory;
};

}  // namespace plonx
