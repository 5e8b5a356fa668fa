#pragma once

#include <map>
#include <memory>

#include "engine/animation/tween.h"
#include "game/common/prelude.h"

namespace engine {
class Camera;
}

namespace plonx {

/// One channel of a shake at its full size.
struct CameraShakeParams {
    /// In seconds.
    float Duration = 0;
    /// In world units or degrees.
    float Strength = 0;
    int Vibrato = 0;
    /// In degrees.
    float Randomness = 0;

    /// The shake at this share of its full size.
    Shake Scaled(float share) const;
};

struct CameraShake {
    CameraShakeParams Position;
    CameraShakeParams Rotation;
    /// The power at which the shake reaches its full size.
    float MaxExplosionPower = 0;
};

struct CameraShakeData {
    CameraShake Explosive;
};

/// Shakes the scene's camera on its mount. Shakes that overlap add up, and the last to end leaves it straight.
class CameraShakeService final : public Object {
public:
    bool IsExplosionShakeEnabled = true;

    CameraShakeService(std::shared_ptr<const CameraShakeData> data, Camera& camera);

    void ExplosionShake(float power);

private:
    enum class Channel { Position, Rotation };

    void StartShake(Channel channel, const Shake& shake);
    void ApplyOffsets();

    std::shared_ptr<const CameraShakeData> _data;
    Ref<Node> _cameraNode;
    /// What each running shake adds just now: a shift in x and y, and a roll in z.
    std::map<int, Vec3> _offsets;
    int _shakeCount = 0;
};

}  // namespace plonx
