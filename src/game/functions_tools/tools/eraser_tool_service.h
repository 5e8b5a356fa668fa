/*
 * Declares the eraser, which acts on release and only on parts that were also pressed, so a finger
 * that slides off an object spares it.
 */
#pragma once

#include <vector>

#include "game/functions_tools/tools/object_tool_service.h"
#include "game/functions_tools/tools/tool_data.h"
#include "game/input_ui/touch/intersection_handler.h"

namespace plonx {

class ObjectDestructionService;

/// Removes the object on which a finger both lands and lifts.
class EraserToolService final : public AbstractObjectToolService<EraserToolData> {
public:
    EraserToolService(SignalBus& signalBus, Camera& sceneCamera, IntersectionHandler& intersectionHandler,
                      ObjectDestructionService& destructionService);

private:
    void OnPointerDown(const InputDataPtr& finger, const IntersectionsData& intersections);
    void OnPointerUp(const InputDataPtr& finger, const IntersectionsData& intersections);

    ObjectDestructionService& _destructionService;
    // Shared by all fingers: a press while the tool is on replaces the whole list, and a release
    // only reads it.
    std::vector<Ref<InteractableObject>> _cachedPressedInteractableObjects;
};

}  // namespace plonx
