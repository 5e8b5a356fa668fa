/*
 * Answers casts, overlaps and distances between colliders. Casts and overlaps of an area run
 * through `CastShape`, where an overlap is a cast without travel; `IsAreaOverlapped` runs the same
 * test but stops at the first hit. `Search` syncs the world, gathers the best piece of each
 * collider, then sorts and copies out what fits the caller's buffer. Its result list and the
 * `ResultIndex` in each collider's link are shared by all searches of a run, so one search must
 * finish before the next begins.
 */
#include "engine/physics/physics.h"
#include "engine/physics/simulation/physics_world.h"

namespace engine {
namespace {

/// Gathers what one query finds, each collider once with its nearest piece.
class Search {
public:
    /// The search of this run, emptied. Its buffer is kept from query to query.
    static Search& Begin(QueryFilter filter) {
        PhysicsWorld::Get().Sync();
        Search& search = PerRun<Search>();
        search._filter = filter;
        // The links keep their old `ResultIndex`, which `Add` can tell from a current one.
        search._results.clear();
        return search;
    }

    /// Calls `visit(ColliderLink&, const Convex&)` for the pieces that pass the filter and may reach into the area.
    template <class Visit>
    void ForEachPiece(const Rect& area, Visit visit) {
        PhysicsWorld::Get().ForEachFixture(area, _filter.Layers, [&](b2Fixture& fixture) {
            ColliderLink& collider = ColliderOf(fixture);
            if ((_filter.Layers & MaskOf(collider.Layer())) != 0 &&
                (_filter.IncludesTriggers || !collider.IsTrigger())) {
                visit(collider, WorldShapeOf(fixture));
            }
        });
    }

    /// Results are ordered by distance, and those at the same distance by `nearness`.
    void Add(ColliderLink& collider, const Impact& impact, float distance, float nearness) {
        // The instance id comes last, so that a full tie is settled the same way in whatever order
        // the pieces are visited.
        const Result result{&collider, impact, {distance, nearness, collider.Owner().InstanceId()}};
        const std::size_t index = collider.ResultIndex;
        // The index may be left over from an earlier search, so it counts only if its slot exists
        // and points back to this collider. With an old index of 3, a list of 2 results, or a slot
        // 3 that holds another collider, leads to a new entry. This finds duplicates without a
        // lookup table and without resetting the links.
        if (index >= _results.size() || _results[index].Collider != &collider) {
            collider.ResultIndex = _results.size();
            _results.push_back(result);
        } else if (result.Order < _results[index].Order) {
            _results[index] = result;
        }
    }

    int Finish(std::span<CastHit> hits) {
        return Finish(hits, [](const Result& result) {
            return CastHit{result.Collider->Owner(), result.Hit.Point, result.Hit.Normal, std::get<0>(result.Order)};
        });
    }

    int Finish(std::span<Ref<Collider>> found) {
        return Finish(found, [](const Result& result) { return Ref(result.Collider->Owner()); });
    }

private:
    struct Result {
        ColliderLink* Collider = nullptr;
        Impact Hit;
        std::tuple<float, float, int> Order;
    };

    template <class T, class Convert>
    int Finish(std::span<T> buffer, Convert convert) {
        // With 5 results and room for 2, the nearest 2 are written and 2 is returned; an empty
        // buffer gives 0 whatever was found.
        const auto count = static_cast<std::ptrdiff_t>(std::min(buffer.size(), _results.size()));
        // Sorting moves results away from the slots that their colliders' `ResultIndex` names, so
        // nothing may be added after this.
        std::ranges::partial_sort(_results, _results.begin() + count, {}, &Result::Order);
        std::transform(_results.begin(), _results.begin() + count, buffer.begin(), convert);
        return static_cast<int>(count);
    }

    QueryFilter _filter;
    std::vector<Result> _results;
};

/// The farthest that anything in the world can be from anything else.
constexpr float MaxCastDistance = 3 * MaxCoordinate;

template <class Found>
int CastShape(const Convex& shape, Vec2 direction, float distance, std::span<Found> found, QueryFilter filter) {
    // An infinite distance is let through, as the clamp below shortens it; not a number would
    // survive the clamp.
    if (!CheckPoints(shape.Corners(), "a query") || !IsFinite(shape.Radius) || !IsFinite(direction) ||
        std::isnan(distance)) {
        return 0;
    }
    // A direction of (3, 4) and a distance of 10 give a travel of (6, 8). A negative distance
    // becomes 0, which makes the cast an overlap.
    const Vec2 travel = Normalized(direction) * Clamp(distance, 0, MaxCastDistance);
    const float length = Length(travel);
    const Convex middle = Convex::Circle(shape.Middle(), 0);
    // A circle that goes nowhere has the same nearest features as its centre, which differs from its middle only in
    // the sign of a zero: one search for them tells both whether it meets a piece and how near its middle is.
    const bool isStillCircle = shape.Count == 1 && travel == Vec2{0, 0};
    const Convex still = shape.Moved(travel * 0.0f);

    Search& search = Search::Begin(filter);
    search.ForEachPiece(shape.SweptBounds(travel), [&](ColliderLink& collider, const Convex& piece) {
        std::optional<Impact> impact;
        float nearness = 0;
        if (isStillCircle) {
            const Separation cores = SeparateCores(still, piece);
            impact = StillCast(cores, still, piece);
            nearness = WithRadii(cores, middle, piece).Distance;
        } else {
            impact = Cast(shape, travel, piece);
            // Only pieces met at the very start tie at distance 0, so only they need the distance
            // from the shape's middle to rank them.
            nearness = impact && impact->Fraction == 0 ? Separate(middle, piece).Distance : 0;
        }
        if (!impact) {
            return;
        }
        // A negative nearness means that the middle starts inside the piece. The hit is then
        // reported at the middle, facing back along the cast: a travel of (6, 8) gives the normal
        // (-0.6, -0.8). Without travel there is no such direction, and dividing by the length
        // would fail, so the normal found above stays.
        if (nearness < 0) {
            // No surface is hit from inside.
            impact->Point = middle.Points[0];
            impact->Normal = length > 0 ? -travel / length : impact->Normal;
        }
        // A fraction of 0.25 on a travel of length 10 is a distance of 2.5. Nearness stops at 0,
        // so colliders that contain the middle rank as equals, however deep it lies, and their ids
        // decide.
        search.Add(collider, *impact, impact->Fraction * length, std::max(nearness, 0.0f));
    });
    return search.Finish(found);
}

int OverlapShape(const Convex& shape, std::span<Ref<Collider>> found, QueryFilter filter) {
    return CastShape(shape, {0, 0}, 0, found, filter);
}

/// An overlap is a cast that goes nowhere.
constexpr Vec2 Still{0, 0};

/// Whether `OverlapShape` would find anything. It tests each piece as that does, in the same order, and stops the
/// search at the first that it finds.
bool IsShapeOverlapped(const Convex& shape, QueryFilter filter) {
    if (!CheckPoints(shape.Corners(), "a query") || !IsFinite(shape.Radius)) {
        return false;
    }
    struct Test final : b2QueryCallback {
        Test(const Convex& shape, QueryFilter filter) : Shape(shape), Filter(filter) {}
        // Box2D goes on with the query while this returns true and ends it on false.
        bool ReportFixture(b2Fixture* fixture) override {
            // The layer noted with the piece turns many fixtures away before their collider is
            // looked at; the collider's own layer is tested after it.
            if ((Filter.Layers & MaskOf(PieceOf(*fixture).Layer)) == 0) {
                return true;
            }
            const ColliderLink& collider = ColliderOf(*fixture);
            if ((Filter.Layers & MaskOf(collider.Layer())) != 0 && (Filter.IncludesTriggers || !collider.IsTrigger())) {
                // Box2D reports fixtures by their enlarged bounding boxes, so one that is reported
                // may still miss the shape.
                IsFound = Cast(Shape, Still, WorldShapeOf(*fixture)).has_value();
            }
            return !IsFound;
        }
        const Convex& Shape;
        QueryFilter Filter;
        bool IsFound = false;
    } test(shape, filter);
    PhysicsWorld& world = PhysicsWorld::Get();
    // The query reads Box2D's tree directly, so the bodies must have caught up with their nodes
    // first.
    world.Sync();
    const Rect area = shape.SweptBounds(Still);
    world.Box.QueryAABB(&test, {ToBox(area.Min), ToBox(area.Max)});
    return test.IsFound;
}

Convex CircleAt(Vec2 center, float radius) {
    // A radius of -2 counts as 2, and an infinite one is cut to the limit. Not a number passes
    // through `min` in this order of arguments, and the callers' finite check then refuses it.
    return Convex::Circle(center, std::min(std::abs(radius), MaxCastDistance));
}

Convex BoxAt(Vec2 center, Vec2 size, float degrees) {
    return Convex::Box(size).Placed(RigidFrame::At(center, degrees));
}

}  // namespace

void Physics::Sync() {
    PhysicsWorld::Get().Sync();
}

int Physics::Raycast(Vec2 origin, Vec2 direction, float distance, std::span<CastHit> hits, QueryFilter filter) {
    return CircleCast(origin, 0, direction, distance, hits, filter);
}

std::optional<CastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    CastHit hit;
    // A buffer of one slot receives the nearest hit.
    return Raycast(origin, direction, distance, {&hit, 1}, filter) > 0 ? std::optional(hit) : std::nullopt;
}

int Physics::Linecast(Vec2 from, Vec2 to, std::span<CastHit> hits, QueryFilter filter) {
    // The same difference serves as direction and length; if both ends coincide, this is an
    // overlap at that point.
    return Raycast(from, to - from, Length(to - from), hits, filter);
}

int Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, std::span<CastHit> hits,
                        QueryFilter filter) {
    return CastShape(CircleAt(origin, radius), direction, distance, hits, filter);
}

int Physics::BoxCast(Vec2 origin, Vec2 size, float degrees, Vec2 direction, float distance, std::span<CastHit> hits,
                     QueryFilter filter) {
    return CastShape(BoxAt(origin, size, degrees), direction, distance, hits, filter);
}

int Physics::OverlapPoint(Vec2 point, std::span<Ref<Collider>> found, QueryFilter filter) {
    return OverlapCircle(point, 0, found, filter);
}

int Physics::OverlapCircle(Vec2 center, float radius, std::span<Ref<Collider>> found, QueryFilter filter) {
    return OverlapShape(CircleAt(center, radius), found, filter);
}

int Physics::OverlapBox(Vec2 center, Vec2 size, float degrees, std::span<Ref<Collider>> found, QueryFilter filter) {
    return OverlapShape(BoxAt(center, size, degrees), found, filter);
}

int Physics::OverlapArea(Vec2 corner, Vec2 oppositeCorner, std::span<Ref<Collider>> found, QueryFilter filter) {
    // Corners (4, 1) and (0, 3) give the middle (2, 2) and the size (-4, 2), so `BoxAt` has to
    // cope with negative sizes.
    return OverlapBox(Mix(corner, oppositeCorner, 0.5f), oppositeCorner - corner, 0, found, filter);
}

bool Physics::IsAreaOverlapped(Vec2 corner, Vec2 oppositeCorner, QueryFilter filter) {
    return IsShapeOverlapped(BoxAt(Mix(corner, oppositeCorner, 0.5f), oppositeCorner - corner, 0), filter);
}

int Physics::OverlapCollider(const Collider& collider, std::span<Ref<Collider>> found, QueryFilter filter) {
    Search& search = Search::Begin(filter);
    for (const Piece& own : collider.Link().WorldPieces(PhysicsWorld::Get().Scratch.First)) {
        search.ForEachPiece(own.Shape.Bounds(), [&](ColliderLink& other, const Convex& piece) {
            if (&other != &collider.Link() && Overlap(own.Shape, piece)) {
                // The distance is 0 for all, so the separation alone ranks them: -0.5 is deeper
                // and comes before -0.1. A collider met by several of the own pieces keeps its
                // deepest value. The impact stays empty, since only references are handed out.
                search.Add(other, {}, 0, Separate(own.Shape, piece).Distance);
            }
        });
    }
    return search.Finish(found);
}

float Physics::Distance(const Collider& first, const Collider& second) {
    auto& scratch = PhysicsWorld::Get().Scratch;
    // Both lists of pieces are read in the same loops, so each needs a scratch buffer of its own.
    const std::span<const Piece> secondPieces = second.Link().WorldPieces(scratch.Second);
    float distance = std::numeric_limits<float>::infinity();
    for (const Piece& a : first.Link().WorldPieces(scratch.First)) {
        for (const Piece& b : secondPieces) {
            // The smallest separation wins, so a pair 0.3 deep (-0.3) outweighs a gap of 0.5. If
            // either list is empty, the infinity remains.
            distance = std::min(distance, Separate(a.Shape, b.Shape).Distance);
        }
    }
    return distance;
}

}  // namespace engine
