/*
 * Registers the parts of a location's input, each through its own small installer. The input
 * handler, selection input, intersection handler and hand updater exist beforehand and are bound
 * by reference, while the container makes the managers and services itself. Some bindings are
 * eager, which means that they don't wait for another class to ask for them.
 */
#include "game/app/installers/input_installers.h"

#include "engine/injection/container.h"
#include "game/input_ui/selection/object_menu_manager.h"
#include "game/input_ui/selection/selection_input.h"
#include "game/input_ui/selection/selection_service.h"
#include "game/input_ui/sizing/ui_rem_reference_size_service.h"
#include "game/input_ui/touch/hand_data_updater.h"
#include "game/input_ui/touch/input_handler.h"
#include "game/input_ui/touch/interaction_merge_manager.h"

namespace plonx {

void InputHandlerInstaller::Install(Container& container) const {
    container.BindInstance(_inputHandler);
    container.BindInstance(_selectionInput).Eager();
    container.Bind<InteractionMergeManager>();
}

void IntersectionHandlerInstaller::Install(Container& container) const {
    container.BindInstance(_intersectionHandler);
}

void HandDataUpdaterInstaller::Install(Container& container) const {
    container.BindInstance(_handDataUpdater);
}

void SelectionInstaller::Install(Container& container) const {
    // Both are eager, so selection works from the start even if no other class resolves them.
    container.Bind<ObjectMenuManager>().Eager();
    container.Bind<SelectionService>().Eager();
}

void UiServicesInstaller::Install(Container& container) const {
    container.Bind<UIRemReferenceSizeService>().Eager();
}

}  // namespace plonx
