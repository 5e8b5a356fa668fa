/*
 * Keeps one ordered list per depth and an index from each object to its list position, so that an
 * object is found and taken out without a search. The index holds list iterators, which stay valid
 * while other entries come, go or are sorted. Both ways into a stack call `Remove` first, which
 * keeps an object in one place at most. When numbers have to shift, `Renumber` passes the new ones
 * back to the objects through `SetOrder`. Loaded objects wait outside the stacks until they are
 * merged in together.
 */
#include "game/objects/layers/object_layers_service.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "game/objects/layers/object_render_layers_controller.h"

namespace plonx {
namespace {

bool OrdersItself(const ObjectRenderLayersController& object) {
    return object.GetNode().GetComponent<ICustomLayeredObject>() != nullptr;
}

}  // namespace

int ObjectLayersService::GetTopmostOrder(EnvironmentLayer layer) const {
    const Entries& objects = StackOf(layer).Objects;
    return objects.empty() ? 1 : objects.back().Order;
}

int ObjectLayersService::GetLowestOrder(EnvironmentLayer layer) const {
    const Entries& objects = StackOf(layer).Objects;
    return objects.empty() ? 0 : objects.front().Order;
}

int ObjectLayersService::GetClosestAboveOrder(EnvironmentLayer layer, ObjectRenderLayersController& forObject) const {
    const Place* place = FindPlace(layer, forObject);
    const bool hasNext = place && std::next(place->Position) != StackOf(layer).Objects.end();
    return hasNext ? std::next(place->Position)->Order : GetTopmostOrder(layer);
}

int ObjectLayersService::GetClosestBottomOrder(EnvironmentLayer layer, ObjectRenderLayersController& forObject) const {
    const Place* place = FindPlace(layer, forObject);
    const bool hasPrevious = place && place->Position != StackOf(layer).Objects.begin();
    return hasPrevious ? std::prev(place->Position)->Order : GetLowestOrder(layer);
}

bool ObjectLayersService::TryToRemoveFromLayer(EnvironmentLayer oldLayer, ObjectRenderLayersController& forObject) {
    if (!FindPlace(oldLayer, forObject)) {
        return false;
    }
    Remove(forObject);
    return true;
}

void ObjectLayersService::ChangeOrder(EnvironmentLayer layer, ObjectRenderLayersController& forObject, int oldOrder,
                                      int desiredOrder) {
    // Must come before the insertion below: `_places.insert` would not replace an older place. It
    // also means that the stack no longer knows where the object was, hence `oldOrder`.
    Remove(forObject);
    if (OrdersItself(forObject)) {
        return;
    }
    Stack& stack = StackOf(layer);
    // From the top, where nearly every object goes.
    auto above = stack.Objects.end();
    // Stops at the lowest entry whose order is at least the desired one, or at the end if there is
    // none.
    while (above != stack.Objects.begin() && std::prev(above)->Order >= desiredOrder) {
        --above;
    }
    // Taken before the step below, which can also move `above` to the end, but in that case the
    // order is shared and needs renumbering.
    const bool isHigherThanAll = above == stack.Objects.end();
    // With A1 B2 C3, A asking for 2 goes above B and gives B1 A2 C3. C asking for 2 comes from
    // above, stays below B and gives A1 C2 B3.
    if (!isHigherThanAll && above->Order == desiredOrder && oldOrder < desiredOrder) {
        ++above;
    }
    const auto inserted = stack.Objects.insert(above, {forObject, desiredOrder});
    _places.insert({forObject, {layer, inserted}});
    if (isHigherThanAll) {
        // The new object is already counted in the size, so on top of two objects numbered 1 and 2
        // only order 3 leaves no gap.
        stack.HasGaps |= desiredOrder != static_cast<int>(stack.Objects.size());
    } else {
        Renumber(stack, inserted);
    }
}

void ObjectLayersService::AwaitSavedOrder(EnvironmentLayer layer, ObjectRenderLayersController& object, int order) {
    Remove(object);
    if (!OrdersItself(object)) {
        _waiting.emplace_back(layer, Entry{object, order});
    }
}

void ObjectLayersService::ReturnToSavedOrders() {
    // Also keeps a call with nothing waiting from marking every stack as having gaps, which would
    // make the next `Renumber` start from the bottom.
    if (_waiting.empty()) {
        return;
    }
    for (const auto& [layer, entry] : std::exchange(_waiting, {})) {
        if (entry.Object) {
            // The object may have been given a place since it began to wait. If it waits twice,
            // the later entry wins.
            Remove(*entry.Object);
            entry.Object->SetOrder(entry.Order);
            Entries& objects = StackOf(layer).Objects;
            // Appended regardless of order. The sort that follows is stable, so the object ends up
            // above one that was there with the same order.
            _places.insert({entry.Object, {layer, objects.insert(objects.end(), entry)}});
        }
    }
    std::ranges::for_each(_stacks, Sort);
}

const ObjectLayersService::Place* ObjectLayersService::FindPlace(EnvironmentLayer layer,
                                                                 ObjectRenderLayersController& object) const {
    const auto found = _places.find(object);
    return found != _places.end() && found->second.Layer == layer ? &found->second : nullptr;
}

void ObjectLayersService::Remove(ObjectRenderLayersController& object) {
    const auto found = _places.find(object);
    if (found == _places.end()) {
        return;
    }
    Stack& stack = StackOf(found->second.Layer);
    const auto next = stack.Objects.erase(found->second.Position);
    // Taking the top object leaves 1, 2, 3 and so on intact; taking one from further down leaves a
    // hole.
    stack.HasGaps |= next != stack.Objects.end();
    _places.erase(found);
}

// Orders stay as they are unless two are equal, so that they still agree with those of other snapshots.
void ObjectLayersService::Sort(Stack& stack) {
    stack.Objects.sort([](const Entry& a, const Entry& b) { return a.Order < b.Order; });
    stack.HasGaps = true;
    // Orders 2, 5 are kept, while 2, 2, 5 become 1, 2, 3.
    if (std::ranges::adjacent_find(stack.Objects, {}, &Entry::Order) != stack.Objects.end()) {
        Renumber(stack, stack.Objects.begin());
    }
}

void ObjectLayersService::Renumber(Stack& stack, Entries::iterator inserted) {
    // Without gaps everything below the inserted entry is already right, so the count goes on from
    // its neighbour. Otherwise it starts again at the bottom.
    auto entry = stack.HasGaps ? stack.Objects.begin() : inserted;
    int order = entry == stack.Objects.begin() ? 0 : std::prev(entry)->Order;
    for (; entry != stack.Objects.end(); ++entry) {
        if (entry->Order != ++order) {
            entry->Order = order;
            // `Object` is used without a check, so an object has to leave its stack before it is
            // destroyed.
            entry->Object->SetOrder(order);
        }
    }
    stack.HasGaps = false;
}

}  // namespace plonx
