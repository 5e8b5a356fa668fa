/*
 * Turns raw finger events into events that also carry what lies under the finger. Landing decides
 * whether a finger is accepted, and its id then stays in `_inputCache` until the lift, so moves,
 * holds and the lift follow that decision. Accepted fingers go out through the `IntersectionsData`
 * events, the others through the `FilterData` ones. `Construct` has to run first, since it
 * supplies the camera and the merge manager and subscribes to the input.
 */
#include "game/input_ui/touch/intersection_handler.h"

#include "engine/injection/container.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer/raycast.h"
#include "game/common/game_object_physics_layer.h"
#include "game/common/utilities/extensions.h"
#include "game/common/utilities/one_frame_utilityes.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/input_ui/touch/input_handler.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/input_ui/touch/scenery_tags.h"
#include "game/services/debug/debug_options.h"

namespace plonx {

namespace {

/// The debug option counts the radius in tenths of a world unit.
constexpr float TouchRadiusUnit = 0.1f;
/// Below this orthographic size the radius shrinks with the square of the zoom.
constexpr float FullRadiusCameraSize = 2;

bool IsScenery(const Node& node) {
    const std::string& tag = node.Tag();
    return tag == tags::Map || tag == tags::EnvironmentLiquid || tag == tags::WaterSpring || tag == tags::Wind;
}

// Serves both the ray and the circle search. Scenery stays out of `Objects`, yet its
// `InteractableObject` and its layer still count. A repeated hit keeps its first place, so the
// order of the search survives.
void AddObject(Node& node, IntersectionsData& data) {
    if (!IsScenery(node) && !Contains(data.Objects, &node)) {
        data.Objects.emplace_back(node);
    }
    auto* interactable = node.GetComponent<InteractableObject>();
    if (interactable && !Contains(data.InteractableObjects, interactable)) {
        data.InteractableObjects.emplace_back(interactable);
    }
    data.IsContainsUI |= node.Layer() == GameObjectPhysicsLayer::UI;
}

}  // namespace

void IntersectionHandler::Construct(Container& container) {
    container.Fill(_mergeManager);
    _sceneCamera = container.Resolve<Camera>();
    auto& input = container.Resolve<InputHandler>();
    input.OnFingerDown.Subscribe(this, &IntersectionHandler::HandleOnFingerDown);
    input.OnFingerUp.Subscribe(this, &IntersectionHandler::HandleOnFingerUp);
    input.OnFingerMove.Subscribe(this, &IntersectionHandler::OnFingerMove);
    input.OnFingerHold.Subscribe(this, &IntersectionHandler::HandleOnFingerHold);
}

void IntersectionHandler::HandleOnFingerDown(const InputDataPtr& finger) {
    // The lift of an earlier finger with this id may have been lost while input was off.
    Forget(*finger);
    _inputDatas.push_back(finger);
    // The check comes before this finger's id enters `_inputCache`, so a finger never blocks
    // itself.
    if (CheckLocker()) {
        Raise(OnPointerDownFilterData, finger, Reach::Widened);
        return;
    }
    _inputCache.push_back(finger->Id);
    Raise(OnPointerDownIntersectionsData, finger, Reach::Widened);
}

void IntersectionHandler::HandleOnFingerUp(const InputDataPtr& finger) {
    // Read before `Forget` removes the id, or each lift would be reported as filtered.
    const bool wasAccepted = IsAccepted(*finger);
    Forget(*finger);
    Raise(wasAccepted ? OnPointerUpIntersectionsData : OnPointerUpFilterData, finger, Reach::Widened);
}

void IntersectionHandler::OnFingerMove(const InputDataPtr& finger) {
    // A finger that never landed here has no id in the cache, so its moves count as filtered.
    Raise(IsAccepted(*finger) ? OnPointerMoveIntersectionsData : OnPointerMoveFilterData, finger, Reach::Exact);
}

void IntersectionHandler::HandleOnFingerHold(const InputDataPtr& finger) {
    Raise(IsAccepted(*finger) ? OnPointerHoldIntersectionsData : OnPointerHoldFilterData, finger, Reach::Exact);
}

void IntersectionHandler::Forget(const InputData& finger) {
    // Matching is by id, so another `InputData` object for the same finger is removed too. An
    // unknown id changes nothing.
    std::erase(_inputCache, finger.Id);
    std::erase_if(_inputDatas, [&finger](const InputDataPtr& known) { return known->Id == finger.Id; });
}

bool IntersectionHandler::IsAccepted(const InputData& finger) const {
    return Contains(_inputCache, finger.Id);
}

bool IntersectionHandler::CheckLocker() const {
    using enum InteractionCode;
    // With no accepted finger down, a landing passes whatever the merge manager says. If finger 0
    // is accepted and finger 1 lands under `BlockMultiTouch`, finger 1 stays filtered even after
    // finger 0 lifts, until it lands anew.
    return !_inputCache.empty() &&
           (_mergeManager->HasBlock(FunctionBlockersFlags::BlockMultiTouch) ||
            _mergeManager->HasInteractionKeys({CameraZoom, ObjectRotation, Selection, CameraMovement, DragAndDrop}));
}

void IntersectionHandler::Raise(const FingerEvent& event, const InputDataPtr& finger, Reach reach) const {
    // Spares the searches when nobody listens.
    if (event.HasSubscribers()) {
        event.Fire(finger, GetIntersections(finger->TouchPosition(), reach));
    }
}

IntersectionsData IntersectionHandler::GetIntersections(Vec2 screenPoint, Reach reach) const {
    IntersectionsData data;
    std::vector<Node*> hits;
    RaycastScreen(screenPoint, hits);
    for (Node* hit : hits) {
        AddObject(*hit, data);
    }
    // Only an interactable object under the exact point prevents the wider search; plain nodes do
    // not. What the circle finds is appended behind the exact hits.
    if (reach == Reach::Widened && data.InteractableObjects.empty()) {
        AddObjectsNear(screenPoint, data);
    }
    return data;
}

void IntersectionHandler::AddObjectsNear(Vec2 screenPoint, IntersectionsData& data) const {
    const int tenths = DebugOptions::Current().TouchRadiusS;
    if (tenths <= 0) {
        return;
    }
    // With `TouchRadiusS` at 4, a camera size of 2 or more gives 4 * 0.1 = 0.4 units. At size 1
    // the zoom is 0.5, and the radius 0.4 * 0.25 = 0.1.
    const float zoom = std::min(_sceneCamera->OrthographicSize / FullRadiusCameraSize, 1.0f);
    const float radius = static_cast<float>(tenths) * TouchRadiusUnit * zoom * zoom;
    const auto found = OneFrameUtilityes::Collider2Ds();
    const int count = Physics::OverlapCircle(_sceneCamera->ScreenToWorld(screenPoint), radius, found);
    // Only the first `count` entries of the buffer are results of this query.
    for (const Ref<Collider>& collider : found.first(static_cast<std::size_t>(count))) {
        AddObject(collider->GetNode(), data);
    }
}

}  // namespace plonx
