/*
 * Divides the authored scale by the object's, so that the two cancel out: 1 under an object at 2
 * becomes 0.5.
 */
#include "game/objects/geometry/non_scalable_object.h"

namespace plonx {

void NonScalableObject::Start() {
    if (_scaleController) {
        // CurrentLocalScale already gives the new size when this event fires, since it is computed
        // and not read from the node.
        _scaleController->BeforeScaleChanged.Subscribe(this, &NonScalableObject::Correct);
        Correct();
    }
}

void NonScalableObject::Correct() const {
    const Vec2 objectScale = glm::abs(Vec2(_scaleController->CurrentLocalScale()));
    GetNode().SetLocalScale(originalLocalScale / Vec3(objectScale, 1));
}

}  // namespace plonx
