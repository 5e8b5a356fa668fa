#include "game/tutorial/welcome_popup.h"

#include "engine/injection/container.h"
#include "game/common/the.h"
#include "game/input_ui/input/input_manager.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/tutorial/sandbox_tutorial_service.h"

namespace plonx {

void WelcomePopup::OnContinueClicked() {
    _tutorialService->RunSequence();
}

void WelcomePopup::OnSkipClicked() {
    _tutorialService->SkipTutorial();
}

void WelcomePopup::Construct(Container& container) {
    DialogGUI::Construct(container);
    container.Fill(_tutorialService);
}

void WelcomePopup::Start() {
    if (_tutorialService->TutorialInProgress()) {
        Offer();
    }
}

Routine WelcomePopup::Offer() {
    // The location is built behind the loading screen, which would hide the question as it types in.
    co_await Until([] { return The::InputManager().IsEnabled(); });
    AnalyticsManager::LogTutorialStep("10");
    Show([this] { OnContinueClicked(); }, [this] { OnSkipClicked(); });
}

}  // namespace plonx
