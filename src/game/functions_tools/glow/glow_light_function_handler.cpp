/*
 * Reads and flips the glow of an object, creating the light through the factory when there is none
 * yet.
 */
#include "game/functions_tools/glow/glow_light_function_handler.h"

#include "game/functions_tools/functions/object_lookup.h"
#include "game/functions_tools/glow/glow_light_factory.h"
#include "game/objects/object_controller.h"

namespace plonx {

bool GlowLightFunctionHandler::GetCurrentFunctionStateAtTargetObject(const GlowLightFunctionData&,
                                                                     InteractableObject* target) {
    const auto* glow = FirstInObject<GlowLight>(target);
    // An object without a light counts as off.
    return glow && glow->IsActive();
}

void GlowLightFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    auto* root = FirstAtRoot<ObjectController>(invoker);
    if (!root) {
        return;
    }
    auto* glow = FirstInObject<GlowLight>(root);
    if (!glow) {
        // Created on the root with no runtime model, then flipped below from whatever state it
        // starts in, just like an existing light.
        glow = _glowLightFactory.Create(*root, CachedFunctionData, nullptr);
    }
    glow->SetIsActive(!glow->IsActive());
}

}  // namespace plonx
