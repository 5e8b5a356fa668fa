/*
 * Sends the entries of the play toggle to their windows. New scenes, presets and saves share one
 * window and differ only in the setup that follows its opening, while scenarios have a window of
 * their own.
 */
#include "game/hud/menu/toggles/play_toggle.h"

#include "engine/injection/container.h"
#include "game/hud/menu/picker/pick_location_window.h"
#include "game/hud/menu/windows/windows_facade.h"

namespace plonx {

void PlayToggle::OnButtonClicked(int index) {
    MainMenuTogglesBase::OnButtonClicked(index);
    RunEntry(index, *this,
             {&PlayToggle::NewSceneClicked, &PlayToggle::RunPresetsClicked, &PlayToggle::SavedSceneClicked,
              &PlayToggle::StoryModSceneClicked});
}

void PlayToggle::NewSceneClicked() {
    _windowsFacade->ChangeWindow(WindowType::PickLocation);
    // Runs after the switch of windows, which throws when the menu lacks this one, and then no
    // setup happens.
    _locationWindow->NewSceneSetup();
}

void PlayToggle::RunPresetsClicked() {
    _windowsFacade->ChangeWindow(WindowType::PickLocation);
    _locationWindow->PresetsSetup();
}

void PlayToggle::SavedSceneClicked() {
    _windowsFacade->ChangeWindow(WindowType::PickLocation);
    _locationWindow->SavesSetup();
}

void PlayToggle::StoryModSceneClicked() {
    _windowsFacade->ChangeWindow(WindowType::PickScenarioWindow);
}

void PlayToggle::Construct(Container& container) {
    _locationWindow = container.Resolve<PickLocationWindow>();
}

}  // namespace plonx
