#pragma once

#include <functional>

#include "game/functions_tools/functions/abstract_function_data.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace plonx::legacy {

/// A function's button in the older object menu. It cannot show the state of a toggle, and logs an error for one.
class ObjectMenuButton final : public Component {
public:
    Ref<UiButton> Button;
    Ref<UiText> FunctionName;

    Event<const FunctionDataPtr&> OnClick;

    /// The handler, which may be empty, replaces all others.
    void Initialize(FunctionDataPtr objectFunctionData, std::function<void(const FunctionDataPtr&)> onClickHandler);

private:
    void OnButtonClick() const;
    void TryToUpdateState() const;

    FunctionDataPtr _functionData;
};

}  // namespace plonx::legacy
