/*
 * Changes an object's size by steps while the resize panel is open. Enable remembers the pressed
 * object and opens the panel; ResizeObject then reads the present scale, adds the step, writes the
 * result back and refreshes the outline. The scale is reckoned against the original size if there
 * is a scale controller, and is otherwise the node's local scale, so reading and writing have to
 * take the same branch.
 */
#include "game/functions_tools/handlers/resize_function_handler.h"

#include "game/functions_tools/outlines/outline_object_service.h"
#include "game/objects/geometry/object_scale_controller.h"
#include "game/objects/object_controller.h"

namespace plonx {

namespace {

/// Pulls back the axis that has moved farther from the old proportions.
Vec2 InProportion(Vec2 scale, Vec2 oldScale, Vec2 delta) {
    const float ratio = std::abs(scale.x / scale.y);
    const float oldRatio = std::abs(oldScale.x / oldScale.y);
    // In growth the axis that ran ahead comes down, in shrinking it comes up. From (1, 1) by (0.5,
    // 0.2) the scale is (1.5, 1.2) and becomes (1.2, 1.2); by (-0.5, -0.2) it is (0.5, 0.8) and
    // becomes (0.8, 0.8).
    const bool shrinks = (delta.x + 1) * (delta.y + 1) < 1;
    return scale * (shrinks == (oldRatio < ratio) ? Vec2(1, ratio / oldRatio) : Vec2(oldRatio / ratio, 1));
}

}  // namespace

// Not the controller's multiplier, which knows nothing of a flip or a load.
Vec2 ResizeFunctionHandler::GetCurrentScale(const ObjectController& rootController,
                                            const ObjectScaleController* scaleController) {
    if (!scaleController) {
        return rootController.GetNode().LocalScale();
    }
    // A node at -3 that was made at 2 gives -1.5.
    return Vec2(scaleController->GetNode().LocalScale()) / Vec2(scaleController->OriginalLocalScale());
}

void ResizeFunctionHandler::ResizeObject(bool proportionally, Vec2 valueDelta) {
    const auto* root = FirstInObject<ObjectController>(_interactableObject.Get());
    if (!root || !IsActive()) {
        return;
    }
    auto* scaleController = FirstInObject<ObjectScaleController>(_interactableObject.Get());
    const Vec2 current = GetCurrentScale(*root, scaleController);
    // The step works on the magnitude and the sign returns afterwards, so a mirrored axis at -1.5
    // grows by 0.5 to -2.
    const Vec2 magnitude =
        glm::clamp(glm::abs(current) + valueDelta, CachedFunctionData->MinScale, CachedFunctionData->MaxScale);
    Vec2 scale = magnitude * Vec2(Sign(current.x), Sign(current.y));
    // A zero axis has no proportion to keep, and InProportion would divide by it.
    if (proportionally && current.x != 0 && current.y != 0) {
        scale = InProportion(scale, current, valueDelta);
    }

    if (scaleController) {
        scaleController->SetScaleMultiplier(Vec3(scale, 0));
    } else {
        root->GetNode().SetLocalScale(Vec3(scale, 0));
    }
    _outlineObjectService.UpdateOutline(_interactableObject.Get());
}

void ResizeFunctionHandler::Enable(InteractableObject& invoker) {
    _interactableObject = invoker;
    _panel->EnablePanel(CachedFunctionData, *FirstInObject<InteractableObject>(&invoker));
}

}  // namespace plonx
