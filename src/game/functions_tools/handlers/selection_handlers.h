#pragma once

#include <vector>

#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/functions/function_handler.h"
#include "game/objects/components/activatable.h"

namespace engine {
class SignalBus;
}

namespace plonx {

class ObjectDestructionService;
class SelectionService;
struct ObjectOutlineSettingsData;

/// Removes every selected object.
class DeleteSelectedFunctionHandler final : public GenericFunctionHandler<DeleteSelectedData> {
public:
    DeleteSelectedFunctionHandler(SelectionService& selectionService, ObjectDestructionService& destructionService,
                                  SignalBus& signalBus)
        : _selectionService(selectionService), _destructionService(destructionService), _signalBus(signalBus) {}

private:
    void HandleFunctionInternal(InteractableObject* invoker) override;

    SelectionService& _selectionService;
    ObjectDestructionService& _destructionService;
    SignalBus& _signalBus;
};

/// Switches the activatable parts of every selected object, each on its own.
class ActivationSelectedFunctionHandler final : public GenericToggleFunctionHandler<ActivateCustomConstructionData> {
public:
    ActivationSelectedFunctionHandler(SelectionService& selectionService, SignalBus& signalBus)
        : _selectionService(selectionService), _signalBus(signalBus) {}

private:
    bool GetCurrentFunctionStateAtTargetObject(const ActivateCustomConstructionData&,
                                               InteractableObject* target) override;
    void HandleFunctionInternal(InteractableObject* invoker) override;

    SelectionService& _selectionService;
    SignalBus& _signalBus;
    /// Those that the last call switched.
    std::vector<Ref<IActivatable>> _activableObjects;
};

/// Takes a picture of the selected objects, and asks for them to be saved as a construction.
class CreateCustomConstructionHandler final : public GenericFunctionHandler<CreateCustomConstructionData> {
public:
    /// The sides of the picture and of the icon, in pixels.
    static constexpr int ScreenSize = 512;
    static constexpr int IconSize = 128;

    CreateCustomConstructionHandler(SelectionService& selectionService, ObjectOutlineSettingsData& data,
                                    SignalBus& signalBus)
        : _selectionService(selectionService), _data(data), _signalBus(signalBus) {}

private:
    void HandleFunctionInternal(InteractableObject* invoker) override;

    SelectionService& _selectionService;
    const ObjectOutlineSettingsData& _data;
    SignalBus& _signalBus;
};

}  // namespace plonx
