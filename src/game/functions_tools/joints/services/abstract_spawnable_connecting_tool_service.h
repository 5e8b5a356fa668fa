#pragma once

#include "game/common/signals.h"
#include "game/functions_tools/joints/services/abstract_spawnable_tool_service.h"

namespace plonx {

class ConnectingToolManagerVisualizer;
class ISelectionOutlines;
class SelectionService;

/// Draws a joint from the object on which a finger lands to the one over which it lifts, and outlines both meanwhile.
/// A location's presets do the same by two signals.
class AbstractSpawnableConnectingToolService : public AbstractSpawnableToolService {
public:
    explicit AbstractSpawnableConnectingToolService(Container& container);

    /// Gives up a joint that is half drawn.
    void Disable() final;

protected:
    /// A link that is refused leaves nothing behind.
    virtual bool CanAddLinkWithTarget(ConnectingToolPoint& /*masterPoint*/, ConnectingToolPoint& /*slavePoint*/) const {
        return true;
    }

private:
    void OnPointerDownHandler(const InputData& finger, const IntersectionsData& intersections) final;
    void OnPointerMoveHandler(const InputData& finger, const IntersectionsData& intersections) final;
    void OnPointerUpHandler(const InputData& finger, const IntersectionsData& intersections) final;
    void OnCustomCreateFirstPointHandler(const ObjectToolsSignals::CustomCreateFirstPoint& signal);
    void OnCustomCreateConnectingPointToTargetHandler(
        const ObjectToolsSignals::CustomCreateConnectingPointToTarget& signal);

    void CreateStartPoint(Node* target, Vec2 inWorldPosition);
    void CreateConnectingPointToTarget(Node* target, Vec2 inWorldPosition);

    /// Ends the drawing, and removes a start point that has not become part of a joint.
    void Reset();
    void RemoveOutline();

    /// Moves an outline to another object, or with null takes it away.
    void MoveOutline(Ref<InteractableObject>& outlined, InteractableObject* next) const;

    Ref<ConnectingToolManagerVisualizer> _managerVisualizer;
    ISelectionOutlines& _objectOutlineService;
    SelectionService& _selectionService;
    Ref<ConnectingToolPoint> _startConnectingPoint;
    Ref<InteractableObject> _cachedStartInteractableObject;
    Ref<InteractableObject> _cachedUndertouchInteractableObject;
};

}  // namespace plonx
