#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "game/common/prelude.h"

namespace plonx {

class BaseObjectComponent;
template <class T>
class PartsOfType;

/// The registry of the parts at and below a node, down to the next keeper. Keepers form a tree that follows the
/// scene's. `T` is a part class or an interface of one; look-ups go depth first in the order of joining, and allocate
/// nothing.
class BaseComponentsKeeper final : public Component {
public:
    Event<BaseObjectComponent&> OnComponentAdded;
    Event<BaseObjectComponent&> OnComponentRemoved;
    /// The node, or one above it, has a new parent.
    Event<> OnHierarchyChanged;
    Event<> OnParentKeeperChanged;
    /// A keeper has come or gone anywhere below this one.
    Event<> OnChildKeepersCountChanged;
    Event<BaseComponentsKeeper&> OnDestroying;

    /// The nearest keeper above, or null.
    BaseComponentsKeeper* ParentKeeper() const { return _parentKeeper.Get(); }
    /// The keepers below that have no other between them and this one.
    const std::vector<Ref<BaseComponentsKeeper>>& ChildKeepers() const { return _childKeepers; }
    bool IsRootKeeper() const { return !_parentKeeper; }
    BaseComponentsKeeper& GetRoot();

    void TryToAddComponent(BaseObjectComponent& component);
    void TryToDeleteComponent(BaseObjectComponent& component);

    /// Null when there is none.
    template <class T>
    T* TryToGetFirstComponentOfType(bool includeChildrenKeepers) const {
        return *GetAllComponentsOfType<T>(includeChildrenKeepers).begin();
    }
    template <class T>
    T* TryToGetFirstComponentOfTypeInRoot(bool includeChildrenKeepers) {
        return GetRoot().TryToGetFirstComponentOfType<T>(includeChildrenKeepers);
    }

    /// A lazy sequence of `T*`.
    template <class T>
    PartsOfType<T> GetAllComponentsOfType(bool includeChildrenKeepers) const {
        return PartsOfType<T>(*this, includeChildrenKeepers);
    }
    template <class T>
    PartsOfType<T> GetAllComponentsOfTypeInRoot(bool includeChildrenKeepers) {
        return GetRoot().GetAllComponentsOfType<T>(includeChildrenKeepers);
    }

    /// Names the parent, if this node lies at or below it, and changes no list.
    void TryToSetParentKeeper(BaseComponentsKeeper& parentKeeper);
    /// Computes the links of this keeper and of all below it from the nodes, silently. For a tree that is being built.
    void SetChildKeepers();

private:
    template <class T>
    friend class PartsOfType;

    void Construct(Container& container) override;
    void Awake() override;
    void OnParentChanged() override;
    void OnDestroy() override;

    BaseComponentsKeeper* FindKeeperAbove() const;
    void FollowParent();
    void CollectChildKeepers(const Node& node);
    void AddChildKeeper(BaseComponentsKeeper& child);
    void RemoveChildKeeper(BaseComponentsKeeper& child);
    void AnnounceChildKeepersChange();
    void TellParts(void (BaseObjectComponent::*hook)(BaseObjectComponent&), BaseObjectComponent& subject);
    /// The keeper that follows this one in a depth-first walk from `top`, or null.
    const BaseComponentsKeeper* NextBelow(const BaseComponentsKeeper& top) const;

    Ref<BaseComponentsKeeper> _parentKeeper;
    std::vector<Ref<BaseComponentsKeeper>> _childKeepers;
    std::vector<Ref<Component>> _componentLinks;
};

/// The parts of one type in a keeper and, if asked, below it. Each walk reads the lists as they are then, so take
/// `ToVector` before a loop that adds parts or moves nodes.
template <class T>
class PartsOfType {
public:
    class Iterator {
    public:
        Iterator(const BaseComponentsKeeper& top, bool descends) : _top(&top), _keeper(&top), _descends(descends) {
            ++*this;
        }

        /// Null at the end.
        T* operator*() const { return _part; }
        bool operator==(std::default_sentinel_t) const { return _part == nullptr; }

        Iterator& operator++() {
            while (_keeper) {
                while (_next < _keeper->_componentLinks.size()) {
                    const Component* component = _keeper->_componentLinks[_next++].Get();
                    _part = component ? component->As<T>() : nullptr;
                    if (_part) {
                        return *this;
                    }
                }
                _keeper = _descends ? _keeper->NextBelow(*_top) : nullptr;
                _next = 0;
            }
            _part = nullptr;
            return *this;
        }

    private:
        const BaseComponentsKeeper* _top;
        const BaseComponentsKeeper* _keeper;
        std::size_t _next = 0;
        T* _part = nullptr;
        bool _descends;
    };

    PartsOfType(const BaseComponentsKeeper& keeper, bool descends) : _keeper(&keeper), _descends(descends) {}

    Iterator begin() const { return Iterator(*_keeper, _descends); }
    std::default_sentinel_t end() const { return {}; }

    /// `ToVector<Ref<T>>()` gives a list that may be stored.
    template <class Element = T*>
    std::vector<Element> ToVector() const {
        std::vector<Element> parts;
        for (T* part : *this) {
            parts.emplace_back(part);
        }
        return parts;
    }

private:
    const BaseComponentsKeeper* _keeper;
    bool _descends;
};

}  // namespace plonx
