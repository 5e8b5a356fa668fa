#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "game/objects/components/base_object_component.h"
#include "game/saves/models/model.h"

namespace plonx {

/// A part whose state is two models: its set-up and its live state. Derive from `InitializablePart` or `SavablePart`.
class IInitializableComponent {
public:
    virtual ~IInitializableComponent() = default;

    virtual std::shared_ptr<IInitializationModel> DefaultGenericInitializationModel() = 0;
    /// Null until the first `Initialize`, as is the runtime model.
    virtual std::shared_ptr<IInitializationModel> CurrentGenericInitializationModel() const = 0;
    virtual std::shared_ptr<IRuntimeModel> GenericRuntimeModel() const = 0;

    /// Among the parts of one node, the higher is initialized first. It stays the same for the part's life.
    virtual int InitializationPriority() const { return 0; }

    /// Keeps both models, without copying them, and applies them. It may come again at any time, and before `Awake` on
    /// an inactive node. Null, or a model of another class, stands for the default and for a fresh runtime model.
    virtual void Initialize(std::shared_ptr<IInitializationModel> overrideInitializationModel,
                            std::shared_ptr<IRuntimeModel> overrideRuntimeModel) = 0;

    /// Every part of the objects that are initialized together now has its models. Most parts have nothing to do
    /// then: this one notes so, and the initializer, which sees it, calls such a part no more while its list stands.
    /// An override therefore does not call it.
    virtual void OnInitializationEnded() { LastIdleEnd = this; }
    /// The last part that was told on this thread that an initialization had ended, and had nothing to do.
    static inline thread_local const IInitializableComponent* LastIdleEnd = nullptr;
};

/// A part whose two models go into saves, copies and rewind snapshots.
class ISavableComponent : public IInitializableComponent {
public:
    virtual std::shared_ptr<ISavableInitializationModel> GenericSavableInitializationModel() const = 0;
    virtual std::shared_ptr<ISavableRuntimeModel> GenericSavableRuntimeModel() const = 0;
};

/// Holds a part's three models and replaces them on `Initialize`. `Base` is `BaseObjectComponent` or a class of it.
template <class InitModel, class StateModel, class Base = BaseObjectComponent, class Contract = IInitializableComponent>
class InitializablePart : public Base, public Contract {
public:
    /// The authored default. It is made empty on first use, so a template may write to it at once:
    /// `wing.DefaultInitializationModel()->wingArea = 900`. Override this where the default lies in an asset.
    virtual std::shared_ptr<InitModel> DefaultInitializationModel() {
        if (!_defaultModel) {
            _defaultModel = MakeEmpty<InitModel>();
        }
        return _defaultModel;
    }
    void SetDefaultInitializationModel(std::shared_ptr<InitModel> model) { _defaultModel = std::move(model); }

    /// Null until the first `Initialize`, as is the runtime model.
    const std::shared_ptr<InitModel>& CurrentInitializationModel() const { return _currentModel; }
    const std::shared_ptr<StateModel>& RuntimeModel() const { return _runtimeModel; }

    void Initialize(std::shared_ptr<IInitializationModel> overrideInitializationModel,
                    std::shared_ptr<IRuntimeModel> overrideRuntimeModel) final {
        auto initializationModel = std::dynamic_pointer_cast<InitModel>(overrideInitializationModel);
        auto runtimeModel = std::dynamic_pointer_cast<StateModel>(overrideRuntimeModel);
        if (_runtimeModel) {
            ReleaseModels();
        }
        _currentModel = initializationModel ? std::move(initializationModel) : DefaultInitializationModel();
        _runtimeModel = runtimeModel ? std::move(runtimeModel) : CreateRuntimeModel();
        ApplyModels();
    }

    std::shared_ptr<IInitializationModel> DefaultGenericInitializationModel() final {
        return DefaultInitializationModel();
    }
    std::shared_ptr<IInitializationModel> CurrentGenericInitializationModel() const final { return _currentModel; }
    std::shared_ptr<IRuntimeModel> GenericRuntimeModel() const final { return _runtimeModel; }

protected:
    /// The runtime model, for a change. A part that has no models yet first takes its start state.
    StateModel& EditState() {
        if (!_runtimeModel) {
            Initialize(nullptr, nullptr);
        }
        return *_runtimeModel;
    }

    /// The models are about to be replaced: drop what hangs on them. Not called before the first `Initialize`.
    virtual void ReleaseModels() {}
    /// The state to start from when none is given. The current initialization model is already in place.
    virtual std::shared_ptr<StateModel> CreateRuntimeModel() { return MakeEmpty<StateModel>(); }
    /// Both models have been replaced: make the part match them.
    virtual void ApplyModels() {}

private:
    template <class T>
    static std::shared_ptr<T> MakeEmpty() {
        if constexpr (std::is_default_constructible_v<T>) {
            return std::make_shared<T>();
        } else {
            throw std::logic_error("A part was given no model and cannot make an empty one");
        }
    }

    std::shared_ptr<InitModel> _defaultModel;
    std::shared_ptr<InitModel> _currentModel;
    std::shared_ptr<StateModel> _runtimeModel;
};

/// The base of a part that is saved:
///
///     class Fuse final : public SavablePart<FuseInitializationModel, FuseRuntimeModel> {
///         void ApplyModels() override { _flame->SetEnabled(RuntimeModel()->IsLit); }
///     };
template <class InitModel, class StateModel, class Base = BaseObjectComponent>
class SavablePart : public InitializablePart<InitModel, StateModel, Base, ISavableComponent> {
public:
    std::shared_ptr<ISavableInitializationModel> GenericSavableInitializationModel() const final {
        return this->CurrentInitializationModel();
    }
    std::shared_ptr<ISavableRuntimeModel> GenericSavableRuntimeModel() const final { return this->RuntimeModel(); }
};

}  // namespace plonx
