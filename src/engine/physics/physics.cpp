/*
 * Reads and changes the settings of the one shared world: gravity, solver, and which layers or
 * single pairs collide. Storing a new value is not enough where the world has already acted on the
 * old one, so new gravity also wakes the bodies, and a new layer mask marks that layer's colliders
 * for filtering again.
 */
#include "engine/physics/physics.h"

#include "engine/core/log.h"
#include "engine/physics/simulation/physics_world.h"

namespace engine {
namespace {

constexpr int MaxIterations = 200;

bool CheckLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        Log::Warning("Physics knows no layer {}", layer);
        return false;
    }
    return true;
}

void RefilterLayer(PhysicsWorld& world, int layer) {
    for (b2Body* body = world.Box.GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (ColliderOf(*fixture).Layer() == layer) {
                ColliderOf(*fixture).MarkFilterStale();
            }
        }
    }
}

}  // namespace

Vec2 Physics::Gravity() {
    return FromBox(PhysicsWorld::Get().Box.GetGravity());
}

void Physics::SetGravity(Vec2 gravity) {
    b2World& box = PhysicsWorld::Get().Box;
    gravity = Checked(gravity, Gravity(), MaxFactor, "gravity");
    // Setting the same gravity again, say in every frame, must not keep waking bodies that have
    // fallen asleep.
    if (gravity == Gravity()) {
        return;
    }
    box.SetGravity(ToBox(gravity));
    // Box2D does not apply gravity to a sleeping body, which would otherwise hang where it rested.
    for (b2Body* body = box.GetBodyList(); body; body = body->GetNext()) {
        body->SetAwake(true);
    }
}

SolverSettings Physics::Solver() {
    return PhysicsWorld::Get().Solver;
}

void Physics::SetSolver(const SolverSettings& settings) {
    PhysicsWorld& world = PhysicsWorld::Get();
    // This comes before the assignment below, which overwrites the old threshold that is passed
    // here.
    const float threshold =
        Checked(settings.VelocityThreshold, world.Solver.VelocityThreshold, 0, MaxCoordinate, "a velocity threshold");
    world.Solver = settings;
    // A count of 0 becomes 1, and one of 500 becomes 200.
    world.Solver.VelocityIterations = std::clamp(settings.VelocityIterations, 1, MaxIterations);
    world.Solver.PositionIterations = std::clamp(settings.PositionIterations, 1, MaxIterations);
    world.Solver.VelocityThreshold = threshold;
    world.Contacts.BounceThreshold = threshold;
}

LayerMask Physics::CollisionMask(int layer) {
    return CheckLayer(layer) ? PhysicsWorld::Get().Filter.Mask(layer) : 0;
}

void Physics::SetCollisionMask(int layer, LayerMask layers) {
    if (!CheckLayer(layer)) {
        return;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    for (int other = 0; other < LayerCount; ++other) {
        world.Filter.SetLayersCollide(layer, other, (layers & MaskOf(other)) != 0);
    }
    // Each pair changed above includes this layer, so marking its colliders reaches one side of
    // every pair.
    RefilterLayer(world, layer);
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    if (CheckLayer(first) && CheckLayer(second)) {
        // One bit of the first layer's mask changes and the others are written back as they were,
        // so both ways of setting the matrix share one path.
        const LayerMask mask = CollisionMask(first);
        SetCollisionMask(first, collide ? mask | MaskOf(second) : mask & ~MaskOf(second));
    }
}

void Physics::IgnoreCollision(Collider& first, Collider& second, bool ignore) {
    first.Link().SetIgnored(second.Link(), ignore);
}

bool Physics::IsCollisionIgnored(const Collider& first, const Collider& second) {
    return first.Link().Ignores(second.Link());
}

}  // namespace engine
