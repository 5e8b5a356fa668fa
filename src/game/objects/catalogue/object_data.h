#pragma once

#include <memory>
#include <string>

#include "engine/render/textures/sprite.h"
#include "game/common/lockable_item_data.h"
#include "game/objects/catalogue/object_identification.h"

namespace plonx {

class ModMeta;
struct ObjectImagesDataLibrary;

/// One entry of the catalogue. Only its type and id are saved.
class ObjectData final : public Model<ObjectData, ISpawnableObjectParams>, public ILockableItemData {
public:
    /// The picture in the library.
    SpritePtr Image;
    std::string Name;
    /// Null for an object with one look.
    std::shared_ptr<plonx::ObjectImagesDataLibrary> ObjectImagesDataLibrary;

    /// A copy shares what the entry points at, so that rewind snapshots can share the entry while it is the same.
    bool operator==(const ObjectData& other) const {
        return ObjectType == other.ObjectType && Id == other.Id && Prefab == other.Prefab &&
               FunctionsPreset == other.FunctionsPreset && Image == other.Image && Name == other.Name &&
               ObjectImagesDataLibrary == other.ObjectImagesDataLibrary;
    }

    void Members(Archive& saved) override;
};

/// What a library lists: a catalogue entry, which is all in `ObjectData`, or a player's construction, which has no
/// `ObjectData` and fills the other fields instead.
class ObjectDataContainer final : public ISpawnableObjectParamsContainer {
public:
    plonx::ObjectType ObjectType = plonx::ObjectType::None;
    std::string Id;
    SpritePtr Image;
    std::string Name;
    std::shared_ptr<plonx::ObjectData> ObjectData;

    /// An empty container under a new id.
    ObjectDataContainer();
    explicit ObjectDataContainer(std::shared_ptr<plonx::ObjectData> objectData);
    static std::shared_ptr<ObjectDataContainer> FromCustomConstructionMeta(const ModMeta& meta);

    /// Gives the container itself a new GUID.
    void UpdateId();
    std::shared_ptr<ISpawnableObjectParams> SpawnableObjectIdentificationParams() const override;
};

using ObjectDataContainerPtr = std::shared_ptr<ObjectDataContainer>;

}  // namespace plonx
