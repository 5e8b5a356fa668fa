/*
 * Joins the angle label, the stick and a rotation backend while an object is being turned. The
 * stick's events go to the rotate handler, and the backend's events come back as the text of the
 * label. Only the backend's subscription changes with each showing; the stick's is made once in
 * Construct.
 */
#include "game/functions_tools/panels/object_rotate_panel.h"

#include "engine/injection/container.h"
#include "engine/ui/ui_rect.h"
#include "game/functions_tools/functions/object_lookup.h"
#include "game/functions_tools/handlers/rotate_function_handler.h"
#include "game/functions_tools/panels/object_rotate_angle.h"
#include "game/functions_tools/panels/object_rotate_stick.h"
#include "game/functions_tools/panels/reachable_area.h"

namespace plonx {

void ObjectRotatePanel::Construct(Container& container) {
    ObjectAbstractFunctionPanel::Construct(container);
    container.Fill(_rotateFunctionHandler);
    ObjectRotateStick->OnStickRotated.Subscribe(this, &ObjectRotatePanel::OnStickRotated);
}

void ObjectRotatePanel::EnablePanel(float startRotation, bool showStick,
                                    std::shared_ptr<RotateFunctionData> rotateFunctionData, InteractableObject& invoker,
                                    IRotationBackend& rotationBackend) {
    ObjectAbstractFunctionPanel::EnablePanel(invoker, std::move(rotateFunctionData), {.RootTarget = true});
    ObjectRotateStick->GetNode().SetActive(showStick);
    // The label shows this angle until the backend first reports another.
    ObjectRotateAngle->UpdateRotationAngleText(startRotation);
    ObjectRotateAngle->Enable(PoseNodeOf(invoker.Keeper()->GetRoot()));
    // The order matters: the label is placed by now, so its bounds can be taken as occupied, and
    // the stick has its resting length back before the knob's bounds are tested.
    if (showStick) {
        ObjectRotateStick->ResetPosition();
        ReachableArea area(*InteractableObjectCanvas->RootCanvas);
        area.Occupy(UiRect::Of(ObjectRotateAngle->GetNode()).ScreenBounds());
        ObjectRotateStick->TurnToReach(area);
    }
    // The panel may be enabled again without having been disabled, so the previous backend is left
    // before the new one is stored.
    LeaveBackend();
    _cachedRotationBackend = rotationBackend;
    rotationBackend.OnTargetRotationChanged.Subscribe(this, &ObjectRotatePanel::OnTargetRotationChanged);
}

void ObjectRotatePanel::DisablePanel() {
    ObjectRotateAngle->Disable();
    LeaveBackend();
    ObjectAbstractFunctionPanel::DisablePanel();
}

void ObjectRotatePanel::OnCanvasFitted() {
    ObjectRotateAngle->Place();
}

void ObjectRotatePanel::OnStickRotated(Vec2 stickPos, Vec2 pointerValue) const {
    _rotateFunctionHandler->Rotate(stickPos, pointerValue);
}

void ObjectRotatePanel::OnTargetRotationChanged(float rotation) const {
    ObjectRotateAngle->UpdateRotationAngleText(rotation);
}

void ObjectRotatePanel::LeaveBackend() {
    // The field is emptied as it is read, so a second call, or one before any backend was set,
    // does nothing.
    if (IRotationBackend* backend = std::exchange(_cachedRotationBackend, nullptr).Get()) {
        backend->OnTargetRotationChanged.Unsubscribe(this);
    }
}

}  // namespace plonx
