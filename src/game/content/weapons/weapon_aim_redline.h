#pragma once

#include "engine/render/camera.h"
#include "game/app/common/prelude.h"

namespace plonx {

/// A weapon's part that the aiming line can follow.
class IWeaponAimInput {
public:
    /// The line starts here, and runs along this node's x axis.
    Ref<Node> AimRedLineSpawnTransform;

    virtual ~IWeaponAimInput() = default;
};

/// A location's one red line, which shows where the weapon that is being aimed points.
class WeaponAimRedline final : public Component {
public:
    bool IsEnabled = false;
    /// The picture, laid out along the y axis.
    Ref<Node> _redline;
    /// Above the picture; it is stretched so that the line crosses the screen at any zoom.
    Ref<Node> _scalingParent;
    Ref<Camera> _camera;

    void ChangeEnableState(bool state, IWeaponAimInput& inputController);
    void ChangeAimPosition(const Node& node) const { _scalingParent->SetPosition(node.Position()); }

private:
    static constexpr float _cameraZoomCoefficient = 2.5f;

    void LateUpdate() override;

    Ref<IWeaponAimInput> _inputController;
};

}  // namespace plonx
