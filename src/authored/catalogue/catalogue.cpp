/*
 * Gathers the sheets of the groups into libraries and keeps the result for the run. Each row of
 * the table names a function that lists sheets; the sheets become entries, the entries a library,
 * and the library takes the row's group and icon. Two libraries that the spawn panel does not show
 * are added last, and then the whole is initialised before anyone can look up an id. The first
 * lookup therefore pays for making everything.
 */
#include "authored/catalogue/catalogue.h"

#include <stdexcept>

#include "authored/catalogue/groups/groups.h"
#include "game/functions_tools/composite/composite_object_parts_controller.h"

namespace plonx {
namespace {

// Objects is a pointer to a function, so the table itself makes no sheets. They are listed when
// the catalogue is made.
struct Tab {
    ObjectGroup Group;
    const char* Icon;
    ObjectSheets (*Objects)();
};

// The libraries are added to the catalogue in this order.
constexpr Tab Tabs[] = {
    {ObjectGroup::Living, "icons/group_living", LivingObjects},
    {ObjectGroup::Construction, "icons/group_construction", ConstructionObjects},
    {ObjectGroup::Interior, "icons/group_interior", InteriorObjects},
    {ObjectGroup::Machinery, "icons/group_machinery", MachineryObjects},
    {ObjectGroup::Plants, "icons/group_plants", PlantsObjects},
    {ObjectGroup::Containers, "icons/group_containers", ContainersObjects},
    {ObjectGroup::Weapons, "icons/group_weapons", WeaponsObjects},
    {ObjectGroup::Clothes, "icons/group_clothes", ClothesObjects},
    {ObjectGroup::Playroom, "icons/group_playroom", PlayroomObjects},
    {ObjectGroup::Monsters, "icons/group_monsters", MonstersObjects},
    {ObjectGroup::Christmas, "icons/group_christmas", ChristmasObjects},
    {ObjectGroup::Transport, "icons/group_vehicle", VehicleObjects},
    {ObjectGroup::Syringes, "icons/group_syringes", SyringesObjects},
};

ObjectsDataLibraryPtr MakeLibrary(const ObjectSheets& sheets) {
    auto library = std::make_shared<ObjectsDataLibrary>();
    for (const ObjectSheet& sheet : sheets) {
        library->Data.push_back(MakeEntry(sheet));
    }
    return library;
}

ObjectsDataLibraryPtr MakeShownLibrary(const Tab& tab) {
    ObjectsDataLibraryPtr library = MakeLibrary(tab.Objects());
    // A group that lists no sheets still gets its library, but stays out of the spawn panel.
    library->ShowInSpawnPanel = !library->Data.empty();
    library->Group = tab.Group;
    library->Sprite = Sprite::Load(tab.Icon);
    library->PathForTutorial = ToObjectGroupName(tab.Group);
    return library;
}

void BuildEmptyComposite(Node& root) {
    root.AddComponent<BaseComponentsKeeper>();
    root.AddComponent<CompositeObjectPartsController>();
}

ObjectsDataLibraries MakeCatalogue() {
    ObjectsDataLibraries catalogue;
    catalogue.EmptyCompositeObjectPrefab = MakeTemplate("EmptyCompositeObject", BuildEmptyComposite);
    for (const Tab& tab : Tabs) {
        catalogue.DataLibrariesList.push_back(MakeShownLibrary(tab));
    }
    catalogue.DataLibrariesList.emplace_back(MakeLibrary(HiddenObjects()))->ShowInSpawnPanel = false;
    catalogue.DataLibrariesList.emplace_back(MakeLibrary(ScenarioObjects()))->ShowInSpawnPanel = false;
    catalogue.Initialize();
    return catalogue;
}

}  // namespace

// The sheets are listed inside this call. A listing function that called it would come back in
// before there is a catalogue to return.
ObjectsDataLibraries& Catalogue() {
    return Once([] { return MakeCatalogue(); });
}

ObjectDataContainerPtr CatalogueEntry(const std::string& id) {
    ObjectDataContainerPtr entry = Catalogue().GetDataContainerById(id);
    // A missing entry ends here as an exception, so callers use the result without checking for
    // null.
    if (!entry) {
        throw std::out_of_range(fmt::format("The catalogue has no object \"{}\"", id));
    }
    return entry;
}

}  // namespace plonx
