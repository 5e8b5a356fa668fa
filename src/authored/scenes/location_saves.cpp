/*
 * Builds the saving and loading screens on a canvas of their own and binds the save panel. The
 * developer panels are the exception, as they also receive the window host.
 */
#include "authored/scenes/location_saves.h"

#include "authored/screens/saves/developer_panels.h"
#include "authored/screens/saves/save_dialogs.h"
#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "game/saves/panels/save_panel.h"

namespace plonx {
namespace {

/// Over the HUD and its popups.
constexpr int SortingOrder = 200;

}  // namespace

void BuildLocationSaves(Scene& scene, UiBuilder windows) {
    const UiBuilder screen = UiBuilder::Screen(scene.AddRoot("SaveScreens"), SortingOrder);
    BuildAutoSaveIndicator(screen);
    // Kept because it is needed twice: the developer panels take it as an argument, and it is
    // bound in the container at the end.
    SavePanel& savePanel = BuildSaveDialog(screen);
    BuildConstructionDialog(screen);
    BuildLoadErrorNotice(screen);
    BuildDeveloperSavePanels(windows, screen, savePanel);

    scene.Services().BindInstance(savePanel);
}

}  // namespace plonx
