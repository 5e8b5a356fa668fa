/*
 * Builds the container of a construction and copies its saved models for placing.
 */
#include "game/hud/library/spawn_container.h"

namespace plonx {

// Type is fixed here, so even an empty construction counts as one.
SpawnContainer::SpawnContainer(std::vector<ObjectDataPtr> models, std::vector<ObjectModelPtr> objectModels)
    : Type(ObjectType::CustomConstructions), _objectSpawn(std::move(models)), _objectModels(std::move(objectModels)) {}

std::vector<ObjectModelPtr> SpawnContainer::GetClonedRecoverCollection() const {
    std::vector<ObjectModelPtr> clones;
    clones.reserve(_objectModels.size());
    for (const ObjectModelPtr& model : _objectModels) {
        // Each model is dereferenced, so none may be null.
        clones.push_back(model->Clone());
    }
    return clones;
}

}  // namespace plonx
