#include "engine/physics/simulation/physics_world.h"

#include "engine/core/cpu_time.h"
#include "engine/core/errors.h"
#include "engine/core/frame.h"
#include "engine/core/time.h"
#include "engine/physics/effectors/effector.h"
#include "engine/physics/simulation/sweep.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

const Vec2 DefaultGravity{0, -9.81f};
/// Box2D divides by the step. Time that creeps more slowly than this moves nothing.
constexpr float MinStep = 1e-7f;

b2Body& CreateGround(b2World& world) {
    const b2BodyDef definition;
    return *world.CreateBody(&definition);
}

int BodyIdOf(const Collider* collider) {
    return collider->Link().Carrier()->Owner().InstanceId();
}

}  // namespace

PhysicsWorld::PhysicsWorld() : Box(ToBox(DefaultGravity)), Ground(CreateGround(Box)) {
    Box.SetContactListener(&Contacts);
    Box.SetContactFilter(&Filter);
    // It would be most of the cost of a heap; `Sweep` does its job for the few bodies that need it.
    Box.SetContinuousPhysics(false);
    // It must join the frame first, so that components start before they hear of contacts.
    Lifecycle::Get();
    Frame::On(Phase::Solve).Subscribe(this, &PhysicsWorld::Step);
    Frame::On(Phase::Contacts).Subscribe(this, &PhysicsWorld::Announce);
    Frame::On(Phase::Interpolate).Subscribe(this, &PhysicsWorld::Interpolate);
}

void PhysicsWorld::Sync() {
    StaleBodies.Drain([](BodyLink& body) { body.Sync(); });
    StaleColliders.Drain([](ColliderLink& collider) { collider.Sync(); });
    StaleMasses.Drain([](BodyLink& body) { body.SyncMass(); });
    StaleJoints.Drain([](JointLink& joint) { joint.Sync(); });
    // A joint that has let go leaves colliders to be filtered again.
    StaleColliders.Drain([](ColliderLink& collider) { collider.Sync(); });
}

bool PhysicsWorld::HasSleepers() const {
    if (!_areSleepersKnown) {
        _firstSleeper = Box.GetBodyList();
        _areSleepersKnown = true;
    }
    // Those woken since, by a search or otherwise, are passed over, so that once all are awake no search is made.
    while (_firstSleeper && (_firstSleeper->GetType() == b2_staticBody || _firstSleeper->IsAwake())) {
        _firstSleeper = _firstSleeper->GetNext();
    }
    return _firstSleeper != nullptr;
}

void PhysicsWorld::DestroyBody(b2Body* body) {
    if (body == _firstSleeper) {
        _firstSleeper = body->GetNext();
    }
    Box.DestroyBody(body);
}

void PhysicsWorld::WakeAround(const ColliderLink& collider) {
    // A rewind or a drag moves every body of what it holds in each frame, and then there is mostly nothing to wake.
    if (collider.IsTrigger() || !collider.IsPresent() || !HasSleepers()) {
        return;
    }
    for (const Piece& piece : collider.Pieces()) {
        ForEachFixture(piece.Shape.Placed(collider.Frame()).Bounds(), [&](b2Fixture& fixture) {
            if (!fixture.GetBody()->IsAwake() && Filter.Allows(collider, ColliderOf(fixture))) {
                fixture.GetBody()->SetAwake(true);
            }
        });
    }
}

void PhysicsWorld::Step() {
    const float step = Clamp(Time::Delta(), MinStep, Time::MaxFrameTime);
    Sync();
    ++_steps;
    ApplyEffectors(step);
    _startVelocities.clear();
    ForEachBody(&BodyLink::PrefetchForBeginStep,
                [&](BodyLink& body) { _startVelocities.push_back(body.BeginStep(step)); });
    Solve(step);
    // Nothing joins or leaves the rosters during the solve, so the bodies come in the same order.
    std::size_t next = 0;
    _swept.clear();
    ForEachBody(&BodyLink::PrefetchForEndStep, [&](BodyLink& body) {
        body.EndStep(step, _startVelocities[next++]);
        if (NeedsSweep(body)) {
            _swept.push_back(&body);
        }
    });
    // Only the solve and the end of a step put bodies to sleep.
    _areSleepersKnown = false;
    // Each body in the order of the passes, once all have ended the step.
    for (BodyLink* body : _swept) {
        Sweep(*body, *this);
    }
    for (const JointLink* joint : BreakableJoints) {
        if (joint->IsOverloaded(step)) {
            _broken.push_back(&joint->Owner());
        }
    }
    WritePoses();
    // The bodies that were carried along must be in place before the triggers look.
    Sync();
    for (ColliderLink* trigger : Triggers) {
        FindTriggerOverlaps(*trigger);
    }
}

void PhysicsWorld::ApplyEffectors(float step) {
    for (const Effector* effector : Effectors) {
        _affected.clear();
        Contacts.AppendOverlapping(effector->GetNode(), _affected);
        std::ranges::sort(_affected, {}, [](const Collider* collider) {
            return std::pair(BodyIdOf(collider), collider->InstanceId());
        });
        // A collider may be in several of the node's triggers.
        _affected.erase(std::unique(_affected.begin(), _affected.end()), _affected.end());

        for (auto first = _affected.begin(); first != _affected.end();) {
            BodyLink& body = *(*first)->Link().Carrier();
            const auto last = std::find_if(first, _affected.end(),
                                           [&](const Collider* next) { return next->Link().Carrier() != &body; });
            if (body.Pushable()) {
                effector->Affect(body.Owner(), {first, last}, step);
            }
            first = last;
        }
    }
}

// A fixture leads to its piece and its body, and the piece to its collider, so each is fetched a lead after the other.
// Of a piece on a layer that the search passes over, only the fixture and the piece are read; for a search of some
// layers, the body is fetched along with the collider, once the piece has said that it is wanted.
void PhysicsWorld::PrefetchFound(std::size_t index, std::size_t first, LayerMask layers) const {
    constexpr std::size_t BodyPoseBytes = 64;
    const std::size_t end = _found.size();
    if (index == first) {
        for (std::size_t i = first; i < std::min(end, first + 3 * PrefetchLead + 1); ++i) {
            Prefetch(_found[i], sizeof(b2Fixture));
        }
    } else if (index + 3 * PrefetchLead < end) {
        Prefetch(_found[index + 3 * PrefetchLead], sizeof(b2Fixture));
    }
    const bool isSome = layers != AllLayers;
    if (index + 2 * PrefetchLead < end) {
        b2Fixture& fixture = *_found[index + 2 * PrefetchLead];
        Prefetch(&PieceOf(fixture), sizeof(Piece));
        if (!isSome) {
            Prefetch(fixture.GetBody(), BodyPoseBytes);
        }
    }
    if (index + PrefetchLead < end) {
        b2Fixture& fixture = *_found[index + PrefetchLead];
        const Piece& piece = PieceOf(fixture);
        if ((layers & MaskOf(piece.Layer)) != 0) {
            Prefetch(piece.Owner, sizeof(ColliderLink));
            if (isSome) {
                Prefetch(fixture.GetBody(), BodyPoseBytes);
            }
        }
    }
}

void PhysicsWorld::Solve(float step) {
    const double start = ThreadCpuSeconds();
    Box.Step(step, Solver.VelocityIterations, Solver.PositionIterations);
    Moved.Forget();
    _solverSeconds += ThreadCpuSeconds() - start;
}

void PhysicsWorld::WritePoses() {
    _isWritingPoses = true;
    // Most bodies hang below another, whose writing has written theirs already.
    ForEachBody(PrefetchLead, &BodyLink::PrefetchNodeForPose, [this](BodyLink& body) {
        if (!body.IsPoseWritten()) {
            WritePosesFrom(body);
        }
    });
    _isWritingPoses = false;
}

// What lies below a body is finished along with it, while its nodes are still in the processor's cache.
void PhysicsWorld::WritePosesFrom(BodyLink& top) {
    _displaced.clear();
    _displaced.push_back(&top);
    // Writing a body lists those below it, whose links marking them has just read. Their nodes are asked for all
    // together as soon as they are listed.
    std::size_t fetched = 1;
    for (std::size_t i = 0; i < _displaced.size(); ++i) {
        _displaced[i]->WritePose();
        for (; fetched < _displaced.size(); ++fetched) {
            _displaced[fetched]->PrefetchNodeForPose();
        }
    }
    // Most of them are on nodes that the bodies have just read, which costs a test.
    for (const ColliderLink* collider : UnreadColliders) {
        collider->Owner().GetNode().LocalToWorld();
    }
    UnreadColliders.clear();
}

void PhysicsWorld::FindTriggerOverlaps(ColliderLink& trigger) {
    if (!trigger.IsPresent()) {
        return;
    }
    for (const Piece& piece : trigger.Pieces()) {
        const Convex shape = piece.Shape.Placed(trigger.Frame());
        ForEachFixture(shape.Bounds(), [&](b2Fixture& fixture) {
            ColliderLink& other = ColliderOf(fixture);
            // The same carrier is one body, or none on both sides.
            if (other.Carrier() != trigger.Carrier() && Filter.Allows(trigger, other)) {
                Contacts.NoteOverlap(trigger, other, [&] { return Overlap(shape, WorldShapeOf(fixture)); });
            }
        });
    }
}

void PhysicsWorld::Announce() {
    for (Joint* joint : _broken) {
        joint->SetEnabled(false);
        joint->Destroy();
        Errors::Guard("a joint's break", [joint] { joint->OnBroken.Fire(); });
    }
    _broken.clear();
    Contacts.Announce();
}

void PhysicsWorld::Interpolate() {
    Sync();
    // While time stands still, things are picked and placed where they are seen.
    const float fraction = Time::Scale() == 0 ? 1 : Time::StepFraction();
    // The loop is short, and one lead is less than the time that a fetch takes. Drawing reads nothing of a link
    // beyond its first line. As `ForEachBody`, but a body drawn between steps tells nobody, and so no roster changes
    // while it is walked: each list is read once, rather than again after every body that may have changed it.
    constexpr std::size_t lead = 2 * PrefetchLead;
    for (const BodyRoster& bodies : _bodiesByDepth) {
        const std::span<BodyLink* const> links = bodies.Items();
        for (std::size_t i = 0; i < links.size(); ++i) {
            if (i + 2 * lead < links.size()) {
                Prefetch(links[i + 2 * lead]);
            }
            if (i + lead < links.size()) {
                links[i + lead]->PrefetchNode();
            }
            links[i]->Interpolate(fraction);
        }
    }
}

}  // namespace engine
