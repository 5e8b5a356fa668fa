#pragma once

#include <span>
#include <vector>

#include <box2d/b2_world.h>

#include "engine/core/per_run.h"
#include "engine/core/prefetch.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation/body_link.h"
#include "engine/physics/simulation/collider_link.h"
#include "engine/physics/simulation/collision_filter.h"
#include "engine/physics/simulation/contact_book.h"
#include "engine/physics/simulation/joint_link.h"
#include "engine/physics/simulation/moved_proxies.h"

namespace engine {

class Effector;

/// The Box2D world of this run, and everything that is attached to it. It joins the frame when it is first used.
class PhysicsWorld final : public Object {
public:
    using BodyRoster = Roster<BodyLink, &BodyLink::DepthPlace>;

    ContactBook Contacts;
    CollisionFilter Filter;
    SolverSettings Solver;
    b2World Box;
    /// Destroys the fixtures of `Box`.
    MovedProxies Moved{Box};
    /// A static body at the origin, without fixtures, for joints to the world.
    b2Body& Ground;

    Roster<ColliderLink, &ColliderLink::TriggerPlace> Triggers;
    Roster<JointLink, &JointLink::BreakablePlace> BreakableJoints;
    /// The joints that lack a body, and look again whenever one is attached.
    Roster<JointLink, &JointLink::WaitingPlace> WaitingJoints;
    std::vector<const Effector*> Effectors;

    /// What `Sync` has to do.
    Roster<BodyLink, &BodyLink::StalePlace> StaleBodies;
    Roster<ColliderLink, &ColliderLink::StalePlace> StaleColliders;
    Roster<BodyLink, &BodyLink::MassPlace> StaleMasses;
    Roster<JointLink, &JointLink::StalePlace> StaleJoints;
    /// The colliders whose nodes the step has moved, each once, since a node reports no further change until its pose
    /// has been read. Writing the poses below a body reads them all, and empties the list.
    std::vector<ColliderLink*> UnreadColliders;

    /// Buffers for the shapes of two colliders, so that comparing them allocates nothing.
    struct {
        std::vector<Piece> First;
        std::vector<Piece> Second;
    } Scratch;

    PhysicsWorld();

    static PhysicsWorld& Get() { return PerRun<PhysicsWorld>(); }

    /// The bodies whose nodes have this many ancestors.
    BodyRoster& BodiesAt(std::size_t depth) {
        if (depth >= _bodiesByDepth.size()) [[unlikely]] {
            _bodiesByDepth.resize(depth + 1);
        }
        return _bodiesByDepth[depth];
    }

    /// Applies all that has changed in the components and their nodes. It costs nothing when nothing has.
    void Sync();
    /// Whether nodes are moving because their bodies did, and not the other way round.
    bool IsWritingPoses() const { return _isWritingPoses; }
    /// The pose that is being written has moved this body's node.
    void NoteDisplaced(BodyLink& body) { _displaced.push_back(&body); }

    /// The processor time spent inside Box2D's step so far.
    double SolverSeconds() const { return _solverSeconds; }
    /// Counts the steps begun, in which Box2D may turn any body. Between steps, only a sync moves the bodies.
    std::uint64_t Steps() const { return _steps; }

    /// Wakes the bodies that a solid collider could be pushing or bearing.
    void WakeAround(const ColliderLink& collider);
    /// Takes a body and its fixtures out of `Box`.
    void DestroyBody(b2Body* body);

    /// Calls `visit(b2Fixture&)` for every fixture that may reach into the area. A visit may search again.
    template <class Visit>
    void ForEachFixture(const Rect& area, Visit visit) const {
        ForEachFixture(area, AllLayers, visit);
    }

    /// As above, for the fixtures on these layers alone. The others are passed over unread beyond their pieces.
    template <class Visit>
    void ForEachFixture(const Rect& area, LayerMask layers, Visit visit) const {
        struct Collector final : b2QueryCallback {
            explicit Collector(std::vector<b2Fixture*>& found) : Found(found) {}
            bool ReportFixture(b2Fixture* fixture) override {
                Found.push_back(fixture);
                return true;
            }
            std::vector<b2Fixture*>& Found;
        } collector(_found);
        // Those found are listed first, so that each fixture, its piece, its body and its collider can be fetched
        // ahead of its visit.
        const std::size_t first = _found.size();
        // Even a visit that throws leaves the list as it was before this search.
        struct Truncation {
            std::vector<b2Fixture*>& Found;
            std::size_t Size;
            ~Truncation() { Found.resize(Size); }
        } truncation{_found, first};
        Box.QueryAABB(&collector, {ToBox(area.Min), ToBox(area.Max)});
        for (std::size_t i = first; i < _found.size(); ++i) {
            PrefetchFound(i, first, layers);
            if ((layers & MaskOf(PieceOf(*_found[i]).Layer)) != 0) {
                visit(*_found[i]);
            }
        }
    }

private:
    /// Parents before their children. The first line of each link is fetched ahead, and `fetch` asks for the rest of
    /// what the visit is to read. The visit tells nobody, as the step's passes do not, and so no roster changes while
    /// it runs: each list is read once, rather than again after every body.
    template <class Visit>
    void ForEachBody(void (BodyLink::*fetch)() const, Visit visit) {
        for (const BodyRoster& bodies : _bodiesByDepth) {
            const std::span<BodyLink* const> links = bodies.Items();
            for (std::size_t i = 0; i < links.size(); ++i) {
                // A link leads to its Box2D body, which is fetched a lead later.
                if (i + 2 * PrefetchLead < links.size()) {
                    Prefetch(links[i + 2 * PrefetchLead], 1);
                }
                if (i + PrefetchLead < links.size()) {
                    (links[i + PrefetchLead]->*fetch)();
                }
                visit(*links[i]);
            }
        }
    }

    /// Parents before their children, for a visit that reads a link and then its node: the node is fetched `lead`
    /// turns after the link.
    template <class Visit>
    void ForEachBody(std::size_t lead, void (BodyLink::*fetchNode)() const, Visit visit) {
        for (const BodyRoster& bodies : _bodiesByDepth) {
            const std::vector<BodyLink*>& links = bodies.Items();
            for (std::size_t i = 0; i < links.size(); ++i) {
                if (i + 2 * lead < links.size()) {
                    Prefetch(links[i + 2 * lead]);
                }
                if (i + lead < links.size()) {
                    (links[i + lead]->*fetchNode)();
                }
                visit(*links[i]);
            }
        }
    }

    void Step();
    void ApplyEffectors(float step);
    void PrefetchFound(std::size_t index, std::size_t first, LayerMask layers) const;
    /// Whether a body that can move is asleep.
    bool HasSleepers() const;
    void Solve(float step);
    void WritePoses();
    void WritePosesFrom(BodyLink& top);
    void FindTriggerOverlaps(ColliderLink& trigger);
    void Announce();
    void Interpolate();

    std::vector<BodyRoster> _bodiesByDepth;
    /// The velocities that the bodies start the step with, in the order of the passes over them.
    std::vector<Vec2> _startVelocities;
    /// The bodies that the step has taken far enough to be swept, in the order of the passes.
    std::vector<BodyLink*> _swept;
    /// Parents before their children.
    std::vector<BodyLink*> _displaced;
    std::vector<Collider*> _affected;
    std::vector<Joint*> _broken;
    /// What searches have found and not yet visited. A search within a visit lists its own after them.
    mutable std::vector<b2Fixture*> _found;
    double _solverSeconds = 0;
    std::uint64_t _steps = 0;
    bool _isWritingPoses = false;
    /// Only a step puts bodies to sleep, and a body is made awake, at the head of Box2D's list. So between steps, the
    /// bodies before the first sleeper that a search found stay awake, and it is looked for again from there.
    mutable bool _areSleepersKnown = false;
    mutable const b2Body* _firstSleeper = nullptr;
};

}  // namespace engine
