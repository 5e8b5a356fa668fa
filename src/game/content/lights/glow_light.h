#pragma once

#include "engine/render/lights/light.h"
#include "game/functions_tools/functions/function_data.h"
#include "game/objects/components/savable_part.h"

namespace plonx {

class GlowLightRuntimeModel final : public Model<GlowLightRuntimeModel, ISavableRuntimeModel> {
public:
    bool isActive = false;
    Color32 Color = Color32::From(colors::White);

    void Members(Archive& saved) override;
};

/// The glow that a player adds to an object: a light in the shape of the object's box, which follows its growth.
class GlowLight final : public SavablePart<GlowLightFunctionData, GlowLightRuntimeModel> {
public:
    Ref<PolygonLight> _glowLight;

    bool IsActive() const { return _glowLight->IsEnabled(); }
    void SetIsActive(bool isActive);
    Color GlovColor() const { return _glowLight->Color; }
    void SetGlovColor(const Color& color);

    /// Fits the light to the object's sprites in the next frame.
    Task<> UpdateRenderers();

private:
    void ApplyModels() override;
    void LateUpdate() override;
    void Follow(BaseComponentsKeeper& rootKeeper);
    /// Undoes the root's scale, so that the light is not stretched with the object.
    void Unstretch();

    Ref<BaseComponentsKeeper> _rootKeeper;
    Vec3 _unstretchedScale{1};
};

}  // namespace plonx
