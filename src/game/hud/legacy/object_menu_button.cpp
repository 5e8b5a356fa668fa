/*
 * Ties one function to a button. A press hands the stored function to the handler first and checks
 * for a toggle afterwards, the same check that ends `Initialize`.
 */
#include "game/hud/legacy/object_menu_button.h"

#include "engine/core/log.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/functions_tools/functions/abstract_toggle_function_data.h"

namespace plonx::legacy {

void ObjectMenuButton::Initialize(FunctionDataPtr objectFunctionData,
                                  std::function<void(const FunctionDataPtr&)> onClickHandler) {
    _functionData = std::move(objectFunctionData);
    FunctionName->SetText(_functionData->Name);
    // Both events are emptied first, so a button given a second function does not also run the
    // first one's handler.
    OnClick.Clear();
    // Calling an empty `std::function` throws, so one is not subscribed.
    if (onClickHandler) {
        OnClick.Subscribe(this, std::move(onClickHandler));
    }
    Button->OnClick.Clear();
    Button->OnClick.Subscribe(this, &ObjectMenuButton::OnButtonClick);
    TryToUpdateState();
}

void ObjectMenuButton::OnButtonClick() const {
    OnClick.Fire(_functionData);
    TryToUpdateState();
}

void ObjectMenuButton::TryToUpdateState() const {
    if (std::dynamic_pointer_cast<AbstractToggleFunctionData>(_functionData)) {
        Log::Error("Showing the state of {} is not implemented", _functionData->Name);
    }
}

}  // namespace plonx::legacy
