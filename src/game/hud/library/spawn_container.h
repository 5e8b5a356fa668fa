#pragma once

#include <optional>
#include <vector>

#include "game/objects/catalogue/object_data.h"
#include "game/saves/models/object_model.h"

namespace plonx {

/// What one item of the library places: an object of the catalogue, or the saved objects of a construction.
class SpawnContainer {
public:
    using ObjectDataPtr = std::shared_ptr<ObjectData>;

    /// Where the objects are gathered before they follow the finger.
    static constexpr Vec2 StartPosition{0, 0};

    const ObjectType Type;

    explicit SpawnContainer(ObjectDataPtr model) : Type(model->ObjectType), _objectSpawn{std::move(model)} {}

    /// One entry for each saved model, which is null for a joint and for anything else that the catalogue lacks.
    SpawnContainer(std::vector<ObjectDataPtr> models, std::vector<ObjectModelPtr> objectModels);

    /// The object that the item stands for. A construction may have none.
    ObjectDataPtr First() const { return _objectSpawn.empty() ? nullptr : _objectSpawn.front(); }

    const std::vector<ObjectDataPtr>& SpawnCollection() const { return _objectSpawn; }
    /// Empty for an object of the catalogue.
    const std::vector<ObjectModelPtr>& RecoverCollection() const { return _objectModels; }
    /// Deep copies, which placed objects may keep and change.
    std::vector<ObjectModelPtr> GetClonedRecoverCollection() const;

    bool IsConstruction() const { return Type == ObjectType::CustomConstructions; }

private:
    std::vector<ObjectDataPtr> _objectSpawn;
    std::vector<ObjectModelPtr> _objectModels;
};

}  // namespace plonx
