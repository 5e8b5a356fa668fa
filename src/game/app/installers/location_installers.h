#pragma once

#include <memory>

#include "game/common/prelude.h"

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine

namespace plonx {

class CameraMovement;
struct CameraShakeData;
class CameraZoom;
class EnvironmentLocationLightService;
struct RainData;
struct SnowData;
struct WindData;

/// Binds a location's camera, and what moves, zooms, shakes and photographs it.
struct SceneCameraInstaller {
    engine::Camera& Camera;
    plonx::CameraMovement& CameraMovement;
    std::shared_ptr<const plonx::CameraShakeData> CameraShakeData;
    plonx::CameraZoom& CameraZoom;

    void Install(Container& container) const;
};

/// Makes and binds a location's wind, rain and snow. It needs the camera and the temperature to be bound already.
struct EnvironmentConditionsInstaller {
    Node& _container;
    TemplatePtr _windPrefab;
    std::shared_ptr<const WindData> _windData;
    TemplatePtr _rainPrefab;
    std::shared_ptr<const RainData> _rainData;
    TemplatePtr _snowPrefab;
    std::shared_ptr<const SnowData> _snowData;

    void Install(Container& container) const;
};

/// Binds what sets a location's weather and light.
struct LocationParamsServicesInstaller {
    EnvironmentLocationLightService& environmentLocationLightService;

    void Install(Container& container) const;
};

/// Binds the source of a location's ambient sound.
struct AudioSourceInstaller {
    AudioSource& _audioSource;

    void Install(Container& container) const;
};

}  // namespace plonx
