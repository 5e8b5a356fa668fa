/*
 * Runs three diagnostic displays: the frame rate, the counts of tracked objects and the time to
 * the next ad. The first two destroy their nodes outside debug runs, while the ad timer depends on
 * its own option. The object counts are pushed by the tracker's event and written to the screen
 * later in `LateUpdate`; the other two work from `Update`. Text fields and services that are
 * absent are passed over.
 */
#include "game/hud/debug/diagnostic_panels.h"

#include <cmath>

#include "engine/injection/container.h"
#include "game/ads/service/ads_service.h"
#include "game/services/debug/app_global_settings.h"
#include "game/services/debug/debug_options.h"

namespace plonx {

void FpsPanel::Awake() {
    if (!AppGlobalSettings::HasDebug()) {
        GetNode().Destroy();
        // Destroyed nodes need no set-up, so the button is not subscribed.
        return;
    }
    GetNode().SetActive(DebugOptions::Current().EnableFPSPanel);
    if (ResetButton) {
        ResetButton->OnClick.Subscribe(this, &FpsPanel::SetVisibleInfo);
    }
}

void FpsPanel::Start() {
    ClearData();
    if (DateText) {
        DateText->SetText(_dateInfo.Date);
    }
    if (VersionText) {
        VersionText->SetText(Version);
    }
}

void FpsPanel::Update() {
    CountFrame(Time::UnscaledDelta());
}

void FpsPanel::CountFrame(float unscaledDelta) {
    ++_passedFrames;
    _passedTime += unscaledDelta;
    if (_passedTime >= SampleTime) {
        // An average over the whole sample, not the rate of the last frame: four frames of 0.125 s
        // reach 0.5 s and give 4 / 0.5 = 8. A sample ends on a whole frame, so it can run longer
        // than `SampleTime`, and the division uses the time that really passed.
        UpdateFps(static_cast<float>(_passedFrames) / _passedTime);
        ClearData();
    }
}

void FpsPanel::SetVisibleInfo() {
    // Starts as false, so the first click gives full opacity and the second dims to 0.3.
    _isFullVision = !_isFullVision;
    if (_canvasGroup) {
        _canvasGroup->Alpha = _isFullVision ? 1.0f : 0.3f;
    }
}

void FpsPanel::UpdateFps(float currentFps) {
    if (CurrentFpsText) {
        CurrentFpsText->SetText(fmt::format("{:.0f}", currentFps));
    }
}

void FpsPanel::ClearData() {
    _passedTime = 0;
    _passedFrames = 0;
}

void UiDebugTracker::Construct(Container& container) {
    if (!AppGlobalSettings::HasDebug()) {
        GetNode().Destroy();
        return;
    }
    // Null where the container has no tracker; the text is then never written.
    _objectTracker = container.TryResolve<ObjectTracker>();
    if (_objectTracker != nullptr) {
        _objectTracker->OnDictionaryUpdated.Subscribe(this, &UiDebugTracker::OnDictionaryUpdated);
    }
}

void UiDebugTracker::OnDictionaryUpdated(const ObjectTracker::Dictionary& dictionary) {
    _cachedText = Describe(dictionary);
    // Several updates in one frame overwrite the cached text, and the label is set once with the
    // last of them. The flag stays up while there is no label.
    _isNeedToUpdateText = true;
}

void UiDebugTracker::LateUpdate() {
    if (_isNeedToUpdateText && _text) {
        _text->SetText(_cachedText);
        _isNeedToUpdateText = false;
    }
}

void UiDebugTracker::OnDestroy() {
    if (_objectTracker != nullptr) {
        // The tracker may outlive this component, and must not call into it once it is destroyed.
        _objectTracker->OnDictionaryUpdated.Unsubscribe(this);
        _objectTracker = nullptr;
    }
}

std::string UiDebugTracker::Describe(const ObjectTracker::Dictionary& dictionary) {
    std::string text;
    // A type with an empty collection still gets a line, with a count of 0.
    for (const auto& [type, objects] : dictionary) {
        text += fmt::format("{} {}\n", ObjectTypeName(type), objects.size());
    }
    return text;
}

void AdsTimerButton::Construct(Container& container) {
    _adsService = container.TryResolve<AdsService>();
}

void AdsTimerButton::Start() {
    GetNode().SetActive(DebugOptions::Current().EnableTimerButton);
    if (_timerButton) {
        _timerButton->OnClick.Subscribe(this, &AdsTimerButton::OnClick);
    }
}

void AdsTimerButton::OnClick() {
    if (_adsService != nullptr) {
        _adsService->DecreasedCooldownTimer(_timerDecreasing);
    }
}

void AdsTimerButton::Update() {
    // Rewritten every frame, so a click on the button shows without a refresh of its own.
    if (_adsService != nullptr && _timerText) {
        _timerText->SetText(Format(_adsService->GetTimeToNextAd()));
    }
}

std::string AdsTimerButton::Format(int seconds) {
    // 125 gives "2 mins 5 sec"; the seconds are not padded.
    return fmt::format("{} mins {} sec", seconds / 60, seconds % 60);
}

std::string_view ObjectTypeName(ObjectType type) {
    switch (type) {
        case ObjectType::None:
            return "None";
        case ObjectType::Character:
            return "Character";
        case ObjectType::Environment:
            return "Environment";
        case ObjectType::Weapon:
            return "Weapon";
        case ObjectType::ExplosiveObject:
            return "ExplosiveObject";
        case ObjectType::ShootableWeapon:
            return "ShootableWeapon";
        case ObjectType::MeleeWeapon:
            return "MeleeWeapon";
        case ObjectType::CustomConstructions:
            return "CustomConstructions";
        case ObjectType::ObjectPart:
            return "ObjectPart";
        case ObjectType::Tool:
            return "Tool";
        case ObjectType::PoolObject:
            return "PoolObject";
        case ObjectType::RagdollCloth:
            return "RagdollCloth";
    }
    // Reached only by a value that matches none of the cases, such as a number cast to the enum.
    return "None";
}

}  // namespace plonx
