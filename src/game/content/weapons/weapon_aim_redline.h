#pragma once

#include "engine/render/camera.h"
#include "game/common/prelude.h"

namespace plonx {

class AbstractWeaponInput;

/// A location's one red line, which shows where the weapon that is being aimed points.
class WeaponAimRedline final : public Component {
public:
    bool IsEnabled = false;
    /// The picture, laid out along the y axis.
    Ref<Node> _redline;
    /// Above the picture; it is stretched so that the line crosses the screen at any zoom.
    Ref<Node> _scalingParent;
    Ref<Camera> _camera;

    void ChangeEnableState(bool state, AbstractWeaponInput& inputController);
    void ChangeAimPosition(const Node& node) const { _scalingParent->SetPosition(node.Position()); }

private:
    static constexpr float _cameraZoomCoefficient = 2.5f;

    void LateUpdate() override;

    Ref<AbstractWeaponInput> _inputController;
};

}  // namespace plonx
