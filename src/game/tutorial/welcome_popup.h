#pragma once

#include "game/input_ui/windows/dialog_gui.h"

namespace plonx {

class SandboxTutorialService;

/// Asks a new player, as a location starts, whether to take the tour or skip it.
class WelcomePopup final : public DialogGUI {
public:
    void OnContinueClicked();
    void OnSkipClicked();

private:
    void Construct(Container& container) override;
    void Start() override;
    Routine Offer();

    SandboxTutorialService* _tutorialService = nullptr;
};

}  // namespace plonx
