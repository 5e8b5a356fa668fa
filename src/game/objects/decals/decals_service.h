#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/node_template.h"
#include "game/common/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace plonx {

/// Knows every decal's template by its id, for the whole run.
class DecalsService final : public Component {
public:
    /// Each has a `Decal` on its root. Of two with one id, the first wins.
    std::vector<TemplatePtr> _decals;

    /// Null for an unknown id.
    TemplatePtr GetDecalPrefab(const std::string& id) const;
    /// Clips the decals under the node to the renderer's sprite.
    void TryToSpawnSpriteMask(Node& target, const SpriteRenderer& spriteRenderer) const;

private:
    void Awake() override;

    std::unordered_map<std::string, TemplatePtr> _decalMap;
};

}  // namespace plonx
