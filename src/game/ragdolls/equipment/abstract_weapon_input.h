#pragma once

#include "game/objects/components/base_object_component.h"

namespace plonx {

/// The part by which a weapon is aimed with the fingers, as the gestures see it.
class AbstractWeaponInput : public BaseObjectComponent {
public:
    /// Where the aim line starts. It runs along this node's x axis.
    Ref<Node> AimRedLineSpawnTransform;

    /// The weapon's forward axis in its own space.
    Vec2 ForwardVector{1, 0};

    /// From now on a second finger aims, seen from this one.
    virtual void StartTrackingInput(int fingerID, bool hasInvertDirection) = 0;
    virtual void StopTrackingInput() = 0;
};

}  // namespace plonx
