#pragma once

#include "game/functions_tools/joints/spawnable_tool_data.h"
#include "game/functions_tools/joints/strategies/tool_connection_strategy.h"
#include "game/functions_tools/tools/object_tool_service.h"
#include "game/input_ui/touch/intersection_handler.h"

namespace plonx {

class ConnectingToolPointFactory;
class ObjectController;
class ObjectDestructionService;
class ObjectsSpawner;

/// The base of the tools that place a joint: it finds what a finger means, and makes the joint's object.
class AbstractSpawnableToolService : public AbstractObjectToolService<AbstractSpawnableToolData> {
public:
    explicit AbstractSpawnableToolService(Container& container);

    /// The first of the nodes on which a joint can be fixed, or null.
    static Node* TryToGetTargetFromIntersectionList(const std::vector<Ref<Node>>& possibleTargets);

    /// The point of the target's colliders that is nearest to the position.
    static Vec2 GetCorrectedPositionAtTargetBounds(const Node& target, Vec2 position);

protected:
    virtual ConnectionStrategyPtr ConnectionStrategy() const = 0;

    // Called only while the tool is on.
    virtual void OnPointerDownHandler(const InputData& finger, const IntersectionsData& intersections) = 0;
    virtual void OnPointerMoveHandler(const InputData& /*finger*/, const IntersectionsData& /*intersections*/) {}
    virtual void OnPointerUpHandler(const InputData& /*finger*/, const IntersectionsData& /*intersections*/) {}

    /// Where on the target the finger is.
    Vec2 PositionOn(const Node& target, const InputData& finger) const;
    ConnectingToolPoint& CreatePoint(Node* target, Vec2 position) const;

    /// The joint's object, not yet connected. Null for a record without a template.
    ObjectController* SpawnToolObject(Vec2 position) const;

    /// Builds the joint, and reports it for undo.
    void Connect(ObjectController& toolObject, ConnectingToolPoint& start, ConnectingToolPoint& end);

private:
    using Handler = void (AbstractSpawnableToolService::*)(const InputData&, const IntersectionsData&);

    void Listen(IntersectionHandler::FingerEvent& event, Handler handler);
    ToolActionPtr MakeAction(InteractableObject* toolObject) const;

    ConnectingToolPointFactory& _connectingToolPointFactory;
    ObjectsSpawner& _objectsSpawner;
    ObjectDestructionService& _destructionService;
};

/// The service on `Base` that serves records of class `T`, and joins by a strategy of class `V`.
template <class T, class V, class Base>
class SpawnableToolService : public Base {
public:
    using Base::Base;

    const std::type_info& SupportedToolType() const final { return typeid(T); }
    void Enable(const ToolDataPtr& toolData) final { Base::Enable(std::dynamic_pointer_cast<T>(toolData)); }

private:
    ConnectionStrategyPtr ConnectionStrategy() const final { return _strategy; }

    std::shared_ptr<V> _strategy = std::make_shared<V>();
};

}  // namespace plonx
