#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/objects/catalogue/object_data.h"

namespace plonx {

/// A ready-made scene that comes with the game.
class PresetData final : public ILockableItemData {
public:
    /// The base name of its pair of files in the packaged folder "Presets".
    std::string Name;
    std::string Description;

    PresetData(std::string name, std::string description)
        : Name(std::move(name)), Description(std::move(description)) {}
};

/// The authored asset of one preset.
struct PresetDataContainer {
    std::shared_ptr<plonx::PresetData> PresetData;
};

/// All presets, in the order in which they are listed.
struct PresetDataLibrary {
    std::vector<PresetDataContainer> PresetDataContainers;
};

/// The save of one scenario level.
struct ScenarioPresetData {
    /// The base name of its pair of files in the packaged folder "ScenariosPresets".
    std::string Name;
};

/// The authored asset that a scenario level names for its save.
class ScenarioPresetDataContainer {
public:
    plonx::ScenarioPresetData ScenarioPresetData;
};

}  // namespace plonx
