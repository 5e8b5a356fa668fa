/*
 * Turns a press into one call on the ObjectRenderLayersController at the root of the pressed
 * object. The aliases at the end pair a function's data type with a member function of that
 * controller, and differ in nothing else. The handlers keep no state of their own, so a repeated
 * press simply calls the operation again.
 */
#pragma once

#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/functions/function_handler.h"
#include "game/functions_tools/functions/object_lookup.h"
#include "game/objects/layers/object_render_layers_controller.h"

namespace plonx {

/// Moves an object in the drawing order, by one operation of the layers part at its root.
template <class T, void (ObjectRenderLayersController::*Operation)()>
class LayerFunctionHandler final : public GenericFunctionHandler<T> {
    // Operation is fixed at compile time and has to be a non-const void member function without
    // parameters. In SendToBackLayerOrderFunctionHandler, for example, the call amounts to
    // layers->SendToBack(). An object without the controller is left as it is.
    void HandleFunctionInternal(InteractableObject* invoker) override {
        // The parentheses in the call are required, because a function call binds more tightly
        // than ->*.
        if (auto* layers = FirstAtRoot<ObjectRenderLayersController>(invoker)) {
            (layers->*Operation)();
        }
    }
};

using SendToFrontLayerOrderFunctionHandler =
    LayerFunctionHandler<SendToFrontLayerOrderFunctionData, &ObjectRenderLayersController::SendToFront>;
using SendToBackLayerOrderFunctionHandler =
    LayerFunctionHandler<SendToBackLayerOrderFunctionData, &ObjectRenderLayersController::SendToBack>;
using MoveOneLayerUpOrderFunctionHandler =
    LayerFunctionHandler<MoveOneLayerUpOrderFunctionData, &ObjectRenderLayersController::MoveOneLayerUp>;
using MoveOneLayerDownOrderFunctionHandler =
    LayerFunctionHandler<MoveOneLayerDownOrderFunctionData, &ObjectRenderLayersController::MoveOneLayerDown>;
using MoveToFrontLayerFunctionHandler =
    LayerFunctionHandler<MoveToFrontLayerFunctionData, &ObjectRenderLayersController::MoveToFrontLayer>;
using MoveToMiddleLayerFunctionHandler =
    LayerFunctionHandler<MoveToMiddleLayerFunctionData, &ObjectRenderLayersController::MoveToMiddleLayer>;
using MoveToBackLayerFunctionHandler =
    LayerFunctionHandler<MoveToBackLayerFunctionData, &ObjectRenderLayersController::MoveToBackLayer>;

}  // namespace plonx
