#pragma once

#include <array>
#include <list>
#include <unordered_map>
#include <vector>

#include "game/common/prelude.h"
#include "game/objects/layers/environment_layer.h"

namespace plonx {

class ObjectRenderLayersController;

/// Keeps the objects of each depth in a stack. Orders here are places in a stack, without an object's own offset.
class IObjectLayersService {
public:
    virtual ~IObjectLayersService() = default;

    /// 1 for an empty stack.
    virtual int GetTopmostOrder(EnvironmentLayer layer) const = 0;
    /// 0 for an empty stack.
    virtual int GetLowestOrder(EnvironmentLayer layer) const = 0;
    /// The order of the next object up; the topmost for the last one, and for one that is not in the stack.
    virtual int GetClosestAboveOrder(EnvironmentLayer layer, ObjectRenderLayersController& forObject) const = 0;
    virtual int GetClosestBottomOrder(EnvironmentLayer layer, ObjectRenderLayersController& forObject) const = 0;
    virtual bool TryToRemoveFromLayer(EnvironmentLayer oldLayer, ObjectRenderLayersController& forObject) = 0;
    /// Puts the object at the desired order: above the one that holds it when it comes from below, else below. The
    /// stack is then numbered from 1, unless the order is higher than all.
    virtual void ChangeOrder(EnvironmentLayer layer, ObjectRenderLayersController& forObject, int oldOrder,
                             int desiredOrder) = 0;
    /// Takes the object out of its stack until `ReturnToSavedOrders`. Objects that come from a save or a snapshot go
    /// back together: one at a time, each would shift the orders that the others are about to ask for.
    virtual void AwaitSavedOrder(EnvironmentLayer layer, ObjectRenderLayersController& object, int order) = 0;
    /// Puts every waiting object at its order, above one that already holds it.
    virtual void ReturnToSavedOrders() = 0;
    /// Takes the object out of whichever stack it is in.
    virtual void Remove(ObjectRenderLayersController& object) = 0;
    void OnObjectDestroyed(ObjectRenderLayersController& object) { Remove(object); }
};

/// An object is in one stack at most. Putting one on top takes the same time however high the stack is.
class ObjectLayersService final : public IObjectLayersService {
public:
    int GetTopmostOrder(EnvironmentLayer layer) const override;
    int GetLowestOrder(EnvironmentLayer layer) const override;
    int GetClosestAboveOrder(EnvironmentLayer layer, ObjectRenderLayersController& forObject) const override;
    int GetClosestBottomOrder(EnvironmentLayer layer, ObjectRenderLayersController& forObject) const override;
    bool TryToRemoveFromLayer(EnvironmentLayer oldLayer, ObjectRenderLayersController& forObject) override;
    void ChangeOrder(EnvironmentLayer layer, ObjectRenderLayersController& forObject, int oldOrder,
                     int desiredOrder) override;
    void AwaitSavedOrder(EnvironmentLayer layer, ObjectRenderLayersController& object, int order) override;
    void ReturnToSavedOrders() override;
    void Remove(ObjectRenderLayersController& object) override;

private:
    struct Entry {
        Ref<ObjectRenderLayersController> Object;
        int Order = 0;
    };
    using Entries = std::list<Entry>;

    struct Stack {
        /// Lowest first.
        Entries Objects;
        /// While it is false the orders are exactly 1, 2, 3 and so on.
        bool HasGaps = false;
    };

    struct Place {
        EnvironmentLayer Layer;
        Entries::iterator Position;
    };

    Stack& StackOf(EnvironmentLayer layer) { return _stacks.at(static_cast<std::size_t>(layer)); }
    const Stack& StackOf(EnvironmentLayer layer) const { return _stacks.at(static_cast<std::size_t>(layer)); }
    const Place* FindPlace(EnvironmentLayer layer, ObjectRenderLayersController& object) const;
    static void Sort(Stack& stack);
    static void Renumber(Stack& stack, Entries::iterator inserted);

    std::array<Stack, 3> _stacks;
    std::unordered_map<Ref<ObjectRenderLayersController>, Place> _places;
    std::vector<std::pair<EnvironmentLayer, Entry>> _waiting;
};

}  // namespace plonx
