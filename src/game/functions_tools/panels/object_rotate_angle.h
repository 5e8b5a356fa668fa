#pragma once

#include "engine/scene/component.h"
#include "game/common/prelude.h"

namespace engine {
class Camera;
class UiRect;
class UiText;
}  // namespace engine

namespace plonx {

/// The angle of an object that is being turned. It stays upright, as far out along the object's up as the screen
/// allows. Where that would hide the object or its knob, it goes to the other side.
class ObjectRotateAngle final : public Component {
public:
    Ref<UiText> AngleText;
    /// The rectangle over the object.
    Ref<UiRect> Frame;
    /// How far beyond that rectangle the knob's side needs room, in units of the canvas.
    float Clearance = 0;
    /// How much farther from the edges of the screen it stays, in units of its canvas.
    Vec2 AdditionalPositionOffset;

    void Enable(Node& targetTransform);
    void Disable() { _targetTransform = nullptr; }
    void UpdateRotationAngleText(float angle) const;

    /// Follows the object. Call it once the rectangle that it lies in has been moved.
    void Place() const;

private:
    void Construct(Container& container) override;

    /// How many pixels the label can go from a screen point in a direction.
    float Reach(Vec2 center, Vec2 direction) const;

    Ref<Node> _targetTransform;
    Ref<Camera> _sceneCamera;
};

}  // namespace plonx
