#pragma once

#include "game/common/prelude.h"

namespace engine {
class UiSlider;
class UiToggle;
}  // namespace engine

namespace plonx {

class Wind;
class WindInfluencedPrecipitation;

/// The wind's switch and sliders. They are filled from the wind each time they are shown.
class WindTabSettings final : public Component {
public:
    Ref<UiToggle> _enabledToggle;
    /// From 0 to 1.
    Ref<UiSlider> _forceSlider;
    Ref<UiSlider> _directionSlider;

private:
    void Construct(Container& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Wind* _wind = nullptr;
};

/// The switch and sliders of the rain or the snow, filled in the same way.
class PrecipitationTabSettings : public Component {
public:
    Ref<UiToggle> _enabledToggle;
    Ref<UiSlider> _intensitySlider;
    Ref<UiSlider> _windInfluenceSlider;

protected:
    WindInfluencedPrecipitation* Precipitation = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class RainTabSettings final : public PrecipitationTabSettings {
    void Construct(Container& container) override;
};

class SnowTabSettings final : public PrecipitationTabSettings {
    void Construct(Container& container) override;
};

}  // namespace plonx
