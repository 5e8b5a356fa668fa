#pragma once

#include "game/objects/components/base_components_keeper.h"

namespace plonx {

/// The base of every part of a placed object. It joins the nearest keeper when it wakes, and finds the other parts
/// through it. A class that overrides `Awake` or `OnDestroy` calls this one's too.
class BaseObjectComponent : public Component {
public:
    /// Raised when the part has left its keeper, at its destruction.
    Event<> OnPartDestroyed;

    /// The part's keeper, which it joins now if it has not yet. Empty when there is none at or above its node.
    const Ref<BaseComponentsKeeper>& Keeper() {
        if (!_registeredInKeeper) {
            JoinKeeper();
        }
        return _keeper;
    }

    /// Takes another keeper than the nearest. A part that has already joined one stays listed there.
    void SetKeeperRuntime(BaseComponentsKeeper& keeper);

    /// The first `T` of the part's own keeper, or null.
    template <class T>
    T* FindSibling() {
        BaseComponentsKeeper* keeper = Keeper().Get();
        return keeper ? keeper->TryToGetFirstComponentOfType<T>(false) : nullptr;
    }

    /// The first `T` of the root keeper's own list, or null.
    template <class T>
    T* FindAtRoot() {
        BaseComponentsKeeper* keeper = Keeper().Get();
        return keeper ? keeper->TryToGetFirstComponentOfTypeInRoot<T>(false) : nullptr;
    }

    /// Fills the authored references that were left empty. Called once the template's tree is complete, before
    /// anything wakes: look at nodes here, not at keepers.
    virtual void Validate() {}

protected:
    void Awake() override;
    void OnDestroy() override;

    /// Another part has joined or left this part's keeper.
    virtual void OnComponentAddedInKeeper(BaseObjectComponent& /*component*/) {}
    virtual void OnComponentRemovedInKeeper(BaseObjectComponent& /*component*/) {}

    /// For `Validate`: an empty reference takes the `T` of this part's node, if there is one.
    template <class T>
    void FillFromNode(Ref<T>& reference) const {
        if (!reference) {
            reference = GetNode().GetComponent<T>();
        }
    }

private:
    friend class BaseComponentsKeeper;

    void JoinKeeper();

    Ref<BaseComponentsKeeper> _keeper;
    bool _registeredInKeeper = false;
};

/// Links the keepers of a finished, not yet woken tree and validates its parts.
void ValidateObject(Node& root);

}  // namespace plonx
