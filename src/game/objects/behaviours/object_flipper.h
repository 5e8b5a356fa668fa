#pragma once

#include "game/objects/behaviours/abstract_object_flipper.h"

namespace plonx {

/// Mirrors an object that is no ragdoll. It shares its node with the object's controller.
class ObjectFlipper final : public AbstractObjectFlipper {
public:
    void Flip() override {
        const Vec3 scale = GetNode().LocalScale();
        GetNode().SetLocalScale({-scale.x, scale.y, 0});
        AbstractObjectFlipper::Flip();
    }
};

}  // namespace plonx
