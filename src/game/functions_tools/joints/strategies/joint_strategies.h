#pragma once

#include "game/functions_tools/joints/strategies/tool_connection_strategy.h"

namespace plonx {

/// The base of the kinds that build a joint of the simulation. Unless told otherwise it anchors each end at its point.
class AbstractJointConnectionStrategy : public ISpawnableToolConnectionStrategy {
public:
    void TryToSetupConnection(const AbstractSpawnableToolData& spawnableToolData, ConnectingToolPoint& masterPoint,
                              ConnectingToolPoint& slavePoint, float distanceBetweenPoints,
                              ObjectGrouperService& grouperService) const override;
    void UpdateJointPoints(Joint& joint, const ConnectingToolPoint& masterPoint,
                           const ConnectingToolPoint& slavePoint) const override;

protected:
    /// Adds the joint with the settings of its kind.
    virtual Joint& AddJoint(Node& master, float distanceBetweenPoints) const = 0;

    /// Whether the two objects are registered as a group.
    virtual bool Groups() const { return false; }
};

/// Lets the points come closer, but never farther apart.
class RopeToolConnectionStrategy : public AbstractJointConnectionStrategy {
    Joint& AddJoint(Node& master, float distanceBetweenPoints) const final;
};

/// Pulls and pushes the points back to their distance.
class SpringToolConnectionStrategy final : public AbstractJointConnectionStrategy {
    Joint& AddJoint(Node& master, float distanceBetweenPoints) const override;
};

/// Holds the two bodies as they lie to each other.
class RigidHitchToolConnectionStrategy final : public AbstractJointConnectionStrategy {
public:
    void UpdateJointPoints(Joint& joint, const ConnectingToolPoint& masterPoint,
                           const ConnectingToolPoint& slavePoint) const override;

private:
    Joint& AddJoint(Node& master, float distanceBetweenPoints) const override;
    bool Groups() const override { return true; }
};

/// A bar that keeps the distance, and about whose ends the bodies turn.
class HingeHitchToolConnectionStrategy final : public AbstractJointConnectionStrategy {
    Joint& AddJoint(Node& master, float distanceBetweenPoints) const override;
    bool Groups() const override { return true; }
};

/// Pins the master point to where the slave's node is, which is the nail itself.
class NailToolConnectionStrategy final : public AbstractJointConnectionStrategy {
public:
    void UpdateJointPoints(Joint& joint, const ConnectingToolPoint& masterPoint,
                           const ConnectingToolPoint& slavePoint) const override;

private:
    Joint& AddJoint(Node& master, float distanceBetweenPoints) const override;
};

/// Lets two bodies turn about a shared point.
class HingeJointToolConnectionStrategy final : public AbstractJointConnectionStrategy {
    Joint& AddJoint(Node& master, float distanceBetweenPoints) const override;
};

/// Welds two bodies at a shared point.
class StapleToolConnectionStrategy final : public AbstractJointConnectionStrategy {
    Joint& AddJoint(Node& master, float distanceBetweenPoints) const override;
};

}  // namespace plonx
