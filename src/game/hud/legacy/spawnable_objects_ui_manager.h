#pragma once

#include <map>
#include <unordered_map>

#include "game/hud/legacy/item.h"
#include "game/input_ui/controls/tab_group.h"

namespace plonx::legacy {

/// The tabs of the older spawn menu: each shows the items of one type of object. It cannot build them itself.
class SpawnableObjectsUiManager final : public Component {
public:
    /// That of its own node, unless another is given.
    Ref<plonx::TabGroup> TabGroup;

    std::unordered_map<Ref<Tab>, ObjectType> SpawnableObjectsTabsDict;
    std::map<ObjectType, std::vector<Ref<Item>>> SpawnableObjectsDict;

    /// Logs an error.
    static void SpawnTabs();
    /// Makes the items follow the tabs that are listed now.
    void SubscribeToUpdate();
    void ChangeSpawnableObjectsGroupState(ObjectType objectType, bool state);

private:
    void Construct(Container& container) override;
    void OnTabStateChanged(const Ref<Tab>& tab, bool state);
};

}  // namespace plonx::legacy
