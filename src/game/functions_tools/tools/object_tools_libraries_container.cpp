/*
 * Builds two look-ups from the authored `DataLibrariesList`: a map from type to library, and a
 * flat list of the spawnable records. `Initialize` fills both, so until it has run `GetDataByType`
 * throws and `GetSpawnableToolDataById` gives null. It has to run again after the list changes.
 */
#include "game/functions_tools/tools/object_tools_libraries_container.h"

#include <algorithm>
#include <stdexcept>

#include "game/functions_tools/joints/spawnable_tool_data.h"

namespace plonx {

void ObjectToolsLibrariesContainer::Initialize() {
    InitializeDictionaries();
    _spawnable.clear();
    for (const ObjectToolsLibraryPtr& library : DataLibrariesList) {
        for (const ToolDataContainerPtr& tool : library->Tools) {
            // A null record, or one of another kind, casts to null and is left out.
            if (auto record = std::dynamic_pointer_cast<AbstractSpawnableToolData>(tool->AbstractToolData())) {
                _spawnable.push_back(std::move(record));
            }
        }
    }
}

const std::vector<ToolDataContainerPtr>& ObjectToolsLibrariesContainer::GetDataByType(ToolType toolType) const {
    return _libraries.at(toolType)->Tools;
}

std::shared_ptr<ISpawnableObjectParams> ObjectToolsLibrariesContainer::GetSpawnableToolDataById(
    const std::string& id) const {
    // For a repeated id the first record wins, by library order and then tool order.
    const auto found = std::ranges::find(_spawnable, id, &AbstractSpawnableToolData::Id);
    return found == _spawnable.end() ? nullptr : *found;
}

void ObjectToolsLibrariesContainer::InitializeDictionaries() {
    _libraries.clear();
    for (const ObjectToolsLibraryPtr& library : DataLibrariesList) {
        if (!_libraries.emplace(library->ToolType, library).second) {
            throw std::invalid_argument(
                fmt::format("Two tool libraries have the type {}", static_cast<int>(library->ToolType)));
        }
    }
}

}  // namespace plonx
