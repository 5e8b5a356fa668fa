#pragma once

#include "engine/scene/component.h"
#include "game/app/common/prelude.h"

namespace engine {
class Camera;
class UiText;
}  // namespace engine

namespace plonx {

/// The angle of an object that is being turned. It stays upright, as far out along the object's up as the screen
/// allows.
class ObjectRotateAngle final : public Component {
public:
    Ref<UiText> AngleText;
    /// How much farther from the edges of the screen it stays, in units of its canvas.
    Vec2 AdditionalPositionOffset;

    void Enable(Node& targetTransform);
    void Disable() { _targetTransform = nullptr; }
    void UpdateRotationAngleText(float angle) const;

    /// Follows the object. Call it once the rectangle that it lies in has been moved.
    void Place() const;

private:
    void Construct(Container& container) override;

    Ref<Node> _targetTransform;
    Ref<Camera> _sceneCamera;
};

}  // namespace plonx
