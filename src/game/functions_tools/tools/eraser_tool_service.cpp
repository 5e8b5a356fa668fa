/*
 * Erases objects by comparing what lay under a finger when it landed with what lies there when it
 * lifts. The press stores its parts, and the release destroys the objects of those found in both
 * lists.
 */
#include "game/functions_tools/tools/eraser_tool_service.h"

#include "game/common/utilities/extensions.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/object_controller.h"

namespace plonx {

EraserToolService::EraserToolService(SignalBus& signalBus, Camera& sceneCamera,
                                     IntersectionHandler& intersectionHandler,
                                     ObjectDestructionService& destructionService)
    : AbstractObjectToolService(signalBus, sceneCamera), _destructionService(destructionService) {
    // Subscribed for the whole life of the service, so each handler checks `IsEnabled` itself.
    intersectionHandler.OnPointerDownIntersectionsData.Subscribe(this, &EraserToolService::OnPointerDown);
    intersectionHandler.OnPointerUpIntersectionsData.Subscribe(this, &EraserToolService::OnPointerUp);
}

void EraserToolService::OnPointerDown(const InputDataPtr& /*finger*/, const IntersectionsData& intersections) {
    if (IsEnabled()) {
        _cachedPressedInteractableObjects = intersections.InteractableObjects;
    }
}

void EraserToolService::OnPointerUp(const InputDataPtr& /*finger*/, const IntersectionsData& intersections) {
    if (!IsEnabled()) {
        return;
    }
    for (const Ref<InteractableObject>& part : intersections.InteractableObjects) {
        // Compared part by part: after a press on A and B and a release on B and C, only the
        // object of B is removed.
        const bool wasPressed = part && Contains(_cachedPressedInteractableObjects, part);
        if (auto* controller = wasPressed ? part->FindAtRoot<ObjectController>() : nullptr) {
            _destructionService.DestroyByController(*controller);
        }
    }
}

}  // namespace plonx
