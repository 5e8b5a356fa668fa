#pragma once

#include <vector>

#include "engine/render/textures/texture.h"
#include "engine/scene/component.h"
#include "game/common/prelude.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace plonx {

/// Draws a few sprites into a picture of their own, for a preview.
class DetachedRenderer final : public Component {
public:
    Ref<Camera> _renderCamera;
    /// Its size is that of the picture, which replaces it.
    TexturePtr _renderTexture;
    std::vector<Ref<SpriteRenderer>> renderers;
    Color _clearColor{0, 0, 0, 0};
    bool isRendering = false;

    /// Takes the picture, leaves the sprites listed in drawing order, and makes the camera show the same square.
    void RenderFromBuffer();
};

}  // namespace plonx
