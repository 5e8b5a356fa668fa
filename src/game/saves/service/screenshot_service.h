#pragma once

#include "engine/render/textures/texture.h"
#include "game/common/prelude.h"

namespace engine {
class Camera;
class LaterCapture;
}  // namespace engine

namespace plonx {

/// Takes pictures of what the scene's camera sees, without the interface.
class ScreenshotService {
public:
    explicit ScreenshotService(Camera& sceneCamera);

    /// As high a piece of the world as the screen shows, and as wide as the picture's proportions allow.
    TexturePtr TakeScreenshot(int targetWidth, int targetHeight) const;
    /// The same picture, of the world as it is now, finished over the next frames.
    std::shared_ptr<LaterCapture> TakeScreenshotLater(int targetWidth, int targetHeight) const;
    /// A stretched copy.
    static TexturePtr ChangeTextureSize(const Texture& target, int newWidth, int newHeight);

private:
    Ref<Camera> _sceneCamera;
};

}  // namespace plonx
