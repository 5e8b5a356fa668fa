#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Where an item stands in a `Roster`.
struct RosterPlace {
    static constexpr std::size_t None = SIZE_MAX;

    std::size_t Index = None;
};

/// An unordered set of items that adds and removes in constant time, since each item keeps its own place in it.
template <class T, RosterPlace T::* Place>
class Roster {
public:
    /// Repeatable, as is `Remove`.
    void Add(T& item) {
        if ((item.*Place).Index == RosterPlace::None) {
            (item.*Place).Index = _items.size();
            _items.push_back(&item);
        }
    }

    void Remove(T& item) {
        const std::size_t index = (item.*Place).Index;
        if (index == RosterPlace::None) {
            return;
        }
        _items[index] = _items.back();
        (_items[index]->*Place).Index = index;
        _items.pop_back();
        (item.*Place).Index = RosterPlace::None;
    }

    /// Takes each item out and calls the action on it, until none is left.
    template <class Action>
    void Drain(Action action) {
        while (!_items.empty()) {
            T& item = *_items.back();
            Remove(item);
            action(item);
        }
    }

    const std::vector<T*>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<T*> _items;
};

}  // namespace engine
