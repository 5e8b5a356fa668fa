#pragma once

#include "engine/injection/signal_bus.h"
#include "game/common/signals.h"
#include "game/functions_tools/rotation/rotation_strategies.h"
#include "game/input_ui/touch/intersection_handler.h"

namespace plonx {

class ObjectRotatePanel;
class TimeScaleService;

/// Turns the object that one finger holds by the angle that a second finger sweeps around it, whatever tool is active.
class RotationToolService final : public Object, public IRotationBackend {
public:
    RotationToolService(SignalBus& signalBus, Camera& sceneCamera, ObjectRotatePanel& rotatePanel,
                        IntersectionHandler& intersectionHandler, DragAndDropToolService& dragAndDropToolService,
                        InteractionMergeManager& mergeManager, ObjectGrouperService& objectGrouperService,
                        TimeScaleService& timeScaleService);

    bool IsBlockedByFunctions() const;

    /// Whether both fingers are down and an object is being turned.
    bool IsActive() const;

    /// From -180 to 180. Only while there is a target.
    float GetTargetRotation() const;

private:
    void OnPointerDown(const InputDataPtr& finger, const IntersectionsData& intersections);
    void OnPointerMove();
    void OnPointerUp(const InputDataPtr& finger, const IntersectionsData& intersections);
    void OnObjectDestroying(const ObjectLifecycleSignals::OnBaseControllerObjectDestroyingSignal& signal);

    void PickTarget(const IntersectionsData& intersections);
    IRotationBackendStrategy& ChooseStrategy();
    void Enable();
    void Disable(bool resetTarget);
    Task<> ReportRotation();

    Ref<ObjectRotatePanel> _rotatePanel;
    InteractionMergeManager& _mergeManager;
    TimeScaleService& _timeScaleService;
    RigidbodyRotationStrategy _rigidbodyRotationStrategy;
    TransformRotationStrategy _transformRotationStrategy;
    WeaponRotationStrategy _weaponRotationStrategy;

    /// Null between gestures.
    IRotationBackendStrategy* _currentRotationStrategy = nullptr;
    Task<> _reporting;

    InputDataPtr _firstInputData;
    InputDataPtr _secondInputData;
    Ref<InteractableObject> _cachedInteractableObject;
    Ref<ObjectsPhysicsController> _target;
    Ref<ObjectController> _cachedTargetObjectController;
};

}  // namespace plonx
