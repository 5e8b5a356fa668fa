#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/textures/texture_packer.h"
#include "game/objects/components/savable_part.h"

namespace plonx {

class SpriteDissolve;

class SpriteDissolveControllerInitModel final
    : public Model<SpriteDissolveControllerInitModel, ISavableInitializationModel> {};

class SpriteDissolveControllerRuntimeModel final
    : public Model<SpriteDissolveControllerRuntimeModel, ISavableRuntimeModel> {
public:
    /// The alpha of every atlas pixel, in rows from the bottom; empty while there is no wound.
    SharedBytes cachedAlphaList;

    bool operator==(const SpriteDissolveControllerRuntimeModel&) const = default;
    void Members(Archive& saved) override;
};

/// Keeps a ragdoll's wounds in one small atlas of alpha: each erodible layer has an opaque rectangle there, in which
/// hits make holes. A ragdoll that was never hit has no atlas, and costs nothing.
///
/// Saves hold the atlas pixel by pixel, so they depend on the list's order, the sizes of the art and the constants
/// here.
class SpriteDissolveController final
    : public SavablePart<SpriteDissolveControllerInitModel, SpriteDissolveControllerRuntimeModel> {
public:
    static constexpr float AtlasPixelsPerUnit = 160;
    static constexpr int AtlasPadding = 4;
    /// The width of the patch that a hit fades, in atlas pixels.
    static constexpr float HitAreaSize = 10;

    /// Every erodible layer, in packing order.
    std::vector<Ref<SpriteDissolve>> spriteDissolveList;

    /// The equipment has the same priority and must be added to the node first: dressing closes wounds.
    int InitializationPriority() const override { return -10; }
    void Validate() override;
    void OnInitializationEnded() override;

    /// Starts afresh from the layers' present pictures, without wounds.
    void CreateAtlas();
    /// The hole shows, and is saved, from the next fixed step on.
    void DestroyAtLocalPoint(const SpriteDissolve& invoker, Vec2 localPoint, float destroyStrength);
    /// The centre and the size are in atlas pixels.
    void DestroySpriteAtPointJob(PixelRect sprite, Vec2 center, float areaSize, float destroyStrength);

private:
    void ApplyModels() override;
    void FixedUpdate() override;

    /// False when the layers do not fit any atlas.
    bool EnsureAtlas();
    void DropAtlas();
    void FillUnworn();
    void Restore(const SharedBytes& saved);
    /// Makes the working pixels this part's own, to be hit.
    void OwnPixels();
    void Upload();

    std::optional<PackedLayout> _layout;
    /// The working pixels, in rows from the bottom; empty while they are `_shared`, or while nothing has hit the atlas.
    std::vector<std::uint8_t> _pixels;
    /// The model's list, which the working pixels are the same as until the next hit.
    SharedBytes _shared;
    TexturePtr _atlasTexture;
    /// The cache that the atlas shows, to tell at a glance that a rewound frame brings nothing new.
    SharedBytes _shownAlpha;
    bool _isNeedToUpdateTexture = false;
    bool _isApplyingModels = false;
};

}  // namespace plonx
