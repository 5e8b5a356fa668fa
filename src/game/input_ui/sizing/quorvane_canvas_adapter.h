#pragma once

#include "game/common/presentation/gui_scene_utils.h"

namespace plonx {

/// Makes a camera the interface's own, and fits a canvas to it, when it wakes and on request.
class QuorvaneCanvasAdapter final : public Component {
public:
    Ref<Camera> SceneCamera;
    Ref<engine::Canvas> Canvas;

    void Adapt() const {
        GUISceneUtils::AdaptCamera(*SceneCamera);
        GUISceneUtils::AdaptCanvas(*Canvas, *SceneCamera);
    }

private:
    void Awake() override { Adapt(); }
};

}  // namespace plonx
