/*
 * Passes each capture on to the renderer together with the scene's camera and keeps no picture
 * itself. The immediate and the later capture differ only in the renderer call, while resizing
 * works on a given texture and needs no camera.
 */
#include "game/saves/service/screenshot_service.h"

#include "engine/render/camera.h"
#include "engine/render/rendering.h"

namespace plonx {

ScreenshotService::ScreenshotService(Camera& sceneCamera) : _sceneCamera(sceneCamera) {}

TexturePtr ScreenshotService::TakeScreenshot(int targetWidth, int targetHeight) const {
    return Rendering::Get().CaptureCamera(*_sceneCamera, targetWidth, targetHeight);
}

std::shared_ptr<LaterCapture> ScreenshotService::TakeScreenshotLater(int targetWidth, int targetHeight) const {
    return Rendering::Get().CaptureCameraLater(*_sceneCamera, targetWidth, targetHeight);
}

TexturePtr ScreenshotService::ChangeTextureSize(const Texture& target, int newWidth, int newHeight) {
    return target.Resized(newWidth, newHeight);
}

}  // namespace plonx
