#pragma once

#include "game/functions_tools/functions/object_functions_preset.h"
#include "game/objects/components/base_object_component.h"
#include "game/objects/spawning/spawn_contracts.h"

namespace plonx {

/// The part that a tap lands on, and the target of every function of its menu. A finger finds it only on the very
/// node of a collider. An object may have several, all with the same functions.
class InteractableObject final : public BaseObjectComponent, public IObjectFunctionsReceiver {
public:
    const FunctionDataList& SupportedFunctionsData() const { return _supportedFunctionsData; }
    const FunctionWrapperList& SupportedWrapperFunctionsData() const { return _supportedWrapperFunctionsData; }

    /// Whether it stands for itself in the menu; if not, the nearest one above that does is shown in its place.
    /// This is not the component's own switch.
    bool IsEnabled() const { return _standsForItself; }
    void SetIsEnabledState(bool state) { _standsForItself = state; }

    /// Adds the functions that it lacks, and replaces the groups.
    void Initialize(const FunctionDataList& functionDataList, FunctionWrapperList functionWrapperDataList);
    void ReceiveFunctions(const ObjectFunctionsPreset& preset) override;
    /// Does nothing when it has that very asset.
    void AddFunction(const FunctionDataPtr& functionData);

    /// The functions that may act on the object now.
    FunctionDataList GetValidFunctions();
    bool GetIsDeadStatus();

    /// The first function of a class, or null.
    template <class T>
    std::shared_ptr<T> TryToGetFunctionData() const {
        for (const FunctionDataPtr& function : _supportedFunctionsData) {
            if (auto match = std::dynamic_pointer_cast<T>(function)) {
                return match;
            }
        }
        return nullptr;
    }

private:
    FunctionDataList _supportedFunctionsData;
    FunctionWrapperList _supportedWrapperFunctionsData;
    bool _standsForItself = true;
};

}  // namespace plonx
