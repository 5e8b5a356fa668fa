/*
 * Shows one performed action in a list and lets the player undo it, redo it or find its object.
 * `Initialize` must run before any click, as the handlers use the action and the services it
 * stores. The look follows the action's `OnAppliedStateChanged` event, and the click handlers do
 * not redraw it themselves. `Dispose` ends that subscription.
 */
#include "game/hud/tools/undo_item.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/functions_tools/tools/object_tools_manager.h"
#include "game/hud/panels/model_view.h"
#include "game/input_ui/selection/selection_service.h"
#include "game/locations/camera/camera_follow_controller.h"
#include "game/objects/behaviours/camera_follow_target.h"

namespace plonx {

namespace {

/// In units a second.
constexpr float RestingSpeed = 0.00001f;

}  // namespace

UndoItem::UndoItem() {
    Handles("OnUndoItemButtonClicked", &UndoItem::OnUndoItemButtonClicked);
    Handles("OnFindItemButtonClicked", &UndoItem::OnFindItemButtonClicked);
}

void UndoItem::Initialize(ToolActionPtr action, ObjectToolsManager& objectToolsManager,
                          SelectionService& selectionService, ScrollView& scrollRect,
                          ICameraFollowController& cameraFollowController) {
    // The action is shared, but the services are kept as bare addresses and must outlive the
    // item's use.
    _toolActionData = std::move(action);
    _objectToolsManager = &objectToolsManager;
    _selectionService = &selectionService;
    _scrollRect = scrollRect;
    _cameraFollowController = &cameraFollowController;

    _toolActionData->OnAppliedStateChanged.Subscribe(this, &UndoItem::ShowAppliedState);
    // The event reports later changes, so the present state has to be shown once by hand.
    ShowAppliedState(_toolActionData->AppliedState());
    // The number is the count of performed actions at this moment, and it stays the same when the
    // count changes later.
    Counter->SetText(std::to_string(objectToolsManager.ActiveToolPerformedActions().size()));
}

void UndoItem::Dispose() {
    // Taking the pointer out leaves null behind, so a second call, or one before `Initialize`,
    // does nothing.
    if (const ToolActionPtr action = std::exchange(_toolActionData, nullptr)) {
        action->OnAppliedStateChanged.Unsubscribe(this);
    }
}

void UndoItem::ShowAppliedState(bool isApplied) const {
    // An undone action is drawn with its button selected and its arrow mirrored.
    UndoButton->SetSelected(!isApplied);
    SetMirrored(*Arrow, !isApplied);
}

bool UndoItem::IsScrolling() const {
    // Velocity may never settle at exactly zero, so a tiny speed counts as rest. Clicks made while
    // the list still rolls are ignored.
    return Length(_scrollRect->Velocity) >= RestingSpeed;
}

void UndoItem::OnUndoItemButtonClicked(UIElement& /*sender*/) {
    if (IsScrolling()) {
        return;
    }
    // The state is read at the click, so the same button undoes an applied action and redoes an
    // undone one.
    if (_toolActionData->AppliedState()) {
        _objectToolsManager->UndoToolAction(_toolActionData);
    } else {
        _objectToolsManager->RedoToolAction(_toolActionData);
    }
}

void UndoItem::OnFindItemButtonClicked(UIElement& /*sender*/) {
    InteractableObject* object = _toolActionData->InteractableObject.Get();
    // The action can outlast its object; with no object there is nothing to aim at or select.
    if (IsScrolling() || !object) {
        return;
    }
    _cameraFollowController->TakeAimAtTheTarget(object->FindAtRoot<CameraFollowTarget>());
    _selectionService->SetSelectedObject(*object);
}

}  // namespace plonx
