#pragma once

#include <typeinfo>

#include "game/saves/models/model.h"

namespace plonx {

class BaseObjectComponent;
class ISavableComponent;

/// Makes and removes one kind of the savable parts that players add during play. Derive from SavableComponentFactory.
class ISavableComponentFactory {
public:
    virtual ~ISavableComponentFactory() = default;

    virtual const std::type_info& SupportedInitializationModelType() const = 0;
    virtual const std::type_info& SupportedRuntimeModelType() const = 0;

    /// Makes the part for the target's node and initializes it with the two models.
    virtual ISavableComponent* Create(BaseObjectComponent& target,
                                      std::shared_ptr<ISavableInitializationModel> initializationModel,
                                      std::shared_ptr<ISavableRuntimeModel> runtimeModel) = 0;

    /// Removes a part of the kind that it makes.
    virtual void Destroy(BaseObjectComponent& target) = 0;
};

/// The factory for parts whose models are exactly of these two classes. Bind it `As<ISavableComponentFactory>`.
template <class InitializationModel, class RuntimeModel>
class SavableComponentFactory : public ISavableComponentFactory {
public:
    const std::type_info& SupportedInitializationModelType() const final { return typeid(InitializationModel); }
    const std::type_info& SupportedRuntimeModelType() const final { return typeid(RuntimeModel); }

    /// A model of another class arrives as null.
    virtual ISavableComponent* Create(BaseObjectComponent& target,
                                      std::shared_ptr<InitializationModel> initializationModel,
                                      std::shared_ptr<RuntimeModel> runtimeModel) = 0;

private:
    ISavableComponent* Create(BaseObjectComponent& target,
                              std::shared_ptr<ISavableInitializationModel> initializationModel,
                              std::shared_ptr<ISavableRuntimeModel> runtimeModel) final {
        return Create(target, std::dynamic_pointer_cast<InitializationModel>(initializationModel),
                      std::dynamic_pointer_cast<RuntimeModel>(runtimeModel));
    }
};

}  // namespace plonx
