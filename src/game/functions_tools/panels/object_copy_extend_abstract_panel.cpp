/*
 * Runs the arrows round an object and the remove button in its middle. Enabling binds the buttons
 * to the object and leaves the arrows hidden; each fit of the canvas then decides which arrows
 * have room, places them and moves the cramped ones to where they can be reached. Clicks go to the
 * methods that the derived panels supply. The time of the last arrow click is shared with the
 * remove button, which ignores taps that follow too soon.
 */
#include "game/functions_tools/panels/object_copy_extend_abstract_panel.h"

#include <algorithm>
#include <vector>

#include "engine/core/time.h"
#include "engine/injection/signal_bus.h"
#include "engine/physics/colliders/collider.h"
#include "game/common/game_object_physics_layer.h"
#include "game/common/signals.h"
#include "game/common/utilities/extensions.h"
#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/functions/object_lookup.h"
#include "game/functions_tools/panels/extend_function_panel_button.h"
#include "game/functions_tools/panels/reachable_area.h"

namespace plonx {

namespace {

/// From the middle of a piece to just short of the far side of the next.
constexpr float FreeSpaceReach = 1.45f;

/// A tap this soon after an arrow's is the second of a double tap. The panel has moved onto what the arrow made by
/// then, and its remove button may lie under the finger.
constexpr double DoubleTapTime = 0.4;

}  // namespace

void ObjectCopyExtendAbstractPanel::EnablePanel(InteractableObject& interactableObject,
                                                std::shared_ptr<AbstractExpandObjectFunctionData> functionData,
                                                const CanvasFit& fit) {
    // This goes first, because it stores the object and the function data that both setups read.
    ObjectAbstractFunctionPanel::EnablePanel(interactableObject, std::move(functionData), fit);
    SetUpArrows();
    SetUpRemoveButton();
    SignalBus->Fire(ObjectMenuSignals::GetInteractableObjectSignal{interactableObject});
}

void ObjectCopyExtendAbstractPanel::RemoveObject() {
    SignalBus->Fire(ObjectsFunctionsSignals::CustomDestroyFunctionHandleRequestSignal{
        {CashedDestroyFunctionData, CashedInteractiveObject}});
    // The request goes out before this call, so the derived panel chooses what to show next with
    // the removal already asked for.
    OnRemoveObject();
}

// The panel moves on to pieces and copies, whose end the executor does not hear of.
void ObjectCopyExtendAbstractPanel::Update() {
    if (!CashedInteractiveObject) {
        DisablePanel();
    }
}

void ObjectCopyExtendAbstractPanel::OnCanvasFitted() {
    std::vector<const ExtendFunctionPanelButton*> shown;
    RemoveButton->Place();
    if (RemoveButton->GetNode().IsActiveSelf()) {
        shown.push_back(RemoveButton.Get());
    }
    for (const auto& [direction, arrow] : _directionExtendButtonsDict) {
        // Arrows made for earlier objects are kept, so a direction must also be among those that
        // the present data supports.
        const bool isShown = Contains(CashedFunctionData->SupportedDirections, direction) && IsFree(direction);
        arrow->ChangeEnabledState(isShown);
        arrow->Place();
        if (isShown) {
            shown.push_back(arrow.Get());
        }
    }
    // The buttons that have room stay, and the others find room round them.
    ReachableArea area(*InteractableObjectCanvas->RootCanvas);
    // Here the area knows of no buttons yet, so each is judged by its own place alone. Those that
    // are clear come to the front of the list, and `cramped` is the rest.
    const auto cramped = std::ranges::partition(
        shown, [&area](const ExtendFunctionPanelButton* button) { return area.IsClear(button->FaceBounds()); });
    // All the buttons that stay are marked before any other moves, or a moved one could land on a
    // button that comes later in the list.
    for (const ExtendFunctionPanelButton* button : std::ranges::subrange(shown.begin(), cramped.begin())) {
        area.Occupy(button->FaceBounds());
    }
    for (const ExtendFunctionPanelButton* button : cramped) {
        // Each one marks its new place too, so the order of the list decides who chooses first.
        button->KeepReachable(area);
    }
}

void ObjectCopyExtendAbstractPanel::SetUpArrows() {
    for (const EnumDirection direction : CashedFunctionData->SupportedDirections) {
        // An arrow is made once for a direction and used again for later objects. `None` gets no
        // arrow, as it stands for the middle, where the remove button is.
        if (direction != EnumDirection::None && !_directionExtendButtonsDict.contains(direction)) {
            _directionExtendButtonsDict[direction] =
                Instantiate(DirectionButtonPrefab, GetNode()).RequireComponent<ExtendFunctionPanelButton>();
        }
    }
    // This also binds the kept arrows that the present data does not support, so none still refers
    // to an earlier object's pose.
    for (const auto& [direction, arrow] : _directionExtendButtonsDict) {
        arrow->Setup(*InteractableObjectCanvas, PoseNodeOf(*CashedInteractiveObject), direction, [this, direction] {
            if (CashedInteractiveObject) {
                // Noted before the event, which may move the panel and set up the remove button
                // anew. The time outlasts that setup.
                _steppedAt = Time::UnscaledNow();
                ExtendButtonOnClickEvent(direction);
            }
        });
        // Hidden until the next fit has checked for room in its direction.
        arrow->ChangeEnabledState(false);
    }
}

void ObjectCopyExtendAbstractPanel::SetUpRemoveButton() {
    CashedDestroyFunctionData = CashedInteractiveObject->TryToGetFunctionData<DestroyFunctionData>();
    RemoveButton->Setup(*InteractableObjectCanvas, CashedInteractiveObject->GetNode(), EnumDirection::None, [this] {
        // After an arrow's click at 10.0 seconds, a tap here at 10.3 does nothing and one at 10.5
        // removes the object.
        if (Time::UnscaledNow() - _steppedAt >= DoubleTapTime) {
            RemoveObject();
        }
    });
    // An object without data for the destroy function gets no remove button.
    RemoveButton->ChangeEnabledState(CashedDestroyFunctionData != nullptr);
}

bool ObjectCopyExtendAbstractPanel::IsFree(EnumDirection direction) {
    const Node& pose = PoseNodeOf(*CashedInteractiveObject);
    // With a step of 2 to the right and a spawn offset of 1, the line is 2.9 long. The next piece
    // would reach from 1 to 3, so the line crosses nearly all of it and stops short of a neighbor
    // that begins at 3.
    const Vec2 reach = ToWorldDirection(pose, CastToVector2(direction) * StepSize()) * CashedFunctionData->SpawnOffset *
                       FreeSpaceReach;
    // Wind and liquids are triggers, and leave room.
    const int count = Physics::Linecast(pose.Position(), pose.Position() + reach, _nonAllocRaycastHitArray,
                                        QueryFilter::Solid(GameObjectPhysicsLayer::ExtendCheckLayer()));
    // The line starts inside the object and may hit its own colliders, which do not count. One
    // foreign hit is enough to block the direction, and no hits at all leave it free.
    return std::all_of(_nonAllocRaycastHitArray.begin(), _nonAllocRaycastHitArray.begin() + count,
                       [this](const CastHit& hit) { return IsOwn(hit.Collider->GetNode()); });
}

bool ObjectCopyExtendAbstractPanel::IsOwn(const Node& collider) const {
    // Derived panels can narrow this where something below the node should still block an arrow.
    return collider.IsAtOrBelow(CashedInteractiveObject->GetNode());
}

}  // namespace plonx
