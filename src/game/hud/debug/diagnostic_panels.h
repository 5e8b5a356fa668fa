#pragma once

#include <string>

#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/common/prelude.h"
#include "game/objects/lifecycle/object_tracker.h"

namespace plonx {

class AdsService;

/// The build's date, as authored with the game.
struct DateInfo {
    std::string Date;
};

/// The frame rate, sampled over `SampleTime` seconds of real time, with the build's date and version. The button
/// dims and brightens it. Only debug runs keep it.
class FpsPanel final : public Component {
public:
    float SampleTime = 0.5f;
    Ref<UiText> CurrentFpsText;
    Ref<UiText> DateText;
    Ref<UiText> VersionText;
    Ref<UiButton> ResetButton;
    Ref<FadeGroup> _canvasGroup;
    DateInfo _dateInfo;
    std::string Version;

    void SetVisibleInfo();
    void UpdateFps(float currentFps);
    void ClearData();
    /// Counts one frame that took this long.
    void CountFrame(float unscaledDelta);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    float _passedTime = 0;
    unsigned _passedFrames = 0;
    bool _isFullVision = false;
};

/// How many placed objects of each type the scene's tracker holds, a line for each type. Only debug runs keep it.
class UiDebugTracker final : public Component {
public:
    Ref<UiText> _text;

    void Construct(Container& container) override;
    /// The text for a registry: "Character 3", a line for each type in the registry's order.
    static std::string Describe(const ObjectTracker::Dictionary& dictionary);

private:
    void LateUpdate() override;
    void OnDestroy() override;
    void OnDictionaryUpdated(const ObjectTracker::Dictionary& dictionary);

    ObjectTracker* _objectTracker = nullptr;
    bool _isNeedToUpdateText = false;
    std::string _cachedText;
};

/// Shows the time to the next interstitial; a click brings it 30 seconds nearer. It stays only while the timer
/// option is on as it starts.
class AdsTimerButton final : public Component {
public:
    Ref<UiButton> _timerButton;
    Ref<UiText> _timerText;
    static constexpr float _timerDecreasing = 30;

    static std::string Format(int seconds);

private:
    void Construct(Container& container) override;
    void Start() override;
    void Update() override;
    void OnClick();

    AdsService* _adsService = nullptr;
};

/// The name under which a type is listed.
std::string_view ObjectTypeName(ObjectType type);

}  // namespace plonx
