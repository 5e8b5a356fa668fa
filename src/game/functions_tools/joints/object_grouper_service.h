#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "game/objects/components/base_object_component.h"

namespace plonx {

/// Objects that are handled as one. Each is represented by the first part on the node of its body.
using ObjectGroupList = std::vector<Ref<BaseObjectComponent>>;

/// Knows which objects have been hitched together. All members of a group share one list.
class ObjectGrouperService final : public Object {
public:
    /// Puts both, and whatever is grouped with either, into one group. A part leaves it when it is destroyed.
    void RegisterObjects(BaseObjectComponent& master, BaseObjectComponent& slave);
    void Unregister(BaseObjectComponent& member);

    /// The shared list itself, or a new empty one for an object in no group.
    std::shared_ptr<ObjectGroupList> GetGroupObjects(const BaseObjectComponent& groupObject) const;
    bool IsObjectInGroup(const BaseObjectComponent& objectComponent) const;

    /// Takes out of the list whatever no fixed joint ties to another member.
    static void CheckForBrokenJoints(ObjectGroupList& objectGroup);

private:
    std::shared_ptr<ObjectGroupList> Enlist(BaseObjectComponent& member);

    std::unordered_map<Ref<Node>, std::shared_ptr<ObjectGroupList>> _objectToGroup;
};

}  // namespace plonx
