#pragma once

#include <string>

#include "engine/scene/node.h"
#include "game/common/prelude.h"

namespace engine {
class Renderer;
}

namespace plonx {

/// A stain: the root of a small template with a renderer, whose instances hang under what they stain.
class Decal final : public Component {
public:
    /// The template's id. Saves hold it: never change it.
    std::string Id;

    /// A mirror image, which goes when this one does.
    Ref<Node> Twin;

    /// Draws it just above that renderer, and hands it to the `DecalsSpecialTarget` beside that, if there is one.
    void UpdateSortingLayer(const Renderer& parentRenderer);

private:
    void Awake() override;
    void OnDestroy() override;
};

/// Marks a node that nothing splatters.
class IgnoreDecalsSpawn final : public Component {};

}  // namespace plonx
