/*
 * Joins pieces by fixed joints when they collide with a bottom point of one near a top point of
 * the other. The piece whose bottom matches moves into place and owns the joint, which connects to
 * the body of the piece that offers the top. The joined pieces are then registered as a group,
 * which sets their draw order and is consulted when a joint breaks or a piece is resized.
 */
#include "game/content/props/lego_piece.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/injection/container.h"
#include "engine/physics/body.h"
#include "game/objects/geometry/object_scale_controller.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/objects_physics_controller.h"

namespace plonx {
namespace {

bool ApproximatelyEqual(float a, float b) {
    // The tolerance grows with the values: near 1 it is about 0.000001, so 1 and 1.01 differ. The
    // tiny floor lets 0 equal 0, which the strict comparison below would otherwise deny.
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
    return std::abs(a - b) < tolerance;
}

Body* BodyOf(const Ref<ObjectsPhysicsController>& physics) {
    return physics ? physics->Rigidbody() : nullptr;
}

std::vector<FixedJoint*> FixedJointsOf(const Node& node) {
    return node.GetComponents<FixedJoint>();
}

}  // namespace

const SavedType<LegoPieceInitializationModel> LegoPieceInitializationModelType("LegoPieceInitializationModel");
const SavedType<LegoPieceRuntimeModel> LegoPieceRuntimeModelType("LegoPieceRuntimeModel");

void LegoPieceInitializationModel::Members(Archive& saved) {
    saved("SnapDistance", SnapDistance);
    saved("Breakforce", Breakforce);
}

void LegoPiece::Construct(Container& container) {
    // The grouper is optional. Without it pieces still snap, but no group or draw order is kept.
    _grouper = container.TryResolve<ObjectGrouperService>();
    _collisionsController = GetNode().GetComponent<ObjectCollisionsController>();
    _physicsController = GetNode().GetComponent<ObjectsPhysicsController>();
    _scaleController = GetNode().GetComponent<ObjectScaleController>();
    if (_collisionsController) {
        _collisionsController->CollisionEntered.Subscribe(this, &LegoPiece::TryToSnapLegoPieces);
    }
    if (_scaleController) {
        _scaleController->AfterScaleChanged.Subscribe(this, &LegoPiece::HandleAfterScaleChanged);
    }
}

void LegoPiece::OnDestroy() {
    SavablePart::OnDestroy();
    if (_collisionsController) {
        _collisionsController->CollisionEntered.Unsubscribe(*this);
    }
    if (_scaleController) {
        _scaleController->AfterScaleChanged.Unsubscribe(*this);
    }
}

bool LegoPiece::IsSameSize(const LegoPiece& other) const {
    // The sign is dropped, so a mirrored piece with a scale of -1 still fits one with a scale of
    // 1.
    return ApproximatelyEqual(std::abs(GetNode().LocalScale().x), std::abs(other.GetNode().LocalScale().x));
}

void LegoPiece::TryToSnapLegoPieces(const Collision& collision) {
    LegoPiece* other = collision.Other ? collision.Other->GetNode().GetComponent<LegoPiece>() : nullptr;
    // The model is tested here on behalf of HandleSnap too, which reads the break force from it
    // without a test.
    if (!other || other == this || !IsSameSize(*other) || !CurrentInitializationModel()) {
        return;
    }
    const float snapDistance = CurrentInitializationModel()->SnapDistance;
    // Only this piece's bottoms are compared with the other's tops. When both pieces receive the
    // collision, the one whose bottom matches does the snapping.
    for (const Ref<Node>& bottom : _bottomPoints) {
        for (const Ref<Node>& top : other->_topPoints) {
            if (bottom && top && Distance(bottom->Position(), top->Position()) < snapDistance) {
                HandleSnap(*bottom, *top, *other);
            }
        }
    }
}

void LegoPiece::HandleSnap(Node& thisBottom, Node& otherTop, LegoPiece& otherBrick) {
    Body* body = BodyOf(_physicsController);
    Body* otherBody = BodyOf(otherBrick._physicsController);
    if (!body || !otherBody) {
        return;
    }
    // A body follows its node at once.
    GetNode().SetRotation(otherBody->Rotation());
    // Must follow the rotation, which moves the bottom point. With the piece at (0, 0), its bottom
    // at (0, -0.5) and the top at (2, 1), the piece goes to (2, 1.5) and the two points meet at
    // (2, 1).
    GetNode().SetPosition(otherTop.Position() - (thisBottom.Position() - GetNode().Position()));

    auto& joint = GetNode().AddComponent<FixedJoint>();
    // Turned off because the connected anchor is set by hand below, from the other piece's top
    // point.
    joint.SetAutoConnectedAnchor(false);
    joint.SetConnectedBody(otherBody);
    joint.SetAnchor(thisBottom.LocalPosition());
    joint.SetConnectedAnchor(otherTop.LocalPosition());
    joint.SetBreakForce(CurrentInitializationModel()->Breakforce);
    joint.SetBreakTorque(CurrentInitializationModel()->Breakforce);
    // Joined pieces touch all the time; with contact between them off, they do not keep colliding
    // and snapping again.
    joint.SetCollidesConnected(false);
    joint.OnBroken.Subscribe(this, &LegoPiece::HandleJointBroken);
    _cashedJoint = joint;

    if (_grouper) {
        // Registration comes first, so that the group fetched in the next call already includes
        // this pair.
        _grouper->RegisterObjects(*this, otherBrick);
        EnsureBottomPieceHasLowestOrder(otherBrick);
    }
}

void LegoPiece::EnsureBottomPieceHasLowestOrder(const LegoPiece& otherBrick) {
    // Stored before the early return, so HandleJointBroken has a group even when a piece lacks its
    // points.
    _cashedGroup = _grouper->GetGroupObjects(otherBrick);
    if (_topPoints.empty() || _bottomPoints.empty() || !_topPoints.front() || !_bottomPoints.front()) {
        return;
    }
    const Vec2 up = _topPoints.front()->Position() - _bottomPoints.front()->Position();
    // Picks the axis along which the piece mainly stands: an up of (0.2, 0.9) uses y.
    const bool alongY = std::abs(up.y) > std::abs(up.x);
    const auto keyOf = [up, alongY](const LegoPiece& brick) {
        const Vec2 position = brick.GetNode().Position();
        return (alongY ? position.y * up.y : position.x * up.x) > 0 ? 1 : -1;
    };

    std::vector<std::pair<int, LegoPiece*>> bricks;
    for (const Ref<BaseObjectComponent>& member : *_cashedGroup) {
        if (auto* brick = member ? member->GetNode().GetComponent<LegoPiece>() : nullptr) {
            bricks.emplace_back(keyOf(*brick), brick);
        }
    }
    // Stable, so bricks with equal keys keep the order they have in the group.
    std::ranges::stable_sort(bricks, std::greater<>(), &std::pair<int, LegoPiece*>::first);
    const int count = static_cast<int>(bricks.size());
    for (int i = 0; i < count; ++i) {
        if (auto* layers = bricks[i].second->GetNode().GetComponent<ObjectRenderLayersController>()) {
            // Orders run down from the count to 1: three bricks get 3, 2 and 1. A brick without a
            // layers controller still uses up its number.
            layers->SetOrder(count - i);
        }
    }
}

void LegoPiece::HandleAfterScaleChanged() {
    // These are the joints this piece made when it snapped onto others. They hold anchors from
    // before the resize, so they are dropped and not adjusted.
    for (FixedJoint* joint : FixedJointsOf(GetNode())) {
        joint->Destroy();
    }
    Body* body = GetNode().GetComponent<Body>();
    if (!body || !_grouper) {
        return;
    }
    // The list lives as long as this handle to it, which a loop over the call's result would drop at once.
    const std::shared_ptr<ObjectGroupList> group = _grouper->GetGroupObjects(*this);
    for (const Ref<BaseObjectComponent>& member : *group) {
        if (!member) {
            continue;
        }
        // Joints to pieces that snapped onto this one sit on those pieces' nodes, so the group is
        // searched for joints that connect to this body. Their other joints stay.
        for (FixedJoint* joint : FixedJointsOf(member->GetNode())) {
            if (joint->ConnectedBody() == body) {
                joint->Destroy();
            }
        }
    }
}

void LegoPiece::HandleJointBroken() {
    // A piece that has not fetched a group yet has nothing to check.
    if (_cashedGroup) {
        ObjectGrouperService::CheckForBrokenJoints(*_cashedGroup);
    }
}

}  // namespace plonx
