#pragma once

#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/handlers/panel_function_handler.h"
#include "game/functions_tools/panels/object_resize_panel.h"

namespace plonx {

class ObjectScaleController;
class OutlineObjectService;

/// Changes the scale of an object as the handles of the resize panel ask, within the function's bounds.
class ResizeFunctionHandler final : public PanelFunctionHandler<ResizeFunctionData, ObjectResizePanel> {
public:
    explicit ResizeFunctionHandler(OutlineObjectService& outlineObjectService)
        : _outlineObjectService(outlineObjectService) {}

    /// Against the size that the object was made with; negative along a mirrored axis. The controller may be null.
    static Vec2 GetCurrentScale(const ObjectController& rootController, const ObjectScaleController* scaleController);

    /// Adds to the magnitude of the scale. Does nothing while the panel is closed.
    void ResizeObject(bool proportionally, Vec2 valueDelta);

private:
    void Enable(InteractableObject& invoker) override;

    OutlineObjectService& _outlineObjectService;
    Ref<InteractableObject> _interactableObject;
};

}  // namespace plonx
