#pragma once

#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/colliders/collider.h"
#include "engine/scene/node.h"

namespace engine {

/// Which colliders a query sees. A mask converts to a filter that includes triggers.
struct QueryFilter {
    LayerMask Layers = AllLayers;
    bool IncludesTriggers = true;

    constexpr QueryFilter() = default;
    constexpr QueryFilter(LayerMask layers) : Layers(layers) {}

    static constexpr QueryFilter Solid(LayerMask layers = AllLayers) {
        QueryFilter filter(layers);
        filter.IncludesTriggers = false;
        return filter;
    }
};

/// A collider that a cast met. One that the cast starts in is hit at distance 0.
struct CastHit {
    Ref<engine::Collider> Collider;
    Vec2 Point{0, 0};
    /// The normal of the surface that was hit.
    Vec2 Normal{0, 1};
    /// How far the cast had come.
    float Distance = 0;
};

/// The solver's settings. Only the iterations and the velocity threshold have an effect; the rest is fixed in Box2D.
struct SolverSettings {
    /// With fewer, a stack of ten crates let go of one by one keeps trembling instead of falling asleep, and in
    /// time it leans over.
    int VelocityIterations = 16;
    int PositionIterations = 3;
    /// An impact slower than this does not bounce.
    float VelocityThreshold = 1;
    float MaxLinearCorrection = 0.2f;
    float MaxAngularCorrection = 8;
    float MaxTranslationSpeed = 100;
    float MaxRotationSpeed = 360;
    float BaumgarteScale = 0.2f;
    float BaumgarteToiScale = 0.75f;

    bool operator==(const SolverSettings&) const = default;
};

/// The one simulation that all scenes share: its settings, what collides with what, and queries.
///
/// A query sees the enabled colliders of simulated bodies and the static ones, as their nodes stand at that moment.
/// It fills the caller's buffer with the nearest, each collider once and the nearest first, and returns their number.
/// Everything is in world space, and angles are in degrees.
class Physics {
public:
    Physics() = delete;

    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);

    static SolverSettings Solver();
    static void SetSolver(const SolverSettings& settings);

    /// The layers that a layer collides with: at first, all.
    static LayerMask CollisionMask(int layer);
    /// Sets a layer's row of the matrix, and its column with it.
    static void SetCollisionMask(int layer, LayerMask layers);
    static void SetLayersCollide(int first, int second, bool collide);

    /// Makes two colliders pass through each other without events, ending a contact that they have.
    /// It holds until it is taken back, one of them is destroyed, or its object returns to a pool.
    static void IgnoreCollision(Collider& first, Collider& second, bool ignore = true);
    static bool IsCollisionIgnored(const Collider& first, const Collider& second);

    /// Makes the bodies and colliders follow what has been done to their nodes since the last step or query, as every
    /// query does before it looks. A search that is passed over may do it instead, so that the world changes at the
    /// same moments.
    static void Sync();

    /// The direction of a cast need not have length 1. With a direction or a distance of 0, the cast is an overlap.
    static int Raycast(Vec2 origin, Vec2 direction, float distance, std::span<CastHit> hits, QueryFilter filter = {});
    static std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter = {});
    static int Linecast(Vec2 from, Vec2 to, std::span<CastHit> hits, QueryFilter filter = {});
    static int CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, std::span<CastHit> hits,
                          QueryFilter filter = {});
    static int BoxCast(Vec2 origin, Vec2 size, float degrees, Vec2 direction, float distance, std::span<CastHit> hits,
                       QueryFilter filter = {});

    /// Overlaps are ordered by the distance from the middle of the area.
    static int OverlapPoint(Vec2 point, std::span<Ref<Collider>> found, QueryFilter filter = {});
    static int OverlapCircle(Vec2 center, float radius, std::span<Ref<Collider>> found, QueryFilter filter = {});
    static int OverlapBox(Vec2 center, Vec2 size, float degrees, std::span<Ref<Collider>> found,
                          QueryFilter filter = {});
    /// The upright box between any two opposite corners.
    static int OverlapArea(Vec2 corner, Vec2 oppositeCorner, std::span<Ref<Collider>> found, QueryFilter filter = {});
    /// Whether `OverlapArea` would find anything. It stops at the first.
    static bool IsAreaOverlapped(Vec2 corner, Vec2 oppositeCorner, QueryFilter filter = {});
    /// The colliders that overlap this one, which itself need not be enabled or simulated. The deepest comes first.
    static int OverlapCollider(const Collider& collider, std::span<Ref<Collider>> found, QueryFilter filter = {});

    /// The gap between two colliders, or minus the depth of their overlap. It goes by shape alone, so neither need be
    /// enabled or simulated. Infinite when one has no shape.
    static float Distance(const Collider& first, const Collider& second);
};

}  // namespace engine
