#include "game/saves/models/transform_model.h"

namespace plonx {
namespace {

Vec3 EulerAngles(float degrees) {
    // A tiny negative angle rounds up to a whole turn.
    const float wrapped = Repeat(degrees, 360);
    return {0, 0, wrapped < 360 ? wrapped : 0};
}

/// The normalised linear blend of two turns, which works on their half angles.
float BlendRotation(float from, float to, float t) {
    const Vec2 blended = Lerp(Vec2(1, 0), DirectionOf(DeltaAngle(from, to) / 2), t);
    return from + 2 * AngleOf(blended);
}

/// A mirror image turns over at once. A rewind may stop anywhere, and would leave the object flattened for good.
Vec3 BlendScale(Vec3 from, Vec3 to, float t) {
    return Lerp(glm::abs(from), glm::abs(to), t) * glm::sign(t < 0.5f ? from : to);
}

}  // namespace

TransformModel::TransformModel(const Node& node)
    : TransformModel(Vec3(node.Position(), node.Z()), node.LocalScale(), EulerAngles(node.Rotation())) {}

void TransformModel::ApplyToTransform(Node& node) const {
    node.SetLocalScale(GetLocalScale());
    // A node's angle is not wrapped. Taking off whole turns would twist the hinges that count them.
    const float current = node.Rotation();
    node.SetPose(_position.GetVector2(), current + DeltaAngle(EulerAngles(current).z, _rotation.z));
    node.SetZ(_position.z);
}

TransformModel TransformModel::CreateIntermediateModel(const TransformModel& nextModel, float t) const {
    t = Clamp01(t);
    return {Lerp(GetPosition(), nextModel.GetPosition(), t), BlendScale(GetLocalScale(), nextModel.GetLocalScale(), t),
            EulerAngles(BlendRotation(GetRotation(), nextModel.GetRotation(), t))};
}

void TransformModel::Members(Archive& saved) {
    saved("_position", _position);
    saved("_localScale", _localScale);
    saved("_rotation", _rotation);
}

}  // namespace plonx
