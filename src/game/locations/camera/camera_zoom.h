#pragma once

#include <vector>

#include "game/input_ui/touch/input_data.h"

namespace engine {
class Camera;
}

namespace plonx {

class CameraMovement;
class InteractionMergeManager;
struct IntersectionsData;

/// Zooms the scene's camera with a pinch or the wheel. A zoom is half the view's height, in world units.
class CameraZoom final : public Component {
public:
    Ref<CameraMovement> _cameraMovement;
    /// The change of zoom for each pixel of a pinch.
    float _zoomSpeed = 0.001f;
    /// The share of the zoom that one notch of the wheel takes off.
    float WheelStep = 0.12f;
    /// The farthest and the nearest view that the player can choose, and the one before a location is built.
    float MaxZoomValue = 25;
    float MinZoomBorders = 1;
    float DefaultZoomBorders = 5;

    Event<float> OnCameraZoomChanged;

    float CurrentZoom() const;
    /// Ignores the limits. A value that no camera can show, such as 0, gives the nearest view.
    void ChangeCameraZoom(float value);
    /// Closes in by this much, within the limits, and keeps the view inside the location.
    void Zoom(float increment);
    bool IsBlockedByFunctions() const;

private:
    void Construct(Container& container) override;
    void Update() override;

    void RegisterTouch(const InputDataPtr& finger, const IntersectionsData& intersections);
    void UnregisterTouch(const InputDataPtr& finger);
    void TryScroll(const InputDataPtr& finger);
    bool IsRegistered(const InputData& finger) const;
    bool CanZoom() const;

    Ref<Camera> _sceneCamera;
    InteractionMergeManager* _mergeManager = nullptr;
    /// The oldest first.
    std::vector<InputDataPtr> _fingers;
};

}  // namespace plonx
