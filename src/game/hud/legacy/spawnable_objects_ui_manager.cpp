/*
 * Shows or hides items as their tab changes state: the tab gives an object type through one
 * dictionary, and the type gives its items through the other.
 */
#include "game/hud/legacy/spawnable_objects_ui_manager.h"

#include "engine/core/log.h"

namespace plonx::legacy {

void SpawnableObjectsUiManager::SpawnTabs() {
    Log::Error("Building the tabs of the spawn menu is not implemented");
}

void SpawnableObjectsUiManager::SubscribeToUpdate() {
    for (const auto& entry : SpawnableObjectsTabsDict) {
        // The handler keeps its own copy of the tab, and looks up the type only when the state
        // changes. A tab removed from the dictionary by then makes `at` throw.
        const Ref<Tab> tab = entry.first;
        tab->OnActiveStateChanging.Subscribe(this, [this, tab](bool state) { OnTabStateChanged(tab, state); });
    }
}

void SpawnableObjectsUiManager::ChangeSpawnableObjectsGroupState(ObjectType objectType, bool state) {
    // A type without items gets an empty list here, so the loop does nothing.
    for (const Ref<Item>& item : SpawnableObjectsDict[objectType]) {
        item->GetNode().SetActive(state);
    }
}

void SpawnableObjectsUiManager::Construct(Container& /*container*/) {
    if (!TabGroup) {
        TabGroup = GetNode().RequireComponent<plonx::TabGroup>();
    }
    SpawnTabs();
}

void SpawnableObjectsUiManager::OnTabStateChanged(const Ref<Tab>& tab, bool state) {
    ChangeSpawnableObjectsGroupState(SpawnableObjectsTabsDict.at(tab), state);
}

}  // namespace plonx::legacy
