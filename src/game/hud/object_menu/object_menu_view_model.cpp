/*
 * Builds the entries of an object menu from one of two sources. For a single target, the functions
 * are filtered by it and the executor is asked how they stand; for a preset, its lists are taken
 * whole. Both ways share the same helpers to make entries, and the setters of toggles and folders
 * share one that orders the callback and the notice.
 */
#include "game/hud/object_menu/object_menu_view_model.h"

#include "game/functions_tools/functions/abstract_toggle_function_data.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/functions_tools/functions/object_functions_executor_service.h"
#include "game/objects/object_controller.h"

namespace plonx {

namespace {

// The entry's class follows from the function's dynamic type. When the cast gives null, the
// function is no toggle and `isActivated` is dropped.
std::shared_ptr<ObjectMenuItemViewModel> MakeEntry(const FunctionDataPtr& function, bool isActivated) {
    if (auto toggle = std::dynamic_pointer_cast<AbstractToggleFunctionData>(function)) {
        return std::make_shared<ObjectMenuToggleItemViewModel>(std::move(toggle), isActivated);
    }
    return std::make_shared<ObjectMenuItemViewModel>(function);
}

DataRef PlainEntries(const FunctionDataList& functions) {
    MenuItemList entries;
    for (const FunctionDataPtr& function : functions) {
        entries.push_back(std::make_shared<ObjectMenuItemViewModel>(function));
    }
    return DataRef::ListOf(entries);
}

void Switch(BaseViewModel& model, std::string_view property, bool& state, bool value,
            const std::function<void()>& onSwitch) {
    // The new value is stored before the comparison with the old one. Going from false to true
    // runs the callback and the notice, while a second true returns here. As the state is already
    // new when the callback runs, setting the same value from inside it ends at once instead of
    // recursing.
    if (std::exchange(state, value) == value) {
        return;
    }
    if (onSwitch) {
        onSwitch();
    }
    model.OnPropertyChanged(property);
}

}  // namespace

// The base is initialised before the members, so it gets a copy of the pointer and only the member
// may take it by move. Both then share one function.
ObjectMenuToggleItemViewModel::ObjectMenuToggleItemViewModel(std::shared_ptr<AbstractToggleFunctionData> model,
                                                             bool isActivated)
    : ObjectMenuItemViewModel(model), ToggleFunctionDataModel(std::move(model)), _isActivated(isActivated) {}

void ObjectMenuToggleItemViewModel::SetIsActivated(bool isActivated) {
    Switch(*this, "IsActivated", _isActivated, isActivated, SwitchStatement);
}

const std::string& ObjectMenuToggleItemViewModel::Text() const {
    return _isActivated ? ToggleFunctionDataModel->AlternativeName : Model->Name;
}

ObjectMenuButtonViewModel::ObjectMenuButtonViewModel(const FunctionDataWrapper& folder,
                                                     const FunctionDataList& functions)
    : Sprite(folder.UiMenuIcon), FunctionDataType(folder.FunctionDataType), Model(PlainEntries(functions)) {}

void ObjectMenuButtonViewModel::SetIsSelected(bool isSelected) {
    Switch(*this, "IsSelected", _isSelected, isSelected, SwitchStatement);
}

// The flag is set only for a single object. It lets `HasLostTarget` tell a target that has gone
// from a preset's menu, which has had none from the start.
ObjectMenuViewModel::ObjectMenuViewModel(InteractableObject& target, const ObjectFunctionsExecutorService& executor)
    : Target(target), _isForOneObject(true) {
    for (const FunctionDataPtr& function : target.GetValidFunctions()) {
        Menu.push_back(MakeEntry(function, executor.TryToGetFunctionActivatedState(function, &target)));
    }
    // The folder's functions are filtered once, as its list is built. If other functions become
    // valid for the target later, a new menu model is needed to show them.
    for (const auto& folder : target.SupportedWrapperFunctionsData()) {
        Folder.push_back(std::make_shared<ObjectMenuButtonViewModel>(*folder, folder->GetValidFunctions(target)));
    }
}

ObjectMenuViewModel::ObjectMenuViewModel(const ObjectFunctionsPreset& preset) {
    for (const FunctionDataPtr& function : preset.ObjectFunctions) {
        Menu.push_back(MakeEntry(function, false));
    }
    for (const auto& folder : preset.WrapperOverObjectFunctions) {
        Folder.push_back(std::make_shared<ObjectMenuButtonViewModel>(*folder, folder->ObjectFunctions));
    }
}

ObjectController* ObjectMenuViewModel::TargetController() const {
    return Target ? Target->FindAtRoot<ObjectController>() : nullptr;
}

}  // namespace plonx
