#pragma once

#include <memory>

#include "game/functions_tools/panels/interactable_object_canvas.h"

namespace engine {
class SignalBus;
}

namespace plonx {

class ObjectController;

/// What the panels of all functions share: each is shown together with the object canvas, for one object.
class ObjectFunctionPanel : public Component {
public:
    /// It was shown, and is not any more.
    Event<> OnHidden;

    /// Whether the panel is shown. This is not the component's own switch.
    bool IsEnabled() const { return _isShown; }

    /// Does nothing to a panel that is hidden: by then the canvas may be another panel's.
    virtual void DisablePanel();

protected:
    /// A class that overrides it calls it too.
    void Construct(Container& container) override;

    /// Takes the canvas over from any other panel.
    void Show(InteractableObject& interactableObject, const CanvasFit& fit);

    /// The canvas has been fitted over the object, while this panel is shown.
    virtual void OnCanvasFitted() {}

    engine::SignalBus* SignalBus = nullptr;
    Ref<Camera> SceneCamera;
    Ref<plonx::InteractableObjectCanvas> InteractableObjectCanvas;
    Ref<InteractableObject> CashedInteractiveObject;
    Ref<ObjectController> CashedObjectController;

private:
    bool _isShown = false;
};

/// The base of the panel of a function of class `T`.
template <class T>
class ObjectAbstractFunctionPanel : public ObjectFunctionPanel {
protected:
    void EnablePanel(InteractableObject& interactableObject, std::shared_ptr<T> functionData, const CanvasFit& fit) {
        CashedFunctionData = std::move(functionData);
        Show(interactableObject, fit);
    }

    std::shared_ptr<T> CashedFunctionData;
};

}  // namespace plonx
