#pragma once

#include <memory>

#include "game/content/weapons/melee/abstract_melee_weapon_damage_processor.h"
#include "game/objects/components/savable_part.h"

namespace plonx {

/// A blade's processor whose two models are saved. Once it has live state it keeps it: a later `Initialize` replaces
/// only the set-up, so a rewind or a repeated initialization never undoes what the blade holds.
template <class InitModel, class StateModel>
class BladeSavablePart : public AbstractMeleeWeaponDamageProcessor, public ISavableComponent {
public:
    std::shared_ptr<InitModel> DefaultInitializationModel() {
        if (!_defaultModel) {
            _defaultModel = std::make_shared<InitModel>();
        }
        return _defaultModel;
    }
    const std::shared_ptr<InitModel>& CurrentInitializationModel() const { return _currentModel; }
    const std::shared_ptr<StateModel>& RuntimeModel() const { return _runtimeModel; }

    void Initialize(std::shared_ptr<IInitializationModel> overrideInitializationModel,
                    std::shared_ptr<IRuntimeModel> overrideRuntimeModel) final {
        auto initializationModel = std::dynamic_pointer_cast<InitModel>(overrideInitializationModel);
        _currentModel = initializationModel ? std::move(initializationModel) : DefaultInitializationModel();
        if (!_runtimeModel) {
            auto runtimeModel = std::dynamic_pointer_cast<StateModel>(overrideRuntimeModel);
            _runtimeModel = runtimeModel ? std::move(runtimeModel) : std::make_shared<StateModel>();
        }
        ApplyModels();
    }

    std::shared_ptr<IInitializationModel> DefaultGenericInitializationModel() final {
        return DefaultInitializationModel();
    }
    std::shared_ptr<IInitializationModel> CurrentGenericInitializationModel() const final { return _currentModel; }
    std::shared_ptr<IRuntimeModel> GenericRuntimeModel() const final { return _runtimeModel; }
    std::shared_ptr<ISavableInitializationModel> GenericSavableInitializationModel() const final {
        return _currentModel;
    }
    std::shared_ptr<ISavableRuntimeModel> GenericSavableRuntimeModel() const final { return _runtimeModel; }

protected:
    /// The models are in place, and may have been so before.
    virtual void ApplyModels() {}

    /// The live state, made fresh if the part has none yet.
    StateModel& EditState() {
        if (!_runtimeModel) {
            Initialize(nullptr, nullptr);
        }
        return *_runtimeModel;
    }

private:
    std::shared_ptr<InitModel> _defaultModel;
    std::shared_ptr<InitModel> _currentModel;
    std::shared_ptr<StateModel> _runtimeModel;
};

}  // namespace plonx
