#pragma once

#include <string>

#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/panels/object_abstract_function_panel.h"

namespace engine {
class TextField;
}

namespace plonx {

class ObjectTemperatureController;

/// A field above an object that shows its temperature, and gives all of it the number that is submitted.
/// The panel's own rectangle is placed once, so it lies outside the one that follows the object.
class ChangeTemperatureFunctionPanel final : public ObjectAbstractFunctionPanel<ChangeTemperatureFunctionData> {
public:
    Ref<TextField> _temperatureInput;

    void EnablePanel(const ObjectTemperatureController& temperatureController,
                     std::shared_ptr<ChangeTemperatureFunctionData> changeTemperatureFunctionData,
                     InteractableObject& invoker);

private:
    void Construct(Container& container) override;

    /// Above the object, where there is room, and otherwise below it.
    void PlaceBy(const Node& object) const;
    void OnTemperatureSubmited(const std::string& text) const;
};

}  // namespace plonx
