/*
 * Adds the part that holds an object's pieces to a given node and hands it its models, both when
 * called with saved ones and with new ones.
 */
#pragma once

#include "game/functions_tools/composite/composite_object_parts_controller.h"
#include "game/objects/spawning/component_factory.h"
#include "game/saves/applying/savable_component_factory.h"

namespace plonx {

/// Gives an object the part that holds its pieces.
class CompositeObjectFactory final
    : public SavableComponentFactory<CompositeObjectInitModel, CompositeObjectRuntimeModel> {
public:
    explicit CompositeObjectFactory(ComponentFactory& componentFactory) : _componentFactory(componentFactory) {}

    // The part takes over both models, so the caller's pointers are moved from. The result is
    // never null.
    CompositeObjectPartsController* Create(BaseObjectComponent& target,
                                           std::shared_ptr<CompositeObjectInitModel> initializationModel,
                                           std::shared_ptr<CompositeObjectRuntimeModel> runtimeModel) override {
        auto& composite = _componentFactory.InstantiateComponent<CompositeObjectPartsController>(target.GetNode());
        composite.Initialize(std::move(initializationModel), std::move(runtimeModel));
        return &composite;
    }

    // Destroy is called on the component that is passed in, not on its node.
    void Destroy(BaseObjectComponent& target) override { target.Destroy(); }

private:
    // Kept by reference, so the component factory has to outlive this one.
    ComponentFactory& _componentFactory;
};

}  // namespace plonx
