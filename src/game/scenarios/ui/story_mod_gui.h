#pragma once

#include <map>
#include <string>

#include "engine/render/textures/sprite.h"
#include "game/input_ui/popups/base_window.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

class AdsService;
class ConfirmationPopup;
class ISceneSwitcher;
class ObjectsSpawner;
class ScenarioLoader;

/// The base of the scenario HUD's elements: a picture and a text.
class StoryModGuiElement : public Component {
public:
    Ref<UiText> _goalText;
    Ref<UiImage> _sprite;

    void SetGoalSprite(SpritePtr goalIcon);
};

/// One goal: its icon and "current / goal".
class GoalPanel final : public StoryModGuiElement {
public:
    Color _numColor = Color::FromHex(0xF7F3E8);
    Color _dividerColor = Color::FromHex(0x8791A8);

    void UpdateProgress(int currentProgress, int goal);
    /// Gives the whole text the colour of the numbers.
    void ApplyNumberColor();
};

/// Shows a time in seconds. No level feeds it.
class TimerPanel final : public StoryModGuiElement {
public:
    void UpdateProgress(float timeLeft);
};

/// Counts down on game time into a text, as "Time left: 2 min. 5 sec.". No level starts one.
class TimerScript : public Object {
public:
    Event<> CountdownIsOver;

    void SetGuiTimer(Ref<UiText> timer) { _timer = std::move(timer); }
    void StartTimer(float seconds);
    void TogglePause() { _isPaused = !_isPaused; }

    /// The text for the time left.
    static std::string Format(float remaining);

private:
    Routine Countdown();

    float _timeInSeconds = 0;
    Ref<UiText> _timer;
    bool _isPaused = false;
};

/// The HUD of a scenario level: one goal panel for each goal icon, and a close button that asks before leaving.
class StoryModGUI final : public BaseWindow {
public:
    static constexpr std::string_view QuitToMainMenuTitleText = "Quit to Main Menu ?";

    TemplatePtr _goalPanel;
    Ref<Node> _goalPanelParent;
    TemplatePtr _confirmationPopup;

    /// Shows or refreshes the panel of that icon, made the first time it is used.
    void UpdateProgress(const SpritePtr& label, int progress, int goal);
    void OpenPanel() override;

    const std::map<SpritePtr, Ref<GoalPanel>>& GoalPanels() const { return _goalPanels; }

private:
    void Construct(Container& container) override;
    void OnCloseButtonClicked() override;

    ISceneSwitcher* _customSceneManager = nullptr;
    ObjectsSpawner* _objectsSpawner = nullptr;
    Ref<ConfirmationPopup> _spawnedConfirmationPopup;
    std::map<SpritePtr, Ref<GoalPanel>> _goalPanels;
};

/// Asks, then loads the level of the scene's kind that is to be played next.
class RestartLevelButton final : public Component {
public:
    static constexpr std::string_view RestartTitleText =
        "<size=55><b>RESTART LEVEL?</b></size>\n \n \n<size=40>You can replay this level to achieve the best "
        "results</size>";

    Ref<UiButton> button;
    TemplatePtr _confirmationPopup;

private:
    void Construct(Container& container) override;
    void Awake() override;
    void OnClicked();

    ScenarioLoader* _scenarioLoader = nullptr;
    AdsService* _adsService = nullptr;
    Ref<ConfirmationPopup> _spawnedConfirmationPopup;
};

}  // namespace plonx
