#pragma once

#include <memory>
#include <string>

#include "game/locations/data/scene_view_data.h"
#include "game/saves/format/listed_save.h"

namespace plonx {

/// How warm a location is, in degrees.
struct WeatherData {
    static constexpr float MinTemperature = -50;
    static constexpr float MaxTemperature = 100;

    float EnvironmentTemperature = 0;
};

/// One playable location. Saves and scenario progress refer to it by its `LocationId`.
class LocationData : public ISaveMeta, public ILockableItemData {
public:
    bool IsLoadingByDefault = false;
    /// Its tile in the picker, and the picture behind that.
    SpritePtr SpriteImage;
    SpritePtr BackgroundSprite;
    std::string SceneName;
    std::shared_ptr<ParallaxData> LocationBackgroundData;
    /// Has a `LocationEnvironment` on its root.
    TemplatePtr LocationEnvironmentPrefab;
    std::shared_ptr<plonx::EnvironmentViewData> EnvironmentViewData;
    std::shared_ptr<plonx::AudioData> AudioData;
    /// The rectangle around the world's origin that the view stays inside.
    Vec2 LocationSize;
    Vec2 CameraStartPosition;
    float CameraStartZoom = 0;
    std::string PresetDecription;
    plonx::WeatherData WeatherData;

    plonx::SaveType SaveType() const override { return plonx::SaveType::Pure; }
    std::string Description() const override { return PresetDecription; }
    SpritePtr PreviewImage() const override { return SpriteImage; }
    SpritePtr BackgroundImage() const { return BackgroundSprite; }
};

}  // namespace plonx
