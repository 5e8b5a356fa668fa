#pragma once

#include "game/input_ui/windows/window.h"

namespace engine {
class TextField;
class UiButton;
}  // namespace engine

namespace plonx {

class AddNameFunctionHandler;
class InteractableObject;

/// The window in which the player types the name of an object.
class SetObjectNameInputPanel final : public Window, public IInit {
public:
    Ref<Node> container;
    Ref<TextField> addingNameField;
    Ref<UiButton> save;
    Ref<UiButton> close;

    Event<> OnClosed;

    void Init() override;

    bool IsActive() const { return _isActive; }

    /// It opens empty, and takes the keyboard.
    void EnablePanel(InteractableObject& invoker);
    void DisablePanel();

private:
    void Construct(Container& services) override;

    void Save() const;

    AddNameFunctionHandler* _addNameFunctionHandler = nullptr;
    Ref<InteractableObject> _cachedTarget;
    bool _isActive = false;
};

}  // namespace plonx
