#pragma once

#include "game/common/prelude.h"

namespace engine {
class Camera;
}

namespace plonx {

/// Moves and scales its node with the view, so that what is on it fills the screen alike at every zoom.
class ViewAnchor final : public Component {
public:
    /// Half the view's height in the node's own units.
    float HalfHeight = 5;

private:
    void Construct(Container& container) override;
    void LateUpdate() override;

    Ref<Camera> _sceneCamera;
};

}  // namespace plonx
