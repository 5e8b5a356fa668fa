#pragma once

#include "game/functions_tools/names/object_name_panel.h"
#include "game/saves/applying/savable_component_factory.h"

namespace plonx {

class ComponentFactory;
class ObjectToolsLibrariesContainer;

/// Puts a name label on top of an object.
class NamePanelFactory final : public SavableComponentFactory<AddNameFunctionData, ObjectNameRuntimeModel> {
public:
    NamePanelFactory(ComponentFactory& componentFactory, ObjectToolsLibrariesContainer& tools)
        : _componentFactory(componentFactory), _tools(tools) {}

    ObjectNamePanel* Create(BaseObjectComponent& target, std::shared_ptr<AddNameFunctionData> initializationModel,
                            std::shared_ptr<ObjectNameRuntimeModel> runtimeModel) override;
    void Destroy(BaseObjectComponent& target) override { target.GetNode().Destroy(); }

    /// The first name container at or below the part's node, or else that node.
    static Node& GetObjectNameContainerTransform(const BaseObjectComponent& part);

    /// Hangs a label of an object that is not a character under the object's anchor, above its top.
    void PlaceOnTop(ObjectNamePanel& panel, BaseObjectComponent& target) const;

    /// The point of the world at which the anchor's up axis reaches the height of the object's top.
    Vec2 GetObjectTopPoint(BaseObjectComponent& target, const Node& anchor) const;

private:
    ComponentFactory& _componentFactory;
    const ObjectToolsLibrariesContainer& _tools;
};

}  // namespace plonx
