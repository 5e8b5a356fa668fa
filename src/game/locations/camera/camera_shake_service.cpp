/*
 * Turns an explosion's power into two tweened shakes of the camera's own node, one of position and
 * one of roll. Each shake keeps its current offset under its own id, and the node gets the sum of
 * them, so a new shake does not overwrite one that is still running.
 */
#include "game/locations/camera/camera_shake_service.h"

#include "engine/render/camera.h"

namespace plonx {

Shake CameraShakeParams::Scaled(float share) const {
    return {.Seconds = share * Duration,
            .Strength = Vec2(share * Strength),
            .Vibrato = RoundToInt(share * static_cast<float>(Vibrato)),
            .Randomness = Randomness};
}

CameraShakeService::CameraShakeService(std::shared_ptr<const CameraShakeData> data, Camera& camera)
    : _data(std::move(data)), _cameraNode(camera.GetNode()) {}

void CameraShakeService::ExplosionShake(float power) {
    if (!IsExplosionShakeEnabled) {
        return;
    }
    const CameraShake& explosive = _data->Explosive;
    // With a MaxExplosionPower of 20, a power of 5 gives a share of 0.25: a quarter of the
    // duration, strength and vibrato.
    const float share = InverseLerp(0, explosive.MaxExplosionPower, power);
    StartShake(Channel::Position, explosive.Position.Scaled(share));
    StartShake(Channel::Rotation, explosive.Rotation.Scaled(share));
}

void CameraShakeService::StartShake(Channel channel, const Shake& shake) {
    const int id = ++_shakeCount;
    const auto apply = [this, id, channel](Vec2 offset) {
        _offsets[id] = channel == Channel::Position ? Vec3(offset, 0) : Vec3(0, 0, offset.x);
        ApplyOffsets();
    };
    TweenShake(this, shake, apply).OnComplete([this, id] {
        // The entry must go before the sum is taken, or its last offset would stay on the node.
        _offsets.erase(id);
        ApplyOffsets();
    });
}

void CameraShakeService::ApplyOffsets() {
    Vec3 sum;
    for (const auto& [id, offset] : _offsets) {
        sum += offset;
    }
    _cameraNode->SetLocalPosition(Vec2(sum));
    _cameraNode->SetLocalRotation(sum.z);
}

}  // namespace plonx
