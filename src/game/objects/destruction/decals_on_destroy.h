#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/node_template.h"
#include "game/objects/destruction/on_destroy_base_effect.h"

namespace engine {
class Renderer;
}

namespace plonx {

class DecalsService;

/// Splatters what is around a dying object. Each thing gets the same stain in the same place, clipped to its own shape.
class DecalsOnDestroy final : public OnDestroyBaseEffect {
public:
    /// Its root has a sprite renderer and a `Decal`.
    TemplatePtr _decalPrefab;
    float _radius = 5;
    float _decalsScale = 1;
    /// Towards the viewer.
    float _zOffcet = 0.5f;
    /// The layers of the colliders whose nodes are stained.
    LayerMask _decalLayer = 0;
    std::vector<Ref<Node>> _ignoredGameobjects;
    DamageType _handledDeathType = DeathData::EverythingReason;

    /// The colour of its stains, which a blade takes too.
    engine::Color Color() const;

    void OnDestroyed(ObjectController* targetController, const DeathData& deathData) override;

private:
    void Construct(Container& container) override;

    void Splatter(Node& target) const;
    void PlaceDecal(const Renderer& target) const;

    DecalsService* _decalsService = nullptr;
};

}  // namespace plonx
