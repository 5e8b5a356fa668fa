#pragma once

#include <vector>

#include "game/common/prelude.h"

namespace engine {
class Camera;
}

namespace plonx {

class ParallaxLayer;

/// The root of a background. Its layers travel with the camera and keep their size on screen at every zoom.
class ParallaxController final : public Component {
public:
    /// Multiplies the camera's motion, for all layers.
    Vec2 ParallaxMovementMult{1, 1};
    std::vector<Ref<ParallaxLayer>> ParallaxLayers;
    /// The zoom at which the layers are drawn at scale 1.
    float CameraScaleFactor = 25;
    /// Holds the layers, and is moved under the camera.
    Ref<Node> ParentToCameraRootObject;
    /// The extent that each row of tiles covers. A tile is recycled once it has left this much of the world.
    Vec2 Bounds;

    /// Destroys the background, with the layers that have gone to the camera.
    void Delete();
    /// For authoring: takes the camera to have just come from the origin.
    void Restart();

private:
    void Construct(Container& container) override;
    void Start() override;
    void LateUpdate() override;
    void UpdateParallax(float deltaTime, float scale);

    Ref<Camera> _sceneCamera;
    Vec2 _cachedCameraPosition;
};

}  // namespace plonx
