#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "game/common/prelude.h"

namespace plonx {

/// Sets up an interface camera and its canvas, so that the interface is laid out 1080 units high on any screen.
struct GUISceneUtils {
    static constexpr float ReferenceHeight = 1080;

    static void AdaptCamera(Camera& camera);
    static void AdaptCanvas(Canvas& canvas, Camera& sceneCamera);
};

}  // namespace plonx
