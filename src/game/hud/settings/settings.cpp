#include "game/hud/settings/settings.h"

#include "engine/injection/container.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/ui_slider.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/input_ui/windows/supreme_windows_controller.h"

namespace plonx {

namespace {

/// A narrower screen starts with a smaller interface.
constexpr float WideAspect = 1.76f;

/// The stored factor, kept to its range, since the file may have been damaged or edited by hand.
float StoredScaleFactor() {
    const float stored = Preferences::GetFloat(Settings::ScaleFactorKey);
    return IsFinite(stored) ? std::clamp(stored, -1.0f, 0.0f) : 0.0f;
}

}  // namespace

Settings::Settings() {
    Handles("OnSettingsBgClicked", &Settings::OnSettingsBgClicked);
}

void Settings::ApplyStoredScale(SupremeWindowsController& windowsController) {
    windowsController.SetAdditiveScaleFactorMultiplier(StoredScaleFactor());
}

void Settings::UpdateScale(float value) {
    ScaleValue->SetText(std::to_string(static_cast<int>(value)));
    Scale->SetValueSilently(value);
    // The size rescales the slider too, so while a finger drags it the knob would run from under the finger.
    if (Scale->IsPressed()) {
        return;
    }
    _windowsController->SetAdditiveScaleFactorMultiplier((value / Scale->Max()) - 1);
    SaveScaleFactor();
}

float Settings::LoadScaleFactor() {
    if (!Preferences::HasKey(ScaleFactorKey)) {
        _windowsController->SetAdditiveScaleFactorMultiplier(Screen::Aspect() < WideAspect ? Screen::Aspect() - 2 : 0);
        SaveScaleFactor();
    }
    return StoredScaleFactor();
}

void Settings::SaveScaleFactor() const {
    Preferences::SetFloat(ScaleFactorKey, _windowsController->AdditiveScaleFactorMultiplier());
}

void Settings::Construct(Container& container) {
    container.Fill(_windowsController);
}

void Settings::Awake() {
    Scale->OnValueChanged.Subscribe(this, &Settings::UpdateScale);
    Scale->OnReleased.Subscribe(this, &Settings::UpdateScale);
    UpdateScale(Lerp(Scale->Min(), Scale->Max(), LoadScaleFactor() + 1));
}

}  // namespace plonx
