#pragma once

#include <optional>

#include "game/common/utilities/vector3_extensions.h"
#include "game/functions_tools/joints/points/connecting_tool_point.h"
#include "game/functions_tools/joints/spawnable_tool_data_container.h"
#include "game/functions_tools/joints/strategies/tool_connection_strategy.h"
#include "game/saves/models/savable_runtime_reference.h"

namespace plonx {

class ObjectDestructionService;

/// What a placed joint connects, and how.
class SpawnableToolRuntimeModel final : public Model<SpawnableToolRuntimeModel, ISavableRuntimeModel>,
                                        public ISavableRuntimeReferenceHolder {
public:
    /// The master and the slave. Empty in an object that has not been connected.
    std::optional<SavableRuntimeReference<ConnectingToolPoint>> startPoint;
    std::optional<SavableRuntimeReference<ConnectingToolPoint>> endPoint;
    ConnectionStrategyPtr ConnectionStrategy;

    /// When the link was made.
    float startDistanceBetweenPoints = 0;

    void RestoreReference(const ReferenceTargets& targets) override;
    void Members(Archive& saved) override;
};

/// Owns a placed joint: builds it between the two points of its runtime model, goes as soon as either asks to, and
/// takes both along when it goes. It always works with its authored record, whatever a save says of that.
class SpawnableToolController : public SavablePart<AbstractSpawnableToolData, SpawnableToolRuntimeModel>,
                                public IToolObject {
public:
    Ref<ObjectController> objectController;

    /// The tool's entry in the catalogue, which owns the template.
    std::weak_ptr<const AbstractSpawnableToolDataContainer> dataContainer;

    std::shared_ptr<AbstractSpawnableToolData> DefaultInitializationModel() final;
    int InitializationPriority() const final { return -5; }
    void OnInitializationEnded() final;
    void Validate() override;

    /// Null until the joint has been built, and for a point that a save has lost.
    ConnectingToolPoint* StartPoint() const { return _startPoint.Get(); }
    ConnectingToolPoint* EndPoint() const { return _endPoint.Get(); }

    /// Anchors the joint at the points as they are now.
    void UpdateJointsPositions() const;
    void TryToDestroyThisObject();

protected:
    /// The joint has been built between two new points.
    virtual void OnConnected() = 0;
    virtual void SubscribeToToolPointEvents(ConnectingToolPoint& point);
    virtual void UnsubscribeToToolPointEvents(ConnectingToolPoint& point);

private:
    void Construct(Container& container) final;
    void Awake() final;
    void OnDestroy() final;
    void Connect(ConnectingToolPoint& start, ConnectingToolPoint& end);
    void TryToDestroyPoints();

    ObjectGrouperService* _objectGrouperService = nullptr;
    ObjectDestructionService* _destructionService = nullptr;
    Ref<ConnectingToolPoint> _startPoint;
    Ref<ConnectingToolPoint> _endPoint;
};

}  // namespace plonx
