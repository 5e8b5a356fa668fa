#pragma once

#include "game/objects/geometry/object_scale_controller.h"

namespace plonx {

/// Keeps its node at the size that it was authored with while its object is resized.
class NonScalableObject final : public Component {
public:
    Ref<ObjectScaleController> _scaleController;
    Vec3 originalLocalScale{1, 1, 1};

private:
    void Start() override;

    void Correct() const;
};

}  // namespace plonx
