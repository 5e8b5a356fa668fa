/*
 * Lets the panels share one canvas by passing it from one to the next. Showing a panel closes the
 * one that holds the canvas, then claims it and fits it over the new object. Hiding gives it back
 * and tells the listeners. A flag in each panel decides whether it hears of the canvas's fits and
 * whether hiding has any effect.
 */
#include "game/functions_tools/panels/object_abstract_function_panel.h"

#include "engine/injection/container.h"
#include "engine/injection/signal_bus.h"
#include "engine/render/camera.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/objects/object_controller.h"

namespace plonx {

void ObjectFunctionPanel::Construct(Container& container) {
    container.Fill(SignalBus);
    SceneCamera = container.Resolve<Camera>();
    InteractableObjectCanvas = container.Resolve<plonx::InteractableObjectCanvas>();
    InteractableObjectCanvas->OnFitted.Subscribe(this, [this] {
        if (_isShown) {
            OnCanvasFitted();
        }
    });
    GetNode().SetActive(false);
}

void ObjectFunctionPanel::Show(InteractableObject& interactableObject, const CanvasFit& fit) {
    ObjectFunctionPanel* other = InteractableObjectCanvas->ShownPanel.Get();
    if (other && other != this) {
        // This must come before the canvas is claimed: the other panel clears `ShownPanel` and
        // disables the canvas as it closes, which would undo the claim.
        other->DisablePanel();
    }
    CashedInteractiveObject = interactableObject;
    CashedObjectController = fit.OnRoot ? interactableObject.FindAtRoot<ObjectController>()
                                        : interactableObject.FindSibling<ObjectController>();
    InteractableObjectCanvas->ShownPanel = this;
    InteractableObjectCanvas->Enable(interactableObject, fit);
    // Set after `Enable`, whose immediate fit therefore does not reach a panel that was hidden
    // until now.
    _isShown = true;
    GetNode().SetActive(true);
}

void ObjectFunctionPanel::DisablePanel() {
    // The flag falls before anything else happens, so a second call, even one made from
    // `OnHidden`, ends here.
    if (!std::exchange(_isShown, false)) {
        return;
    }
    GetNode().SetActive(false);
    InteractableObjectCanvas->ShownPanel = nullptr;
    InteractableObjectCanvas->Disable();
    OnHidden.Fire();
}

}  // namespace plonx
