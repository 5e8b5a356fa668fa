#pragma once

#include <optional>

#include "game/functions_tools/dragging/drag_and_drop_move_strategies.h"
#include "game/functions_tools/tools/object_tool_service.h"
#include "game/input_ui/touch/intersection_handler.h"
#include "game/ragdolls/dragging/ragdoll_drag_and_drop_manager.h"

namespace plonx {

class TimeScaleService;

enum class DragAndDropMoveStrategy { None = 0, Joint = 1, Transform = 2, Rigidbody = 3 };

/// Lets one finger carry an object: by a joint while time runs, and directly while it stands still.
/// A character is carried by the bone that was touched.
class DragAndDropToolService final : public AbstractObjectToolService<DragAndDropToolData> {
public:
    DragAndDropToolService(SignalBus& signalBus, IntersectionHandler& intersectionHandler, Camera& sceneCamera,
                           TimeScaleService& timeScaleService, InteractionMergeManager& mergeManager);

    bool IsBlockedByFunctions() const;

    /// Moves things this way until `ResetForceStrategy`; what is being held stays held.
    /// Throws `std::out_of_range` for `None`.
    void ForceChangeStrategy(DragAndDropMoveStrategy moveStrategy);
    void ResetForceStrategy();

    /// Lets go of what is being held.
    void Disable() override;

private:
    void OnToolActivated() override;
    void OnPointerDown(const InputDataPtr& finger, const IntersectionsData& intersections);
    void OnPointerMove(const InputDataPtr& finger, const IntersectionsData& intersections);
    void OnPointerUp(const InputDataPtr& finger, const IntersectionsData& intersections);
    void OnTimeScaleUpdated(float timeScale);

    void StartDrag(const InputData& finger, ObjectController* controller);
    void EndDrag();
    IDragAndDropMoveStrategy& StrategyOf(DragAndDropMoveStrategy dragAndDropMoveStrategy);
    void SetCurrentStrategy(IDragAndDropMoveStrategy& strategy);
    Task<> TickAt(Wait (*moment)());

    InteractionMergeManager& _mergeManager;
    RagdollDragAndDropManager _ragdollDragAndDropManager;
    JointDragAndDropMoveStrategy _jointDragAndDropMoveStrategy;
    TransformDragAndDropMoveStrategy _transformDragAndDropMoveStrategy;
    RigidbodyDragAndDropMoveStrategy _rigidbodyDragAndDropMoveStrategy;
    IDragAndDropMoveStrategy* _currentMoveStrategy = &_jointDragAndDropMoveStrategy;
    IDragAndDropMoveStrategy* _preForcedMoveStrategy = nullptr;

    /// The finger that is dragging.
    std::optional<int> _cachedTouchId;
    Ref<ObjectController> _cashedObjectController;
};

}  // namespace plonx
