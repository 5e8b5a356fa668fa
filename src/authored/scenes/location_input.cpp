/*
 * Puts the input components of a location on one Input node and the selection box on a canvas of
 * its own, then installs their bindings in the scene's container.
 */
#include "authored/scenes/location_input.h"

#include "authored/screens/kit/ui_builder.h"
#include "engine/scene/scene.h"
#include "game/app/installers/input_installers.h"
#include "game/input_ui/selection/selection_input.h"
#include "game/input_ui/touch/hand_data_updater.h"
#include "game/input_ui/touch/input_handler.h"

namespace plonx {

namespace {

/// Below the HUD.
constexpr int SelectionSortingOrder = -10;
// Shared by the fill and the outline, so that their corners coincide.
constexpr float SelectionBoxRadius = 12;

// The box starts hidden, and its fill takes no hits, so the translucent area does not catch the
// touches that are drawing it.
UiBuilder BuildSelectionBox(Node& node) {
    const UiBuilder box = UiBuilder::Screen(node, SelectionSortingOrder).Child("SelectionBox").Hidden();
    box.Background(theme::Accent.WithAlpha(0.18f), SelectionBoxRadius).TakesHits(false);
    box.Outline(theme::Accent, SelectionBoxRadius);
    return box;
}

}  // namespace

void BuildLocationInput(Scene& scene) {
    Node& input = scene.AddRoot("Input");
    auto& selection = input.AddComponent<SelectionInput>();
    // The box is assigned before InputHandlerInstaller receives the selection, so it is there by
    // the time anything is bound.
    selection.SelectionBox = BuildSelectionBox(scene.AddRoot("SelectionCanvas"));

    Container& container = scene.Services();
    InputHandlerInstaller{input.AddComponent<InputHandler>(), selection}.Install(container);
    IntersectionHandlerInstaller{input.AddComponent<IntersectionHandler>()}.Install(container);
    HandDataUpdaterInstaller{input.AddComponent<HandDataUpdater>()}.Install(container);
    SelectionInstaller{}.Install(container);
    UiServicesInstaller{}.Install(container);
}

}  // namespace plonx
