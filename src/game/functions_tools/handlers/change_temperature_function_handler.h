#pragma once

#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/functions/function_handler.h"

namespace plonx {

class ChangeTemperatureFunctionPanel;

/// Opens and closes the temperature panel. Only its function's disable flags close it for another object.
class ChangeTemperatureFunctionHandler final : public GuiFunctionHandler<ChangeTemperatureFunctionData> {
public:
    explicit ChangeTemperatureFunctionHandler(ChangeTemperatureFunctionPanel& panel);

    void Disable() const;

private:
    bool GetCurrentFunctionStateAtTargetObject(const ChangeTemperatureFunctionData&,
                                               InteractableObject* target) override;
    void HandleFunctionInternal(InteractableObject* invoker) override;

    Ref<ChangeTemperatureFunctionPanel> _changeTemperaturePanel;
};

}  // namespace plonx
