/*
 * Builds catalogue items and packs in memory, so that tests can fill pack managers without asset
 * files. The item builders feed a PackOf, its Make turns them into a container, and AddManager
 * places a live manager with those containers in the persistent scene.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/ads/packs/ads_locked_objects_pack_manager.h"
#include "game/common/utilities/invariant_date.h"

namespace plonx::testing_packs {

inline std::shared_ptr<ObjectData> Object(const std::string& id) {
    auto object = std::make_shared<ObjectData>();
    object->Id = id;
    object->Name = id;
    return object;
}

inline std::shared_ptr<PresetData> Preset(const std::string& name) {
    return std::make_shared<PresetData>(name, "");
}

inline std::shared_ptr<ParallaxData> Background(const std::string& id) {
    auto background = std::make_shared<ParallaxData>();
    background->ID = id;
    background->Name = id;
    return background;
}

inline std::shared_ptr<LocationData> Location(const std::string& id) {
    auto location = std::make_shared<LocationData>();
    location->LocationId = id;
    location->Name = id;
    return location;
}

/// A pack of the given items, in its range from `start` to `end`.
struct PackOf {
    std::vector<std::shared_ptr<ObjectData>> Objects;
    std::vector<std::shared_ptr<PresetData>> Presets;
    std::vector<std::shared_ptr<ParallaxData>> Backgrounds;
    std::vector<std::shared_ptr<LocationData>> Locations;
    // The range is held as text. A test that moves the clock beyond 2099 leaves the default range
    // and has to give its own end.
    std::string Start = PackContainer::DefaultStartTime;
    std::string End = "01/01/2099 00:00:00";

    PackContainerPtr Make() const {
        auto pack = std::make_shared<PackContainer>();
        pack->_startTime = Start;
        pack->_endTime = End;
        for (const auto& object : Objects) {
            // The pack shares the item with the caller and does not copy it, so the test and the
            // manager see the same ObjectData.
            pack->Items.push_back(std::make_shared<ObjectDataContainer>(object));
        }
        for (const auto& preset : Presets) {
            pack->Presets.push_back({preset});
        }
        pack->Backgrounds = Backgrounds;
        for (const auto& location : Locations) {
            pack->Locations.push_back(std::make_shared<LocationDataContainer>(location));
        }
        return pack;
    }
};

/// A manager of the packs, woken on a node of the persistent scene.
template <class Manager>
Manager& AddManager(std::vector<PackContainerPtr> packs, Node& node = Scenes::Persistent().AddRoot("Packs")) {
    // The node stays inactive while the component is added, so the manager wakes only after its
    // packs are in place. The default node is made anew on each call, which gives every manager a
    // root of its own.
    node.SetActive(false);
    Manager& manager = node.AddComponent<Manager>();
    manager._packContainers = std::move(packs);
    node.SetActive(true);
    return manager;
}

/// Sets the wall clock to a local moment written as "MM/dd/yyyy HH:mm:ss".
inline void SetLocalClock(const std::string& moment) {
    // The text has to parse, because the result is dereferenced without a check. ToUtc applies the
    // zone of the machine, so the ticks that are set depend on where the test runs.
    Time::SetUtcTicks(InvariantDate::ParseDateTime(moment)->ToUtc().Ticks());
}

}  // namespace plonx::testing_packs
