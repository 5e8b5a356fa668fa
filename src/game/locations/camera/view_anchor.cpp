/*
 * Copies the camera's position and zoom to the node in LateUpdate: a size of 10 with a HalfHeight
 * of 5 gives a scale of 2.
 */
#include "game/locations/camera/view_anchor.h"

#include "engine/injection/container.h"
#include "engine/render/camera.h"

namespace plonx {

void ViewAnchor::Construct(Container& container) {
    _sceneCamera = container.Resolve<Camera>();
}

void ViewAnchor::LateUpdate() {
    GetNode().SetPosition(_sceneCamera->GetNode().Position());
    GetNode().SetLocalScale(Vec3(_sceneCamera->OrthographicSize / HalfHeight));
}

}  // namespace plonx
