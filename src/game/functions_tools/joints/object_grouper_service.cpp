/*
 * Keeps objects that are joined together in groups. A map leads from the node of an object to a
 * list that its whole group shares, so a change made through one member is seen by the others.
 * Registering a pair enlists both and then pours the second list into the first. Pruning by joints
 * works on a list alone and leaves the map as it is, which is why enlisting checks the list as
 * well as the map entry.
 */
#include "game/functions_tools/joints/object_grouper_service.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/joints/fixed_joint.h"

namespace plonx {

namespace {

bool HoldsOnTo(const Node& node, const Node& other) {
    return std::ranges::any_of(node.Components(), [&other](const auto& component) {
        // A broken joint is switched off at once, and goes at the end of the frame.
        const auto* joint = component->template As<FixedJoint>();
        const Body* connected = joint && joint->IsEnabled() ? joint->ConnectedBody() : nullptr;
        return connected && &connected->GetNode() == &other;
    });
}

// Looks in both directions, because a joint is a component of one body only and names the other as
// its connected body.
bool IsFixedToMember(const Node& node, const ObjectGroupList& group) {
    return std::ranges::any_of(group, [&node](const Ref<BaseObjectComponent>& member) {
        return member && (HoldsOnTo(node, member->GetNode()) || HoldsOnTo(member->GetNode(), node));
    });
}

}  // namespace

void ObjectGrouperService::RegisterObjects(BaseObjectComponent& master, BaseObjectComponent& slave) {
    const std::shared_ptr<ObjectGroupList> group = Enlist(master);
    const std::shared_ptr<ObjectGroupList> merged = Enlist(slave);
    if (group == merged) {
        return;
    }
    // The local pointer keeps the absorbed list alive while the map entries that shared it are
    // pointed at the other list.
    for (const Ref<BaseObjectComponent>& member : *merged) {
        if (member) {
            _objectToGroup[member->GetNode()] = group;
            group->push_back(member);
        }
    }
}

void ObjectGrouperService::Unregister(BaseObjectComponent& member) {
    if (const auto entry = _objectToGroup.find(member.GetNode()); entry != _objectToGroup.end()) {
        std::erase(*entry->second, &member);
        _objectToGroup.erase(entry);
    }
}

std::shared_ptr<ObjectGroupList> ObjectGrouperService::GetGroupObjects(const BaseObjectComponent& groupObject) const {
    const auto entry = _objectToGroup.find(groupObject.GetNode());
    return entry == _objectToGroup.end() ? std::make_shared<ObjectGroupList>() : entry->second;
}

bool ObjectGrouperService::IsObjectInGroup(const BaseObjectComponent& objectComponent) const {
    return _objectToGroup.contains(objectComponent.GetNode());
}

void ObjectGrouperService::CheckForBrokenJoints(ObjectGroupList& objectGroup) {
    // Judges against a copy, since erase_if shifts the list while it runs. In a chain A-B-C whose
    // joint A-B has broken, A goes, while B and C still hold each other and stay.
    const ObjectGroupList members = objectGroup;
    std::erase_if(objectGroup, [&members](const Ref<BaseObjectComponent>& member) {
        return !member || !IsFixedToMember(member->GetNode(), members);
    });
}

// An object that was pruned from its list starts a new one: it has nothing to do with those that stayed.
std::shared_ptr<ObjectGroupList> ObjectGrouperService::Enlist(BaseObjectComponent& member) {
    std::shared_ptr<ObjectGroupList>& group = _objectToGroup[member.GetNode()];
    if (!group) {
        member.OnPartDestroyed.Subscribe(this, [this, &member] { Unregister(member); });
    }
    // Compares nodes, so another part on the same node counts as the same object and is not listed
    // twice.
    const auto isSameObject = [&member](const auto& other) { return other && &other->GetNode() == &member.GetNode(); };
    if (!group || std::ranges::none_of(*group, isSameObject)) {
        group = std::make_shared<ObjectGroupList>(ObjectGroupList{member});
    }
    return group;
}

}  // namespace plonx
