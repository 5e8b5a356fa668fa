#pragma once

#include <vector>

#include "engine/render/textures/sprite.h"
#include "game/objects/components/base_object_component.h"

namespace engine {
class SpriteMask;
class SpriteRenderer;
}  // namespace engine

namespace plonx {

class DecalsService;
class ObjectController;

/// Adapts the decals on its node's renderer: mirrors them, hides them with their object, or shakes them with its
/// frames.
class DecalsSpecialTarget final : public BaseObjectComponent {
public:
    Ref<ObjectController> TargetObjectController;
    bool HideDecalsWhileControllerDisabled = false;
    /// With either, each decal gets a twin on the other side.
    bool MirrorDecalsHorizontally = false;
    bool MirrorDecalsVertically = false;
    /// Clips decals to `OverrideSprite`, in place of the renderer's own.
    bool OverrideSpriteMask = false;
    SpritePtr OverrideSprite;
    /// Clips decals to whatever `AnimatedSpriteRenderer` changes to.
    bool AnimateSpriteMask = false;
    Ref<SpriteRenderer> AnimatedSpriteRenderer;
    /// At each such change, decals jump to within `AnimatedRandomSize` of their places.
    bool UseAnimatedRandomPosition = false;
    float AnimatedRandomSize = 0.1f;

    void Validate() override;

    /// The renderer's node carries a `Decal`, and is in its place.
    void ApplyDecal(SpriteRenderer& decal);
    void ApplySpriteMask(SpriteMask& spriteMask);
    void RandomizeDecals();

private:
    struct ControlledDecal {
        Ref<engine::Node> Node;
        Vec2 BasePosition;
    };

    void Construct(Container& container) override;
    void Awake() override;

    void Control(Node& decal);
    void AddTwin(const SpriteRenderer& source);
    void OnSwitched(ObjectController& object, bool isOn);
    void OnSpriteChanged(SpriteRenderer& renderer);

    DecalsService* _decalsService = nullptr;
    Ref<SpriteMask> _cachedSpriteMask;
    std::vector<ControlledDecal> _controlledDecals;
};

}  // namespace plonx
