#pragma once

#include "game/objects/components/base_object_component.h"

namespace plonx {

/// The point of an object that the camera follows.
class CameraFollowTarget final : public BaseObjectComponent {
public:
    /// Where the camera goes when this object is destroyed under it.
    Ref<CameraFollowTarget> Fallback;
};

}  // namespace plonx
