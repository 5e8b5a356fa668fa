/*
 * Draws the scenario HUD: goal panels with coloured progress text, time displays, and the buttons
 * for leaving or restarting a level. Progress reaches StoryModGUI with an icon, which picks the
 * panel to refresh or has a new one spawned. Leaving and restarting both go through a confirmation
 * popup, and the work is done in the callback given to its confirm button. Those callbacks capture
 * the services they need, not the component that opened the popup.
 */
#include "game/scenarios/ui/story_mod_gui.h"

#include <cmath>

#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ads/service/ads_service.h"
#include "game/common/consts.h"
#include "game/common/scene_switcher.h"
#include "game/input_ui/menus/window_type.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/saves/panels/confirmation_popup.h"
#include "game/scenarios/loading/scenario_loader.h"
#include "game/scenarios/scenario.h"

namespace plonx {
namespace {

using Buttons = Consts::ConfirmationPopupButton;

// Gives RRGGBBAA for a text colour tag. Fractions are cut off, so 1.0 gives FF and 0.5 gives
// 127.5, then 127, written 7F. Channels must lie between 0 and 1, because converting a float too
// large for the byte is undefined.
std::string HexOf(Color color) {
    const auto byte = [](float channel) { return static_cast<unsigned>(static_cast<std::uint8_t>(channel * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.R), byte(color.G), byte(color.B), byte(color.A));
}

}  // namespace

void StoryModGuiElement::SetGoalSprite(SpritePtr goalIcon) {
    _sprite->Sprite = std::move(goalIcon);
}

void GoalPanel::UpdateProgress(int currentProgress, int goal) {
    // For 3 of 10 this reads "3 / 10". Only the divider is wrapped in a colour tag, so the numbers
    // keep the text's own colour, set by ApplyNumberColor.
    _goalText->SetText(fmt::format("{}<color=#{}> / </color>{}", currentProgress, HexOf(_dividerColor), goal));
}

void GoalPanel::ApplyNumberColor() {
    _goalText->Color = _numColor;
}

void TimerPanel::UpdateProgress(float timeLeft) {
    _goalText->SetText(fmt::format("{}", timeLeft));
}

std::string TimerScript::Format(float remaining) {
    // Both parts are rounded down: 125.7 seconds gives 2 whole minutes and a remainder of 5.7,
    // shown as 5.
    return fmt::format("Time left: {} min. {} sec.", static_cast<int>(std::floor(remaining / 60)),
                       static_cast<int>(std::floor(std::fmod(remaining, 60.0f))));
}

void TimerScript::StartTimer(float seconds) {
    _timeInSeconds = seconds;
    Countdown();
}

Routine TimerScript::Countdown() {
    // The end is fixed once, so uneven frames add no drift. With a length of zero or less the loop
    // is skipped and CountdownIsOver fires without waiting a frame.
    const double end = Time::Now() + _timeInSeconds;
    while (Time::Now() < end) {
        if (!_isPaused && _timer) {
            _timer->SetText(Format(static_cast<float>(end - Time::Now())));
        }
        co_await NextFrame();
    }
    CountdownIsOver.Fire();
}

void StoryModGUI::Construct(Container& container) {
    container.Fill(_customSceneManager, _objectsSpawner);
}

void StoryModGUI::OpenPanel() {
    mainPanel->SetActive(true);
}

void StoryModGUI::UpdateProgress(const SpritePtr& label, int progress, int goal) {
    auto found = _goalPanels.find(label);
    // A panel may have been destroyed while its entry stayed in the map, so an empty reference is
    // treated like a missing one. Goals that share an icon also share a panel.
    if (found == _goalPanels.end() || !found->second) {
        auto& panel = _objectsSpawner->InstantiatePrefab<GoalPanel>(_goalPanel, _goalPanelParent.Get());
        panel.GetNode().SetLocalScale(Vec3(1));
        panel.SetGoalSprite(label);
        panel.ApplyNumberColor();
        // Plain insert would keep an existing entry with its empty reference; this replaces it.
        found = _goalPanels.insert_or_assign(label, Ref(panel)).first;
        panel.UpdateProgress(progress, goal);
    }
    found->second->UpdateProgress(progress, goal);
}

void StoryModGUI::OnCloseButtonClicked() {
    Log::Info("Instantiate exit popup");
    ConfirmationPopup& popup = ConfirmationPopup::Open(_confirmationPopup, GetNode());
    _spawnedConfirmationPopup = popup;
    // Copied to a local so that the lambda holds the switcher itself and does not need this HUD
    // when the button is pressed.
    ISceneSwitcher* scenes = _customSceneManager;
    popup.Initialize(QuitToMainMenuTitleText, "",
                     ConfirmationPopupButtonData(
                         Buttons::ConfirmText,
                         [scenes] {
                             Log::Info("Exit to main window");
                             LogFailure(RunOwner(), scenes->ExitToMainMenu(WindowType::None));
                         },
                         Buttons::ConfirmColor),
                     ConfirmationPopupButtonData(
                         Buttons::RevertText, [] { Log::Info("Disable confirmation window"); }, Buttons::RevertColor));
}

void RestartLevelButton::Construct(Container& container) {
    container.Fill(_scenarioLoader, _adsService);
}

void RestartLevelButton::Awake() {
    button->OnClick.Subscribe(this, &RestartLevelButton::OnClicked);
}

void RestartLevelButton::OnClicked() {
    Log::Info("Instantiate restart popup");
    ConfirmationPopup& popup = ConfirmationPopup::Open(_confirmationPopup, GetNode());
    _spawnedConfirmationPopup = popup;
    ScenarioLoader* loader = _scenarioLoader;
    AdsService* ads = _adsService;
    // Held as a reference that the lambda tests when RESTART is pressed, which may be long after
    // the popup was opened.
    const Ref<Scene> scene(GetNode().GetScene());
    popup.Initialize(
        RestartTitleText, "",
        ConfirmationPopupButtonData(
            "RESTART",
            [loader, ads, scene] {
                ads->CallInterstitial();
                // The scenario found in the scene, even on an inactive node, decides which kind of
                // level is loaded. With no scene or no scenario nothing is loaded, though the
                // advertisement has been asked for by then.
                const Scenario* scenario = scene ? scene->FindComponent<Scenario>(Inactive::Include) : nullptr;
                if (scenario) {
                    LogFailure(RunOwner(), loader->LoadLastOpenedScenarioLevel(scenario->ScenarioType()));
                }
            },
            Buttons::ConfirmColor),
        ConfirmationPopupButtonData("CANCEL", [] { Log::Info("Disable confirmation window"); }, Buttons::RevertColor));
}

}  // namespace plonx
