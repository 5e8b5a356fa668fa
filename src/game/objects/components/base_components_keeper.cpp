/*
 * Keeps a keeper's list of parts and its links to the keepers around it in step with the scene's
 * nodes. A link has two sides, the child's _parentKeeper and the parent's _childKeepers:
 * FollowParent updates both when a node wakes or moves, and fires events, while SetChildKeepers
 * rewrites both for a whole tree in silence. NextBelow walks the same lists for the part look-ups.
 */
#include "game/objects/components/base_components_keeper.h"

#include <algorithm>

#include "game/objects/components/base_object_component.h"

namespace plonx {

BaseComponentsKeeper& BaseComponentsKeeper::GetRoot() {
    BaseComponentsKeeper* root = this;
    while (BaseComponentsKeeper* parent = root->ParentKeeper()) {
        root = parent;
    }
    return *root;
}

void BaseComponentsKeeper::TryToAddComponent(BaseObjectComponent& component) {
    const Ref<Component> link(component);
    if (std::find(_componentLinks.begin(), _componentLinks.end(), link) != _componentLinks.end()) {
        return;
    }
    // Listed before anyone is told, so that a hook or listener that looks the part up finds it.
    _componentLinks.push_back(link);
    TellParts(&BaseObjectComponent::OnComponentAddedInKeeper, component);
    OnComponentAdded.Fire(component);
}

void BaseComponentsKeeper::TryToDeleteComponent(BaseObjectComponent& component) {
    if (std::erase(_componentLinks, Ref<Component>(component)) == 0) {
        return;
    }
    TellParts(&BaseObjectComponent::OnComponentRemovedInKeeper, component);
    OnComponentRemoved.Fire(component);
}

void BaseComponentsKeeper::TellParts(void (BaseObjectComponent::*hook)(BaseObjectComponent&),
                                     BaseObjectComponent& subject) {
    // A part that a hook adds came after the subject, and is not told.
    const std::size_t count = _componentLinks.size();
    // The size is read again on each pass because a hook may remove parts: with 5 at the start and
    // 2 removed, the loop ends at index 3.
    for (std::size_t i = 0; i < std::min(count, _componentLinks.size()); ++i) {
        auto* part = static_cast<BaseObjectComponent*>(_componentLinks[i].Get());
        if (part && part != &subject) {
            (part->*hook)(subject);
        }
    }
}

void BaseComponentsKeeper::TryToSetParentKeeper(BaseComponentsKeeper& parentKeeper) {
    // A node counts as at or below itself, so this keeper is ruled out first; as its own parent it
    // would make GetRoot loop for ever.
    if (&parentKeeper != this && GetNode().IsAtOrBelow(parentKeeper.GetNode())) {
        _parentKeeper = parentKeeper;
    }
}

void BaseComponentsKeeper::SetChildKeepers() {
    _childKeepers.clear();
    CollectChildKeepers(GetNode());
}

void BaseComponentsKeeper::CollectChildKeepers(const Node& node) {
    for (const Node* child : node.Children()) {
        if (auto* keeper = child->GetComponent<BaseComponentsKeeper>()) {
            keeper->_parentKeeper = this;
            // The found keeper gathers what lies below it, and this one goes no deeper there. With
            // A above a plain node, then B, then C, A lists B and B lists C.
            keeper->SetChildKeepers();
            _childKeepers.emplace_back(keeper);
        } else {
            CollectChildKeepers(*child);
        }
    }
}

// Injection reaches inactive nodes too, so the tree is whole before anything wakes, however it was built.
void BaseComponentsKeeper::Construct(Container&) {
    FollowParent();
}

// A keeper that has not woken is not told of a new parent, so it looks now.
void BaseComponentsKeeper::Awake() {
    FollowParent();
}

void BaseComponentsKeeper::OnParentChanged() {
    FollowParent();
    OnHierarchyChanged.Fire();
}

void BaseComponentsKeeper::OnDestroy() {
    if (BaseComponentsKeeper* parent = ParentKeeper()) {
        parent->RemoveChildKeeper(*this);
    }
    OnDestroying.Fire(*this);
}

BaseComponentsKeeper* BaseComponentsKeeper::FindKeeperAbove() const {
    // The search starts one node up, since from its own node it would find this keeper.
    const Node* parent = GetNode().Parent();
    return parent ? parent->GetComponentInParent<BaseComponentsKeeper>() : nullptr;
}

void BaseComponentsKeeper::FollowParent() {
    BaseComponentsKeeper* oldParent = ParentKeeper();
    BaseComponentsKeeper* newParent = FindKeeperAbove();
    if (newParent == oldParent) {
        return;
    }
    // Set before the lists change, so that listeners called on the way already see the new parent.
    _parentKeeper = newParent;
    if (oldParent) {
        oldParent->RemoveChildKeeper(*this);
    }
    if (newParent) {
        newParent->AddChildKeeper(*this);
    }
    OnParentKeeperChanged.Fire();
}

void BaseComponentsKeeper::AddChildKeeper(BaseComponentsKeeper& child) {
    if (std::find(_childKeepers.begin(), _childKeepers.end(), &child) == _childKeepers.end()) {
        _childKeepers.emplace_back(child);
        AnnounceChildKeepersChange();
    }
}

void BaseComponentsKeeper::RemoveChildKeeper(BaseComponentsKeeper& child) {
    if (std::erase(_childKeepers, &child) > 0) {
        AnnounceChildKeepersChange();
    }
}

void BaseComponentsKeeper::AnnounceChildKeepersChange() {
    for (BaseComponentsKeeper* keeper = this; keeper; keeper = keeper->ParentKeeper()) {
        keeper->OnChildKeepersCountChanged.Fire();
    }
}

// Climbs by finding its place in the parent's list, so it needs no stack. With A over B and C, and
// B over D, the calls give B from A, D from B, C from D, and null from C.
const BaseComponentsKeeper* BaseComponentsKeeper::NextBelow(const BaseComponentsKeeper& top) const {
    const BaseComponentsKeeper* keeper = this;
    auto next = _childKeepers.begin();
    while (true) {
        for (; next != keeper->_childKeepers.end(); ++next) {
            if (*next) {
                return next->Get();
            }
        }
        const BaseComponentsKeeper* parent = keeper->ParentKeeper();
        if (keeper == &top || !parent) {
            return nullptr;
        }
        next = std::find(parent->_childKeepers.begin(), parent->_childKeepers.end(), keeper);
        if (next != parent->_childKeepers.end()) {
            ++next;
        }
        keeper = parent;
    }
}

}  // namespace plonx
