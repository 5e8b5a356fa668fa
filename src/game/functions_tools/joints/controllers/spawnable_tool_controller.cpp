/*
 * Builds a joint from its runtime model, keeps its anchors up to date and takes it down again.
 * OnInitializationEnded resolves the two saved references and calls Connect, which sets up the
 * joint through the model's strategy, subscribes to both points and lets the derived class finish.
 * Removal can start from a point, from the object's death or from the destruction of this
 * component, and each way passes through TryToDestroyPoints.
 */
#include "game/functions_tools/joints/controllers/spawnable_tool_controller.h"

#include "engine/injection/container.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/object_controller.h"

namespace plonx {

namespace {

const SavedType<SpawnableToolRuntimeModel> RuntimeType("Core.Tools.SpawnableTools.SpawnableToolRuntimeModel");

}  // namespace

void SpawnableToolRuntimeModel::RestoreReference(const ReferenceTargets& targets) {
    // Both references are restored or neither, since a joint with a single end is not built.
    if (startPoint && endPoint) {
        startPoint->RestoreReference(targets);
        endPoint->RestoreReference(targets);
    }
}

void SpawnableToolRuntimeModel::Members(Archive& saved) {
    saved("startPoint", startPoint);
    saved("endPoint", endPoint);
    saved("ConnectionStrategy", ConnectionStrategy);
    saved("startDistanceBetweenPoints", startDistanceBetweenPoints);
}

std::shared_ptr<AbstractSpawnableToolData> SpawnableToolController::DefaultInitializationModel() {
    const auto entry = dataContainer.lock();
    // Null once the catalogue entry is gone. Connect dereferences the result, so the entry has to
    // be alive when a joint is built.
    return entry ? std::static_pointer_cast<AbstractSpawnableToolData>(entry->AbstractToolData()) : nullptr;
}

// The joint is built here and not with the models: only now does every object of a save have its pose, from which
// a joint takes its angle of rest.
void SpawnableToolController::OnInitializationEnded() {
    const SpawnableToolRuntimeModel* model = RuntimeModel().get();
    // An object that has not been connected ends here, which is no error.
    if (!model || !model->ConnectionStrategy || !model->startPoint || !model->endPoint) {
        return;
    }
    ConnectingToolPoint* start = model->startPoint->Reference();
    ConnectingToolPoint* end = model->endPoint->Reference();
    if (!start || !end) {
        return;
    }
    // A standing joint keeps its anchors: a rewind shows poses between its snapshots, which would bend a rigid hitch.
    if (_startPoint != start || _endPoint != end) {
        Connect(*start, *end);
    }
}

void SpawnableToolController::Validate() {
    FillFromNode(objectController);
}

void SpawnableToolController::UpdateJointsPositions() const {
    // The joint belongs to the start point, so the order of the two points matters.
    Joint* joint = _startPoint && _endPoint ? _startPoint->TargetJoint() : nullptr;
    if (joint && RuntimeModel()->ConnectionStrategy) {
        RuntimeModel()->ConnectionStrategy->UpdateJointPoints(*joint, *_startPoint, *_endPoint);
    }
}

void SpawnableToolController::TryToDestroyThisObject() {
    TryToDestroyPoints();
    _destructionService->DestroyByController(*objectController);
}

void SpawnableToolController::SubscribeToToolPointEvents(ConnectingToolPoint& point) {
    point.OnDestroyRequested.Subscribe(this, &SpawnableToolController::TryToDestroyThisObject);
}

void SpawnableToolController::UnsubscribeToToolPointEvents(ConnectingToolPoint& point) {
    point.OnDestroyRequested.Unsubscribe(this);
}

void SpawnableToolController::Construct(Container& container) {
    container.Fill(_objectGrouperService, _destructionService);
}

void SpawnableToolController::Awake() {
    BaseObjectComponent::Awake();
    // The controller must be filled before this runs, which Validate does.
    objectController->OnDeath.Subscribe(this, &SpawnableToolController::TryToDestroyThisObject);
}

void SpawnableToolController::OnDestroy() {
    // Covers an object that is destroyed without TryToDestroyThisObject. After that call it goes
    // over the points again and skips those already gone.
    TryToDestroyPoints();
    BaseObjectComponent::OnDestroy();
}

void SpawnableToolController::Connect(ConnectingToolPoint& start, ConnectingToolPoint& end) {
    _startPoint = start;
    _endPoint = end;
    SpawnableToolRuntimeModel& model = *RuntimeModel();
    // A usable saved distance is kept, so a stretched rope does not take its present length as its
    // rest: with 2 saved and the points 3 apart it stays 2, while 0 or a non-finite value becomes
    // 3. This comes before the strategy and OnConnected, which both use it.
    if (model.startDistanceBetweenPoints <= 0 || !IsFinite(model.startDistanceBetweenPoints)) {
        model.startDistanceBetweenPoints = Distance(start.GetPointPosition(), end.GetPointPosition());
    }
    model.ConnectionStrategy->TryToSetupConnection(*DefaultInitializationModel(), start, end,
                                                   model.startDistanceBetweenPoints, *_objectGrouperService);
    SubscribeToToolPointEvents(start);
    SubscribeToToolPointEvents(end);
    // Comes last, because the derived classes read the stored points and the distance.
    OnConnected();
}

void SpawnableToolController::TryToDestroyPoints() {
    for (const Ref<ConnectingToolPoint>& point : {_startPoint, _endPoint}) {
        if (point) {
            // Unsubscribing first keeps a request raised by the point from coming back into
            // TryToDestroyThisObject while the removal is under way.
            UnsubscribeToToolPointEvents(*point);
            point->RequestDestroy();
        }
    }
}

}  // namespace plonx
