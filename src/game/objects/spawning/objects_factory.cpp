/*
 * Instantiates the template through the container and requires an `ObjectController` on the
 * resulting node.
 */
#include "game/objects/spawning/objects_factory.h"

#include "engine/injection/container.h"
#include "game/objects/object_controller.h"

namespace plonx {

ObjectController& ObjectsFactory::Create(const TemplatePtr& objectPrefab) {
    return _container.Instantiate(objectPrefab).RequireComponent<ObjectController>();
}

}  // namespace plonx
