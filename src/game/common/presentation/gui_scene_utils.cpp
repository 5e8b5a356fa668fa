#include "game/common/presentation/gui_scene_utils.h"

#include "engine/render/screen.h"
#include "game/common/game_object_physics_layer.h"

namespace plonx {

void GUISceneUtils::AdaptCamera(Camera& camera) {
    constexpr float CameraZ = -300;
    constexpr float DepthOverWorld = 10;
    camera.GetNode().SetPosition({});
    camera.GetNode().SetZ(CameraZ);
    camera.Background.reset();
    camera.CullingMask = MaskOf(GameObjectPhysicsLayer::UI);
    camera.OrthographicSize = ReferenceHeight / 2;
    camera.Depth = DepthOverWorld;
    camera.Lit = false;
}

void GUISceneUtils::AdaptCanvas(Canvas& canvas, Camera& sceneCamera) {
    // An outermost canvas takes its place and size from its camera, and every canvas is hit by the pointer.
    canvas.Camera = sceneCamera;
    canvas.Mode = CanvasMode::Camera;
    canvas.SetScaleFactor(static_cast<float>(Screen::Height()) / ReferenceHeight);
    canvas.Fit();
}

}  // namespace plonx
