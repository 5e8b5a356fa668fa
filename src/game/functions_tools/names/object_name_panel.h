#pragma once

#include <string>

#include "game/functions_tools/functions/function_data.h"
#include "game/objects/components/savable_part.h"

namespace engine {
class WorldText;
}

namespace plonx {

class NamePanelFactory;

class ObjectNameRuntimeModel final : public Model<ObjectNameRuntimeModel, ISavableRuntimeModel> {
public:
    std::string Name;

    void Members(Archive& saved) override;
};

/// The name that the player has given an object. It reads the same however the object is mirrored or resized.
class ObjectNamePanel final : public SavablePart<AddNameFunctionData, ObjectNameRuntimeModel> {
public:
    Ref<WorldText> NameText;

    void SetName(std::string newName);

    /// Names the object that it belongs to.
    void SetTarget(BaseComponentsKeeper& keeper) { _componentsKeeper = keeper; }

    /// A label rebuilt from a save is made before the object has its pieces back, so it takes its place again once
    /// they are.
    void PlaceWhenStarted(NamePanelFactory& factory, BaseObjectComponent& target);

private:
    void ApplyModels() override;
    void Start() override;
    void LateUpdate() override;

    Ref<BaseComponentsKeeper> _componentsKeeper;
    NamePanelFactory* _placer = nullptr;  // A scene service, which outlives the label.
    Ref<BaseObjectComponent> _placedOn;
};

}  // namespace plonx
