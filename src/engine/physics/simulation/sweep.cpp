#include "engine/physics/simulation/sweep.h"

#include <box2d/b2_contact.h>

#include "engine/physics/simulation/physics_world.h"

namespace engine {
namespace {

/// A free body that travels more in a step is a bullet, whether or not it says so.
constexpr float BulletTravel = 0.2f;
/// How deep a body is left in what it hit: enough for a contact, and more than the step at a seam in the ground.
constexpr float ImpactDepth = 2 * RestingDepth;
/// Less than this is left to the solver, which spares a glancing body a halt.
constexpr float MinCorrection = 0.01f;

std::optional<Impact> FindImpact(const Convex& piece, Vec2 travel, const Convex& obstacle) {
    // Most of what Box2D pairs a body with lies well off its path, which neither overlaps the piece nor is met by it.
    if (CannotReach(piece, travel, obstacle)) {
        return std::nullopt;
    }
    const float coreRadius = piece.Thickness() / 4;
    if (!Overlap(piece, obstacle)) {
        return Cast(piece, travel, obstacle, std::min(ImpactDepth, coreRadius));
    }
    // The solver already holds off a piece that touches, but it may pivot or be dragged: its core must stay outside.
    // One that is buried is left to be pushed out.
    if (Overlap(Convex::Circle(piece.Middle(), 0), obstacle)) {
        return std::nullopt;
    }
    return Cast(Convex::Circle(piece.Middle(), coreRadius), travel, obstacle);
}

/// Finds the earliest impact of one body's fixtures.
class Sweeper {
public:
    explicit Sweeper(BodyLink& body)
        : _body(body),
          _minTravel(MinSweptTravelOf(body)),
          _meetsMoving(body.Owner().IsContinuous() ||
                       (Length(body.Travel()) > BulletTravel && !body.Box().GetJointList())) {}

    bool Meets(const b2Body& other) const { return _meetsMoving || other.GetType() != b2_dynamicBody; }

    void Test(b2Fixture& own, b2Fixture& other) {
        const BodyLink* otherBody = BodyLink::Of(*other.GetBody());
        const Vec2 travel = _body.Travel() - (otherBody ? otherBody->Travel() : Vec2{});
        if (Length(travel) <= _minTravel) {
            return;
        }
        const std::optional<Impact> impact = FindImpact(WorldShapeOf(own).Moved(-travel), travel, WorldShapeOf(other));
        if (!impact || impact->Fraction >= _fraction) {
            return;
        }
        const Vec2 excess = travel * (1 - impact->Fraction);
        if (-Dot(excess, impact->Normal) > MinCorrection) {
            _fraction = impact->Fraction;
            _excess = excess;
        }
    }

    void Finish() {
        if (_fraction < 1) {
            _body.Shift(-_excess);
        }
    }

private:
    BodyLink& _body;
    float _minTravel;
    bool _meetsMoving;
    float _fraction = 1;
    Vec2 _excess;
};

/// Box2D has already paired the body with all that lies near its path, and filtered the pairs.
void TestContacts(Sweeper& sweeper, b2Body& body) {
    for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        if (!sweeper.Meets(*edge->other)) {
            continue;
        }
        b2Fixture& a = *edge->contact->GetFixtureA();
        b2Fixture& b = *edge->contact->GetFixtureB();
        if (a.GetBody() == &body) {
            sweeper.Test(a, b);
        } else {
            sweeper.Test(b, a);
        }
    }
}

void TestWholePath(Sweeper& sweeper, BodyLink& body, const PhysicsWorld& world) {
    for (b2Fixture* own = body.Box().GetFixtureList(); own; own = own->GetNext()) {
        if (own->IsSensor()) {
            continue;
        }
        world.ForEachFixture(WorldShapeOf(*own).SweptBounds(-body.Travel()), [&](b2Fixture& other) {
            if (!other.IsSensor() && other.GetBody() != &body.Box() &&
                world.Filter.Allows(ColliderOf(*own), ColliderOf(other))) {
                sweeper.Test(*own, other);
            }
        });
    }
}

}  // namespace

void Sweep(BodyLink& body, const PhysicsWorld& world) {
    Sweeper sweeper(body);
    if (body.HasOutrunContacts()) {
        TestWholePath(sweeper, body, world);
    } else {
        TestContacts(sweeper, body.Box());
    }
    sweeper.Finish();
}

}  // namespace engine
