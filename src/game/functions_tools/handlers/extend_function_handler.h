#pragma once

#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/handlers/panel_function_handler.h"
#include "game/functions_tools/panels/extend_function_panel.h"

namespace plonx {

class CompositeObjectFactory;
class ObjectInitializer;
class ObjectsSpawner;
class OutlineObjectService;

/// Builds an object up from pieces of its own kind.
class ExtendFunctionHandler final : public PanelFunctionHandler<ExtendFunctionData, ExtendFunctionPanel> {
public:
    ExtendFunctionHandler(SignalBus& signalBus, ObjectsSpawner& objectsSpawner,
                          OutlineObjectService& outlineObjectService, CompositeObjectFactory& compositeObjectFactory,
                          ObjectInitializer& objectInitializer);

    /// Attaches a piece beside the target, in the state that the object is in, and moves the panel on to it.
    void ExtendObject(ExtendFunctionPanel& panel, InteractableObject& target, EnumDirection direction);

    void Construct(Container& container) {
        PanelFunctionHandler::Construct(container);
        _container = &container;
    }

private:
    void Enable(InteractableObject& invoker) override;
    /// Wherever the panel stands: after an extend it stands on the new piece, which may be another keeper's.
    bool ClosesOnPress(InteractableObject* /*invoker*/) override { return IsActive(); }

    SignalBus& _signalBus;
    ObjectsSpawner& _objectsSpawner;
    OutlineObjectService& _outlineObjectService;
    CompositeObjectFactory& _compositeObjectFactory;
    ObjectInitializer& _objectInitializer;
    Container* _container = nullptr;
};

}  // namespace plonx
