#pragma once

#include "game/saves/models/simplified_vector3.h"

namespace plonx {

/// A node's world position, local scale and world rotation. A plain value: a copy is a clone.
class TransformModel {
public:
    TransformModel() = default;
    explicit TransformModel(const Node& node);
    /// The rotation is Euler angles in degrees, of which only z is ever applied.
    TransformModel(Vec3 position, Vec3 localScale, Vec3 rotation)
        : _position(position), _localScale(localScale), _rotation(rotation) {}

    Vec3 GetPosition() const { return _position.GetVector3(); }
    Vec3 GetLocalScale() const { return _localScale.GetVector3(); }
    /// In degrees.
    float GetRotation() const { return _rotation.z; }

    void ApplyToTransform(Node& node) const;

    /// The transform a fraction `t` (clamped to 0..1) of the way to the next one, turning along the shorter arc.
    TransformModel CreateIntermediateModel(const TransformModel& nextModel, float t) const;

    bool operator==(const TransformModel&) const = default;
    void Members(Archive& saved);

private:
    SimplifiedVector3 _position;
    SimplifiedVector3 _localScale{1, 1, 1};
    SimplifiedVector3 _rotation;
};

}  // namespace plonx
