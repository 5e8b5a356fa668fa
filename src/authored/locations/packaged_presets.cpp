/*
 * Lists the ready-made scenes in the order they are added, each a name with a line of advice;
 * every call makes a new library, so callers do not share one.
 */
#include "authored/locations/packaged_presets.h"

namespace plonx {

std::shared_ptr<PresetDataLibrary> PackagedPresets() {
    const auto library = std::make_shared<PresetDataLibrary>();
    const auto add = [&library](const char* name, const char* description) {
        library->PresetDataContainers.push_back({std::make_shared<PresetData>(name, description)});
    };
    add(preset_names::DemolitionDay, "Drop the weight on the button, and stand well back.");
    add(preset_names::LavaCrossing, "It all hangs by a few ropes. The eraser cuts them.");
    add(preset_names::RocketSled, "Select the thruster, switch it on, and hold tight.");
    return library;
}

}  // namespace plonx
