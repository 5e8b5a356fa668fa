/*
 * Turns the selection of an object into layer changes. Signals keep `_target` and
 * `_isLayerToolActive` up to date, and the lists appear when an object that has layers is selected
 * while the tool is active. A pick in the first list runs its function on the target, then fills
 * the second list and slides it beside the picked row. A pick in the second list runs its function
 * on the same target.
 */
#include "game/hud/tools/layer_tool_menu.h"

#include "engine/animation/tween.h"
#include "engine/injection/container.h"
#include "engine/injection/signal_bus.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/functions_tools/functions/object_functions_executor_service.h"
#include "game/objects/layers/object_render_layers_controller.h"

namespace plonx {

namespace {

constexpr float SelectorSeconds = 0.5f;

}  // namespace

LayerToolMenu::LayerToolMenu() {
    Handles("OnSelectionChanged", &LayerToolMenu::OnSelectionChanged);
}

void LayerToolMenu::Construct(engine::Container& container) {
    container.Fill(_functionsExecutorService);
    _layers = DataRef::ListOf(LayersFunctions);
    _orders = DataRef::ListOf(ObjectFunctions);

    auto& signals = container.Resolve<SignalBus>();
    signals.Subscribe<ObjectSelectedSignal>(this, &LayerToolMenu::OnInteractableObjectPressHandler);
    signals.Subscribe<ObjectMenuSignals::OnEmptyClickSignal>(this, &LayerToolMenu::DisableSelectedObject);
    signals.Subscribe<ObjectToolsSignals::ActiveLayerToolSignal>(this, &LayerToolMenu::GetSignalLayerTool);
    SetStateContainer(false);
}

// Activation by itself shows nothing: the lists wait for the next selected object. Deactivation
// hides them but keeps `_target`.
void LayerToolMenu::GetSignalLayerTool(const ObjectToolsSignals::ActiveLayerToolSignal& signal) {
    _isLayerToolActive = signal.State;
    if (!_isLayerToolActive) {
        SetStateContainer(false);
    }
}

void LayerToolMenu::OnInteractableObjectPressHandler(const ObjectSelectedSignal& signal) {
    // The target is stored even while the tool is inactive.
    _target = signal.InteractableObject;
    if (_isLayerToolActive) {
        SelectedObject();
    }
}

void LayerToolMenu::DisableSelectedObject() {
    // With no target, a later selection change stops at the guard in `OnSelectionChanged`.
    _target = nullptr;
    SetStateContainer(false);
}

// Callers set `_target` first, since it is dereferenced at once.
void LayerToolMenu::SelectedObject() const {
    const auto* layers = _target->FindAtRoot<ObjectRenderLayersController>();
    // A joint is in no layer.
    SetStateContainer(layers != nullptr);
    if (!layers) {
        return;
    }
    FirstView->SetDataContext(_layers);
    // The row is chosen after the list has its data, since the index counts rows of that list.
    FirstView->SetSelectedIndex(ToInt(layers->ActiveLayer()));
    MoveSelectorToLayerButton(true);
}

void LayerToolMenu::OnSelectionChanged(UIElement& /*sender*/, SelectionChangedEventArgs& e) {
    if (!_target || !_isLayerToolActive) {
        return;
    }
    // A change in the first list does not end here: after the refill, a function selected in the
    // second list runs too.
    if (e.Source == FirstView) {
        if (!RunSelected(*FirstView)) {
            return;
        }
        SecondView->SetDataContext(_orders);
        MoveSelectorToLayerButton(false);
    }
    RunSelected(*SecondView);
}

bool LayerToolMenu::RunSelected(const ListView& list) const {
    const FunctionDataPtr function = list.SelectedValue().As<AbstractFunctionData>();
    if (function) {
        _functionsExecutorService->TryToExecuteFunction(function, _target.Get());
    }
    return function != nullptr;
}

void LayerToolMenu::MoveSelectorToLayerButton(bool instant) const {
    // Rows go downwards, so y falls as the index grows: row 0 gives -25, and row 2 gives 2 * -150
    // - 25 = -325.
    const float y = (static_cast<float>(FirstView->SelectedIndex()) * -RowPitch) - SelectorInset;
    const Tween move = TweenLocalY(SecondView->GetNode(), y, SelectorSeconds);
    // Completing the tween at once puts the list in place with no visible slide, for a menu that
    // has just opened.
    if (instant) {
        move.Complete();
    }
}

void LayerContentView::Show(const AbstractFunctionData& function) {
    Image->Sprite = function.UiSprite;
    Text->SetText(function.Name);
}

}  // namespace plonx
