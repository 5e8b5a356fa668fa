#pragma once

#include <string>
#include <string_view>

#include "game/common/prelude.h"

namespace engine {
class UiStick;
class UiText;
}  // namespace engine

namespace plonx {

class DialogGUI;
class UfoScenarioContainer;

/// One hint of the saucer levels: a panel that stays hidden until it is shown, and the text it then shows.
struct CowTutorialStep {
    Ref<Node> Step;
    Ref<UiText> Text;
    std::string TutorialText;
    /// Set while the level runs.
    bool StepShowed = false;

    void Show() const;
    void Hide() const;
};

/// Teaches the saucer's sticks: the first saucer level leads through the left stick and then the right one, and the
/// first level after that which offers both rays presents the laser. Each hint is shown once per installation.
class CowModTutorial final : public Component {
public:
    static constexpr std::string_view TUTORIAL_SHOWED_KEY = "TutorialShowed";
    static constexpr std::string_view LASER_TUTORIAL_SHOWED_KEY = "LaserTutorialShowed";
    /// Seconds that hints 3 and 4 stay on the screen.
    static constexpr float _timeDelay = 3.5f;
    /// The deflection above which a stick counts as used.
    static constexpr float _maxJoystickDirection = 0.55f;

    Ref<UiStick> _leftJoystick;
    Ref<UiStick> _RightJoystick;
    /// The left stick, the right stick, the end of the lesson, and the laser.
    CowTutorialStep _step1;
    CowTutorialStep _step2;
    CowTutorialStep _step3;
    CowTutorialStep _step4;

    /// Whether the laser hint belongs to this level; known once the saucer scenario is.
    bool ShowsLaserTutorial() const { return _showLaserTutorial; }

private:
    void Construct(Container& container) override;
    void Start() override;
    void Update() override;

    Routine Run();
    Routine ShowLastStep();
    static bool IsUsed(const Ref<UiStick>& stick);

    DialogGUI* _dialogGUI = nullptr;
    UfoScenarioContainer* _ufoScenarioContainer = nullptr;
    bool _showLaserTutorial = false;
};

}  // namespace plonx
