#pragma once

#include <string>

#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/functions/function_handler.h"

namespace plonx {

class NamePanelFactory;
class SetObjectNameInputPanel;

/// Asks the player for a name, and shows it on the object.
class AddNameFunctionHandler final : public GuiFunctionHandler<AddNameFunctionData> {
public:
    explicit AddNameFunctionHandler(NamePanelFactory& namePanelFactory) : _namePanelFactory(namePanelFactory) {}

    void AssignAddNamePanel(SetObjectNameInputPanel& window);

    /// Gives the object a label unless it has one, and closes the window. The target is null if it has gone.
    void SetName(InteractableObject* target, std::string name);

private:
    bool GetCurrentFunctionStateAtTargetObject(const AddNameFunctionData&, InteractableObject* target) override;
    void HandleFunctionInternal(InteractableObject* invoker) override;

    NamePanelFactory& _namePanelFactory;
    Ref<SetObjectNameInputPanel> _setObjectNameInputPanel;
};

}  // namespace plonx
