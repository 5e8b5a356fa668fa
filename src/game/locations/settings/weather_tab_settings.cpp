/*
 * Ties the weather tabs' toggles and sliders to the wind, the rain and the snow. While a tab is
 * enabled, each change of a control goes straight to the weather object, and enabling it also
 * loads the controls from that object's current state. `Construct` has to run first, since the
 * other methods use the weather pointer without a check. Rain and snow share one implementation
 * and differ only in the object they resolve.
 */
#include "game/locations/settings/weather_tab_settings.h"

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_slider.h"
#include "engine/ui/controls/ui_toggle.h"
#include "game/locations/weather/precipitation.h"
#include "game/locations/weather/wind.h"

namespace plonx {

void WindTabSettings::Construct(Container& container) {
    container.Fill(_wind);
}

void WindTabSettings::Awake() {
    _directionSlider->SetRange(_wind->Data().MinDirection, _wind->Data().MaxDirection);
}

void WindTabSettings::OnEnable() {
    _enabledToggle->OnValueChanged.Subscribe(this, [this](bool isOn) { isOn ? _wind->Enable() : _wind->Disable(); });
    _forceSlider->OnValueChanged.Subscribe(this, [this](float force) { _wind->ChangeForce(force); });
    // The angle loses its fraction towards zero before it reaches the wind: 12.7 becomes 12, and
    // -12.7 becomes -12.
    _directionSlider->OnValueChanged.Subscribe(this,
                                               [this](float angle) { _wind->ChangeDirection(std::trunc(angle)); });

    _enabledToggle->SetOn(_wind->IsEnabled());
    _forceSlider->SetValue(_wind->RelativeForce());
    _directionSlider->SetValue(_wind->Angle());
}

// Pairs with `OnEnable`, which subscribes on each showing. Without this, a tab shown twice would
// handle each change twice, and a hidden one would still steer the wind.
void WindTabSettings::OnDisable() {
    _enabledToggle->OnValueChanged.Unsubscribe(this);
    _forceSlider->OnValueChanged.Unsubscribe(this);
    _directionSlider->OnValueChanged.Unsubscribe(this);
}

// `Precipitation` is set by the derived class's `Construct`; the handlers read it at the time of
// the change.
void PrecipitationTabSettings::OnEnable() {
    _enabledToggle->OnValueChanged.Subscribe(
        this, [this](bool isOn) { isOn ? Precipitation->Enable() : Precipitation->Disable(); });
    _intensitySlider->OnValueChanged.Subscribe(this, [this](float value) { Precipitation->ChangeIntensity(value); });
    _windInfluenceSlider->OnValueChanged.Subscribe(this,
                                                   [this](float value) { Precipitation->ChangeWindInfluence(value); });

    _enabledToggle->SetOn(Precipitation->IsEnabled());
    _intensitySlider->SetValue(Precipitation->IntensityMultiplier());
    _windInfluenceSlider->SetValue(Precipitation->WindInfluenceMultiplier());
    _intensitySlider->SetRange(0, 1);
}

void PrecipitationTabSettings::OnDisable() {
    _enabledToggle->OnValueChanged.Unsubscribe(this);
    _intensitySlider->OnValueChanged.Unsubscribe(this);
    _windInfluenceSlider->OnValueChanged.Unsubscribe(this);
}

// Keeps only the address of the bound object, so the tab must not be used after that object has
// gone.
void RainTabSettings::Construct(Container& container) {
    Precipitation = &container.Resolve<Rain>();
}

void SnowTabSettings::Construct(Container& container) {
    Precipitation = &container.Resolve<Snow>();
}

}  // namespace plonx
