#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/objects/catalogue/object_data.h"

namespace plonx {

/// A tab of the library.
enum class ObjectGroup {
    Living = 0,
    Construction = 1,
    Interior = 2,
    Machinery = 3,
    Plants = 4,
    Containers = 5,
    Weapons = 6,
    CustomConstruction = 7,
    Clothes = 8,
    Transport = 9,
    Monsters = 10,
    Playroom = 11,
    Christmas = 12,
    Syringes = 13,
};

/// The name that the player reads. Throws `std::out_of_range` for a number that is no group.
std::string_view ToObjectGroupName(ObjectGroup objectGroup);

/// The entries of one group.
struct ObjectsDataLibrary {
    /// The entries of a hidden library can still be spawned by id.
    bool ShowInSpawnPanel = true;
    ObjectGroup Group = ObjectGroup::Living;
    /// The icon of the tab.
    SpritePtr Sprite;
    /// In the order shown.
    std::vector<ObjectDataContainerPtr> Data;
    std::string PathForTutorial;

    const std::vector<ObjectDataContainerPtr>& GetAllData() const { return Data; }
    /// Null when there is none.
    ObjectDataContainerPtr TryToFindDataById(std::string_view id) const;
};

using ObjectsDataLibraryPtr = std::shared_ptr<ObjectsDataLibrary>;

/// The whole catalogue of objects.
class ObjectsDataLibraries {
public:
    TemplatePtr EmptyCompositeObjectPrefab;
    std::vector<ObjectsDataLibraryPtr> DataLibrariesList;

    /// Builds the look-ups anew. Of two entries with one id, and of two shown libraries of one group, the first wins.
    void Initialize();

    /// Null for an unknown id.
    ObjectDataContainerPtr GetDataContainerById(const std::string& id) const;
    /// Throws `std::out_of_range` for a group without a shown library.
    const std::vector<ObjectDataContainerPtr>& GetDataContainerByGroup(ObjectGroup objectGroup) const;
    /// The shown libraries.
    const std::map<ObjectGroup, ObjectsDataLibraryPtr>& SpawnableLibrariesGroupDictionary() const { return _groups; }

private:
    std::map<ObjectGroup, ObjectsDataLibraryPtr> _groups;
    std::unordered_map<std::string, ObjectDataContainerPtr> _dictionary;
};

}  // namespace plonx
