/*
 * Saves a catalogue entry by its type and id, and builds library containers around an entry or
 * from the metadata of a player's construction.
 */
#include "game/objects/catalogue/object_data.h"

#include "engine/storage/guid.h"
#include "game/saves/format/mod_meta.h"

namespace plonx {

const SavedType<ObjectData> ObjectDataType("Kestrin.ForRefactoring.ScriptableObjects.ObjectData");

void ObjectData::Members(Archive& saved) {
    saved("ObjectType", ObjectType);
    saved("Id", Id);
}

ObjectDataContainer::ObjectDataContainer() : Id(NewGuid()) {}

// The entry must not be null. `Id` is declared before `ObjectData`, so it is copied before the
// pointer is moved away.
ObjectDataContainer::ObjectDataContainer(std::shared_ptr<plonx::ObjectData> objectData)
    : Id(objectData->Id), ObjectData(std::move(objectData)) {}

ObjectDataContainerPtr ObjectDataContainer::FromCustomConstructionMeta(const ModMeta& meta) {
    auto container = std::make_shared<ObjectDataContainer>();
    container->ObjectType = ObjectType::CustomConstructions;
    container->Id = meta.LocationId;
    container->Name = meta.Name;
    container->Image = meta.IconImage();
    return container;
}

void ObjectDataContainer::UpdateId() {
    Id = NewGuid();
}

// Null for a container without an entry, such as a player's construction.
std::shared_ptr<ISpawnableObjectParams> ObjectDataContainer::SpawnableObjectIdentificationParams() const {
    return ObjectData;
}

}  // namespace plonx
