#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/physics/joints/fixed_joint.h"
#include "game/functions_tools/joints/object_grouper_service.h"
#include "game/objects/components/savable_part.h"
#include "game/objects/layers/object_render_layers_controller.h"

namespace plonx {

class ObjectCollisionsController;
class ObjectScaleController;
class ObjectsPhysicsController;

class LegoPieceInitializationModel final : public Model<LegoPieceInitializationModel, ISavableInitializationModel> {
public:
    /// A bottom point snaps to a top point nearer than this, across the view.
    float SnapDistance = 0.1f;
    /// Of each snap, in force and in torque.
    float Breakforce = 500000;

    void Members(Archive& saved) override;
};

class LegoPieceRuntimeModel final : public Model<LegoPieceRuntimeModel, ISavableRuntimeModel> {};

/// A toy brick that snaps onto another of its size: when one of its bottom points comes near one of the other's top
/// points, it takes the other's angle, moves so that the two meet and holds there by a fixed joint. Snapped bricks are
/// one group, drawn in a fixed sequence. A resize parts it from every brick. Joints are not saved: bricks that touch
/// after a load snap anew.
class LegoPiece final : public SavablePart<LegoPieceInitializationModel, LegoPieceRuntimeModel>,
                        public ICustomLayeredObject {
public:
    /// Children of the brick. The first of each also gives the brick's up direction.
    std::vector<Ref<Node>> _topPoints;
    std::vector<Ref<Node>> _bottomPoints;

    /// The last joint that it made, and the group that it joined then.
    const Ref<FixedJoint>& CashedJoint() const { return _cashedJoint; }

    void TryToSnapLegoPieces(const Collision& collision);

private:
    void Construct(Container& container) override;
    void OnDestroy() override;

    bool IsSameSize(const LegoPiece& other) const;
    void HandleSnap(Node& thisBottom, Node& otherTop, LegoPiece& otherBrick);
    void EnsureBottomPieceHasLowestOrder(const LegoPiece& otherBrick);
    void HandleAfterScaleChanged();
    void HandleJointBroken();

    ObjectGrouperService* _grouper = nullptr;
    Ref<ObjectCollisionsController> _collisionsController;
    Ref<ObjectsPhysicsController> _physicsController;
    Ref<ObjectScaleController> _scaleController;
    Ref<FixedJoint> _cashedJoint;
    std::shared_ptr<ObjectGroupList> _cashedGroup;
};

}  // namespace plonx
