/*
 * Chooses which keeper's node will carry the bounds part, then leaves adding and injecting it to
 * the shared template method.
 */
#include "game/objects/spawning/component_factory.h"

#include "game/objects/geometry/spawnable_object_bounds.h"

namespace plonx {

SpawnableObjectBounds& ComponentFactory::SpawnObjectBoundsComponentToTarget(BaseObjectComponent& target, bool inRoot) {
    BaseComponentsKeeper& keeper = inRoot ? target.Keeper()->GetRoot() : *target.Keeper();
    return InstantiateComponent<SpawnableObjectBounds>(keeper.GetNode());
}

}  // namespace plonx
