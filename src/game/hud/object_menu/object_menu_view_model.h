#pragma once

#include <functional>
#include <vector>

#include "game/functions_tools/functions/object_functions_preset.h"
#include "game/input_ui/lists/list_view_object.h"
#include "game/input_ui/widgets/base_view_model.h"

namespace plonx {

class AbstractToggleFunctionData;
class ObjectController;
class ObjectFunctionsExecutorService;

/// One function in an object's menu.
class ObjectMenuItemViewModel : public BaseViewModel {
public:
    const FunctionDataPtr Model;

    explicit ObjectMenuItemViewModel(FunctionDataPtr model) : Model(std::move(model)) {}

    virtual const std::string& Text() const { return Model->Name; }
    const SpritePtr& Sprite() const { return Model->UiSprite; }
};

using MenuItemList = std::vector<std::shared_ptr<ObjectMenuItemViewModel>>;

/// A function that is shown as on or off.
class ObjectMenuToggleItemViewModel final : public ObjectMenuItemViewModel {
public:
    const std::shared_ptr<AbstractToggleFunctionData> ToggleFunctionDataModel;
    /// Called at each change, before it is announced. May be empty.
    std::function<void()> SwitchStatement;

    ObjectMenuToggleItemViewModel(std::shared_ptr<AbstractToggleFunctionData> model, bool isActivated);

    bool IsActivated() const { return _isActivated; }
    void SetIsActivated(bool isActivated);
    /// The function's alternative name while it is on.
    const std::string& Text() const override;
    const std::string& GetAlternativeName() const { return Model->Name; }

private:
    bool _isActivated;
};

/// A folder of functions.
class ObjectMenuButtonViewModel final : public BaseViewModel, public IFolderEntry {
public:
    const SpritePtr Sprite;
    const plonx::FunctionDataType FunctionDataType;
    /// A list of plain entries, also for the toggles among the functions.
    const DataRef Model;
    /// Called at each change, before it is announced. May be empty.
    std::function<void()> SwitchStatement;

    ObjectMenuButtonViewModel(const FunctionDataWrapper& folder, const FunctionDataList& functions);

    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool isSelected);

private:
    bool _isSelected = false;
};

/// The menu of one object, or of a whole selection.
class ObjectMenuViewModel final : public BaseViewModel {
public:
    /// Empty for a selection. An object may go while its menu is shown.
    const Ref<InteractableObject> Target;
    MenuItemList Menu;
    std::vector<std::shared_ptr<ObjectMenuButtonViewModel>> Folder;

    /// The functions that may act on the object now, with the toggles as they stand.
    ObjectMenuViewModel(InteractableObject& target, const ObjectFunctionsExecutorService& executor);
    /// All functions of the preset, with the toggles off.
    explicit ObjectMenuViewModel(const ObjectFunctionsPreset& preset);

    bool HasLostTarget() const { return _isForOneObject && !Target; }
    /// The root controller of the target, or null.
    ObjectController* TargetController() const;

private:
    bool _isForOneObject = false;
};

using ObjectMenuPtr = std::shared_ptr<ObjectMenuViewModel>;

}  // namespace plonx
