/*
 * Names the groups and finds catalogue entries by id or by group. `Initialize` has to run after
 * `DataLibrariesList` is filled, because the look-ups of `ObjectsDataLibraries` read only the maps
 * built there; a single library searches its own list directly.
 */
#include "game/objects/catalogue/objects_data_libraries.h"

#include <array>
#include <stdexcept>

namespace plonx {

std::string_view ToObjectGroupName(ObjectGroup objectGroup) {
    // Indexed by the value of `ObjectGroup`, so the order must match the enum: 9, `Transport`,
    // reads "Vehicle".
    static constexpr std::array Names{
        "Living",    "Construction",        "Interior", "Machinery", "Plants",   "Containers",
        "Weapons",   "Custom Construction", "Clothes",  "Vehicle",   "Monsters", "Playroom",
        "Christmas", "SYRINGES & FLASKS",
    };
    // A negative number becomes a huge index here, so one comparison covers both ends.
    const auto index = static_cast<std::size_t>(objectGroup);
    if (index >= Names.size()) {
        throw std::out_of_range("objectGroup");
    }
    return Names[index];
}

ObjectDataContainerPtr ObjectsDataLibrary::TryToFindDataById(std::string_view id) const {
    for (const ObjectDataContainerPtr& container : Data) {
        if (container->ObjectData && container->ObjectData->Id == id) {
            return container;
        }
    }
    return nullptr;
}

void ObjectsDataLibraries::Initialize() {
    _dictionary.clear();
    _groups.clear();
    for (const ObjectsDataLibraryPtr& library : DataLibrariesList) {
        for (const ObjectDataContainerPtr& container : library->Data) {
            if (container->ObjectData) {
                _dictionary.try_emplace(container->ObjectData->Id, container);
            }
        }
        if (library->ShowInSpawnPanel) {
            _groups.try_emplace(library->Group, library);
        }
    }
}

ObjectDataContainerPtr ObjectsDataLibraries::GetDataContainerById(const std::string& id) const {
    const auto found = _dictionary.find(id);
    return found == _dictionary.end() ? nullptr : found->second;
}

const std::vector<ObjectDataContainerPtr>& ObjectsDataLibraries::GetDataContainerByGroup(
    ObjectGroup objectGroup) const {
    // Refers to the library's own list, so later changes to that list show without another
    // `Initialize`.
    return _groups.at(objectGroup)->Data;
}

}  // namespace plonx
