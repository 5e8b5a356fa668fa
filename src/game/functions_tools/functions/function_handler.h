#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/event.h"
#include "game/functions_tools/functions/abstract_toggle_function_data.h"

namespace plonx {

class InteractableObject;

/// Carries out the functions of one class.
class IFunctionHandler {
public:
    virtual ~IFunctionHandler() = default;

    virtual const std::type_info& SupportedFunctionType() const = 0;

    /// The invoker is null for the functions of a whole selection.
    virtual void HandleFunction(const FunctionDataPtr& functionData, InteractableObject* invoker) = 0;
};

/// The handler of a function that each call switches on or off.
class IToggleFunctionHandler : public virtual IFunctionHandler {
public:
    /// Raised after every call, and when the state changes by other means. The data is that of the last call, or null.
    Event<IToggleFunctionHandler&, const std::shared_ptr<AbstractToggleFunctionData>&> OnFunctionStateUpdated;

    /// The target may be null, or an object that does not offer the function.
    virtual bool GetCurrentActivatedState(const FunctionDataPtr& functionData, InteractableObject* target) = 0;
};

/// Marks a toggle that shows a panel or a window.
class IGuiFunctionHandler : public IToggleFunctionHandler {};

/// A handler that keeps a panel round an object. Calling any of these twice is the same as once.
class IPanelHandler {
public:
    virtual ~IPanelHandler() = default;

    /// An object was pressed: the panel closes unless it belongs to that one.
    virtual void HandlePanel(InteractableObject* interactableObject) = 0;
    virtual void ForceDisablePanel() = 0;

    /// Whether the panel is shown.
    virtual bool IsActive() const = 0;
};

/// The base of the handlers that act once. `T` is the class of their function.
template <class T>
class GenericFunctionHandler : public Object, public virtual IFunctionHandler {
public:
    const std::type_info& SupportedFunctionType() const final { return typeid(T); }

    void HandleFunction(const FunctionDataPtr& functionData, InteractableObject* invoker) override {
        CachedFunctionData = TryToGetTargetTypeFromData(functionData);
        if (CachedFunctionData) {
            HandleFunctionInternal(invoker);
        }
    }

protected:
    /// Null for data of another class.
    static std::shared_ptr<T> TryToGetTargetTypeFromData(const FunctionDataPtr& data) {
        return std::dynamic_pointer_cast<T>(data);
    }

    virtual void HandleFunctionInternal(InteractableObject* invoker) = 0;

    /// The data of the last call.
    std::shared_ptr<T> CachedFunctionData;
};

/// The base of the toggle handlers. A toggle keeps no record of its state: it reads it from the object or its panel.
/// `Kind` is `IGuiFunctionHandler` for one that shows a panel or a window.
template <class T, class Kind = IToggleFunctionHandler>
class GenericToggleFunctionHandler : public GenericFunctionHandler<T>, public Kind {
public:
    void HandleFunction(const FunctionDataPtr& functionData, InteractableObject* invoker) final {
        GenericFunctionHandler<T>::HandleFunction(functionData, invoker);
        InvokeOnFunctionStateUpdatedEvent();
    }

    bool GetCurrentActivatedState(const FunctionDataPtr& functionData, InteractableObject* target) final {
        const auto* data = dynamic_cast<const T*>(functionData.get());
        return data && GetCurrentFunctionStateAtTargetObject(*data, target);
    }

protected:
    virtual bool GetCurrentFunctionStateAtTargetObject(const T& data, InteractableObject* target) = 0;

    /// The state of the function that is being handled.
    bool IsOnAt(InteractableObject* target) {
        return GetCurrentFunctionStateAtTargetObject(*this->CachedFunctionData, target);
    }

    void InvokeOnFunctionStateUpdatedEvent() { this->OnFunctionStateUpdated.Fire(*this, this->CachedFunctionData); }
};

template <class T>
using GuiFunctionHandler = GenericToggleFunctionHandler<T, IGuiFunctionHandler>;

}  // namespace plonx
