/*
 * Hangs the background's layers on the camera, and passes them the camera's motion since the last
 * update. The layers then shift relative to the camera by their own rules.
 */
#include "game/locations/parallax/parallax_controller.h"

#include "engine/injection/container.h"
#include "engine/render/camera.h"
#include "game/locations/parallax/parallax_layer.h"

namespace plonx {

void ParallaxController::Construct(Container& container) {
    _sceneCamera = container.Resolve<Camera>();
}

void ParallaxController::Start() {
    ParentToCameraRootObject->SetParent(&_sceneCamera->GetNode(), Keep::LocalPose);
    ParentToCameraRootObject->SetLocalPosition({});
    for (const auto& layer : ParallaxLayers) {
        layer->Initialize(Bounds);
    }
}

void ParallaxController::Delete() {
    // `Start` has moved this node under the camera, so destroying the controller's own node would
    // not remove it.
    ParentToCameraRootObject->Destroy();
    GetNode().Destroy();
}

void ParallaxController::Restart() {
    _cachedCameraPosition = {};
    UpdateParallax(Time::Delta(), 1);
}

void ParallaxController::LateUpdate() {
    // A camera size of 50 with a factor of 25 gives 2, which doubles both the layers' size and
    // their motion. The scale is set before the update because layers divide by their parent's
    // scale.
    const float scale = _sceneCamera->OrthographicSize / CameraScaleFactor;
    ParentToCameraRootObject->SetLocalScale(Vec3(scale));
    UpdateParallax(Time::Delta(), scale);
}

void ParallaxController::UpdateParallax(float deltaTime, float scale) {
    const Vec2 cameraPosition = _sceneCamera->GetNode().Position();
    const Vec2 delta = (cameraPosition - _cachedCameraPosition) * scale * ParallaxMovementMult;
    for (const auto& layer : ParallaxLayers) {
        layer->UpdateLayer(delta, deltaTime);
    }
    _cachedCameraPosition = cameraPosition;
}

}  // namespace plonx
