/*
 * Guides a player through the saucer's controls. Run, started once, uses the stored flags to
 * choose between the laser hint, the first stick hint and nothing, while Update moves the stick
 * lesson on as the sticks are used. The steps' StepShowed flags keep the order, and storing the
 * lesson's key ends the work of Update.
 */
#include "game/scenarios/tutorial/cow_mod_tutorial.h"

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_stick.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/common/utilities/player_prefs_extensions.h"
#include "game/input_ui/windows/dialog_gui.h"
#include "game/scenarios/ufo/ufo_scenario.h"

namespace plonx {

void CowTutorialStep::Show() const {
    Step->SetActive(true);
    if (Text) {
        Text->SetText(TutorialText);
    }
}

void CowTutorialStep::Hide() const {
    Step->SetActive(false);
}

void CowModTutorial::Construct(Container& container) {
    container.Fill(_dialogGUI, _ufoScenarioContainer);
}

void CowModTutorial::Start() {
    Run();
}

Routine CowModTutorial::Run() {
    // Read once, before any wait, so finishing the stick lesson in this level does not bring up
    // the laser hint as well.
    const bool controlsShown = PlayerPrefsExtensions::GetBool(TUTORIAL_SHOWED_KEY);
    if (controlsShown && !PlayerPrefsExtensions::GetBool(LASER_TUTORIAL_SHOWED_KEY)) {
        co_await Until([this] { return static_cast<bool>(_ufoScenarioContainer->CurrentScenario); });
        _showLaserTutorial = _ufoScenarioContainer->CurrentScenario->CheckUfoLaserAvailable();
        if (_showLaserTutorial) {
            _step4.Show();
            co_await Seconds(_timeDelay);
            _step4.Hide();
            PlayerPrefsExtensions::SetBool(LASER_TUTORIAL_SHOWED_KEY, true);
        }
    }
    if (controlsShown) {
        co_return;
    }
    co_await While([this] { return _dialogGUI->IsActive(); });
    _step1.Show();
}

void CowModTutorial::Update() {
    if (PlayerPrefsExtensions::GetBool(TUTORIAL_SHOWED_KEY)) {
        return;
    }
    if (IsUsed(_leftJoystick)) {
        _step1.StepShowed = true;
        _step1.Hide();
        if (!_step2.StepShowed) {
            _step2.Show();
        }
        // While the left stick is held, the right one is not looked at; the second hint can be
        // completed only after the left is let go.
        return;
    }
    if (!_step2.StepShowed && _step1.StepShowed && IsUsed(_RightJoystick)) {
        _step2.Hide();
        _step2.StepShowed = true;
        if (!_step3.StepShowed) {
            ShowLastStep();
        }
    }
}

Routine CowModTutorial::ShowLastStep() {
    _step3.StepShowed = true;
    _step3.Show();
    // Stored at once: a player who leaves now has seen the lesson.
    PlayerPrefsExtensions::SetBool(TUTORIAL_SHOWED_KEY, true);
    co_await Seconds(_timeDelay);
    _step3.Hide();
}

bool CowModTutorial::IsUsed(const Ref<UiStick>& stick) {
    // Measures the whole deflection: (0.4, 0.4) has length 0.57 and counts, though neither axis
    // reaches the limit.
    return stick && Length(stick->Direction()) > _maxJoystickDirection;
}

}  // namespace plonx
