/*
 * A finger that lands on empty ground starts a coroutine, which waits out the delay, checks that
 * the finger has stayed near its landing point, and then redraws a rectangle and selects its
 * contents again each frame until the lift. The pointer handlers steer that coroutine through the
 * set of finger ids and the cancellation source: a lift cancels a wait that is still running, and
 * the erased id ends the drawing loop. The selection service gets the contents live, but is told
 * to announce them only once, after the loop.
 */
#include "game/input_ui/selection/selection_input.h"

#include "engine/injection/container.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/common/utilities/one_frame_utilityes.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/input_ui/selection/selection_service.h"
#include "game/input_ui/touch/interaction_merge_manager.h"

namespace plonx {

bool SelectionInput::HasBlockInteractions() const {
    using enum InteractionCode;
    return _interactionMerge->HasInteractionKeys({CameraZoom, ObjectRotation, DragAndDrop, WeaponWorkflow});
}

void SelectionInput::Construct(Container& container) {
    container.Fill(_intersectionHandler, _interactionMerge, _selectionService);
    _camera = container.Resolve<Camera>();
}

void SelectionInput::Start() {
    _intersectionHandler->OnPointerDownIntersectionsData.Subscribe(this, &SelectionInput::OnPointerDown);
    _intersectionHandler->OnPointerMoveIntersectionsData.Subscribe(this, &SelectionInput::FingerMove);
    _intersectionHandler->OnPointerUpIntersectionsData.Subscribe(this, &SelectionInput::FingerUp);
}

void SelectionInput::OnPointerDown(const InputDataPtr& finger, const IntersectionsData& data) {
    const bool isOnSomething = !data.InteractableObjects.empty() || !data.Objects.empty();
    if (!_inputData.empty() || isOnSomething || HasBlockInteractions() ||
        _interactionMerge->HasBlock(FunctionBlockersFlags::BlockMultiSelect)) {
        return;
    }
    _inputData.insert(finger->Id);
    RunBox(finger, _pendingBox.Token());
}

void SelectionInput::FingerMove(const InputDataPtr& finger, const IntersectionsData&) {
    _inputData.insert(finger->Id);
}

void SelectionInput::FingerUp(const InputDataPtr& finger, const IntersectionsData&) {
    // Any recorded finger cancels the wait when it lifts, not just the one that began it. A finger
    // that was refused at its landing and never moved is not in the set, so its lift changes
    // nothing.
    if (_inputData.erase(finger->Id) > 0) {
        _pendingBox.Cancel();
    }
}

Task<> SelectionInput::RunBox(InputDataPtr finger, CancellationToken token) {
    // The start must be a copy, because the finger's record is changed in place as it moves.
    const Vec2 start = finger->TouchPosition();
    co_await RealSeconds(SelectionDelay).Unless(token);
    const Vec2 screen = Screen::Size();
    // Another gesture may have begun during the wait, so the blocks are checked again. Both sides
    // of the distance test are in square pixels: on a 1000 by 2000 screen the limit is 20,000, a
    // drift of about 141 pixels.
    if (HasBlockInteractions() || LengthSquared(finger->TouchPosition() - start) > ScreenFactor * screen.x * screen.y) {
        co_return;
    }

    _interactionMerge->AddAction(InteractionCode::Selection);
    SelectionBox->SetSize({});
    SelectionBox->GetNode().SetActive(true);
    // The id is tested before the wait, so a lift during the wait still gets one last pass, at the
    // position where the finger left the screen.
    while (_inputData.contains(finger->Id)) {
        co_await AfterLateUpdate();
        ShowBox(start, finger->TouchPosition());
        SelectWithin(start, finger->TouchPosition());
    }
    // A listener that fails must not leave the screen locked by the box.
    Errors::Guard("a box selection", [this] { _selectionService->EndMultipleSelection(); });
    _interactionMerge->EndAction(InteractionCode::Selection);
    SelectionBox->GetNode().SetActive(false);
}

void SelectionInput::ShowBox(Vec2 start, Vec2 end) const {
    Node& box = SelectionBox->GetNode();
    box.SetPosition(Mix(start, end, 0.5f));
    // Dividing by the scale factor turns pixels into canvas units: 300 pixels at a factor of 1.5
    // are 200 units. The absolute value lets the finger drag in any direction.
    SelectionBox->SetSize(glm::abs(end - start) / Canvas::RootOf(box)->ScaleFactor());
}

void SelectionInput::SelectWithin(Vec2 start, Vec2 end) {
    const Vec2 corner = _camera->ScreenToWorld(start);
    const Vec2 oppositeCorner = _camera->ScreenToWorld(end);
    _overlaps.resize(std::max(_overlaps.size(), OneFrameUtilityes::Capacity));
    int count = 0;
    // A crowd has more colliders than any fixed buffer holds.
    while ((count = Physics::OverlapArea(corner, oppositeCorner, _overlaps)) == std::ssize(_overlaps)) {
        _overlaps.resize(_overlaps.size() * 2);
    }

    std::vector<Ref<InteractableObject>> parts;
    for (const Ref<Collider>& collider : std::span(_overlaps.data(), static_cast<std::size_t>(count))) {
        if (auto* part = collider->GetNode().GetComponent<InteractableObject>()) {
            parts.emplace_back(part);
        }
    }
    _selectionService->SetSelection(parts);
}

}  // namespace plonx
