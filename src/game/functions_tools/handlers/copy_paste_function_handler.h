#pragma once

#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/handlers/panel_function_handler.h"
#include "game/functions_tools/panels/copy_paste_function_panel.h"

namespace plonx {

class ObjectsSpawner;

/// Puts independent copies of an object, pieces and all, beside it.
class CopyPasteFunctionHandler final : public PanelFunctionHandler<CopyPasteFunctionData, CopyPasteFunctionPanel> {
public:
    CopyPasteFunctionHandler(SignalBus& signalBus, ObjectsSpawner& objectsSpawner)
        : _signalBus(signalBus), _objectsSpawner(objectsSpawner) {}

    /// Selection and panel move on to the copy. The size is the object's, along its own axes.
    void CopyPasteObject(InteractableObject& target, EnumDirection direction, Vec2 objectBoundsSize);

    void Construct(Container& container) {
        PanelFunctionHandler::Construct(container);
        _container = &container;
    }

private:
    void Enable(InteractableObject& invoker) override { _panel->EnablePanel(CachedFunctionData, invoker); }

    SignalBus& _signalBus;
    ObjectsSpawner& _objectsSpawner;
    Container* _container = nullptr;
};

}  // namespace plonx
