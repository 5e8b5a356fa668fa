/*
 * Carries a collider over into Box2D in two stages: changes only put the link on the world's list
 * of stale colliders, and `Sync` later compares and applies them. `Sync` finds the nearest body at
 * or above the node, puts the fixtures on it or on a static body of the collider's own, and
 * rebuilds them when the map from shape to body has changed. Each fixture's user data points at
 * its piece, so pieces and fixtures are made and dropped together.
 */
#include "engine/physics/simulation/collider_link.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/core/log.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// Two such skins add up to the depth by which resting shapes sink in, so that their outlines just meet.
constexpr float Skin = b2_linearSlop / 2;
/// A smaller change of a collider's map is rounding noise.
constexpr float MapTolerance = 1e-5f;

// Box2D copies the shape into the fixture, so locals are enough here. The polygon's arrays are
// filled directly, so a shape must have no more than `b2_maxPolygonVertices` points.
b2Fixture* CreateFixture(b2Body& body, b2FixtureDef definition, const Convex& shape) {
    b2CircleShape circle;
    b2EdgeShape edge;
    b2PolygonShape polygon;
    if (shape.Count == 1) {
        circle.m_p = ToBox(shape.Points[0]);
        circle.m_radius = shape.Radius * BoxScale;
        definition.shape = &circle;
    } else if (shape.Count == 2) {
        edge.SetTwoSided(ToBox(shape.Points[0]), ToBox(shape.Points[1]));
        edge.m_radius = shape.Radius * BoxScale + Skin;
        definition.shape = &edge;
    } else {
        // b2PolygonShape::Set would weld the corners of a small polygon, and abort on what is left.
        for (int i = 0; i < shape.Count; ++i) {
            const Vec2 normal = shape.EdgeNormal(i);
            polygon.m_vertices[i] = ToBox(shape.Points[i]);
            polygon.m_normals[i] = {normal.x, normal.y};
        }
        polygon.m_count = shape.Count;
        polygon.m_centroid = ToBox(shape.Middle());
        polygon.m_radius = Skin;
        definition.shape = &polygon;
    }
    return body.CreateFixture(&definition);
}

bool AreAlike(const Affine& a, const Affine& b) {
    return Distance(a.X, b.X) + Distance(a.Y, b.Y) + Distance(a.Origin, b.Origin) < MapTolerance;
}

/// `likely` is the carrier found before, or null.
BodyLink* FindCarrier(const Node& start, BodyLink* likely) {
    for (const Node* node = &start; node; node = node->Parent()) {
        if (BodyLink* body = BodyLink::On(*node, likely)) {
            return body;
        }
    }
    return nullptr;
}

}  // namespace

// The lists of other colliders hold plain pointers to this link, which would dangle if it stayed
// on them.
ColliderLink::~ColliderLink() {
    ForgetIgnored();
}

std::span<const Piece> ColliderLink::WorldPieces(std::vector<Piece>& buffer) {
    buffer.clear();
    if (!_world) {
        BuildPieces(_owner.GetNode().LocalToWorld(), buffer);
        return buffer;
    }
    _world->Sync();
    for (const Piece& piece : _pieces) {
        buffer.push_back({piece.Shape.Placed(Frame()), piece.AreaShare, _layer, this});
    }
    return buffer;
}

// The world's scratch buffer `Second` is cleared on the way, so `shape` must not lie in it.
Separation ColliderLink::SeparationOf(const Convex& shape) {
    Separation nearest{.Distance = std::numeric_limits<float>::infinity(), .Point = _owner.GetNode().Position()};
    for (const Piece& piece : WorldPieces(PhysicsWorld::Get().Scratch.Second)) {
        const Separation separation = Separate(shape, piece.Shape);
        if (separation.Distance < nearest.Distance) {
            nearest = separation;
        }
    }
    return nearest;
}

void ColliderLink::Attach() {
    _world = &PhysicsWorld::Get();
    _isTrigger = _owner.IsTrigger();
    if (_isTrigger) {
        _world->Triggers.Add(*this);
    }
    MarkStale();
}

void ColliderLink::Detach() {
    if (!_world) {
        return;
    }
    // The fixtures go while `_world` is still set, since destroying them needs it. It is null
    // before `EndTouches` runs exit handlers, so one that calls `Detach` again returns at once.
    LeaveBody();
    PhysicsWorld& world = *std::exchange(_world, nullptr);
    world.StaleColliders.Remove(*this);
    world.Triggers.Remove(*this);
    world.Contacts.EndTouches(*this);
}

void ColliderLink::Reattach() {
    Detach();
    // An exit handler may have switched the collider either way.
    if (_owner.IsActiveAndEnabled()) {
        Attach();
    }
}

void ColliderLink::JoinBody(BodyLink* carrier) {
    _carrier = carrier;
    // The old fixtures went with the old body, so even an unchanged map must be built again.
    _isShapeStale = true;
    if (carrier) {
        _boxBody = &carrier->Box();
        carrier->AddCollider(_owner);
    } else {
        const b2BodyDef definition;
        _boxBody = _world->Box.CreateBody(&definition);
    }
}

void ColliderLink::LeaveBody() {
    if (!_boxBody) {
        return;
    }
    DestroyFixtures();
    if (_carrier) {
        _carrier->RemoveCollider(_owner);
    } else {
        _world->DestroyBody(_boxBody);
    }
    _carrier = nullptr;
    _boxBody = nullptr;
}

void ColliderLink::MarkStale() {
    if (_world) {
        _world->StaleColliders.Add(*this);
    }
}

void ColliderLink::MarkShapeStale() {
    _isShapeStale = true;
    MarkStale();
}

void ColliderLink::MarkFilterStale() {
    _isFilterStale = true;
    MarkStale();
}

void ColliderLink::MarkMassStale() {
    if (_carrier) {
        _carrier->MarkMassStale();
    }
}

void ColliderLink::NoteNodeMoved() {
    if (_world && _world->IsWritingPoses()) {
        _world->UnreadColliders.push_back(this);
    } else {
        MarkStale();
    }
}

void ColliderLink::PrefetchForMove() const {
    Prefetch(this, reinterpret_cast<const std::byte*>(&StalePlace + 1) - reinterpret_cast<const std::byte*>(this));
}

void ColliderLink::Sync() {
    const Node& node = _owner.GetNode();
    node.LocalToWorld();  // Reading the pose asks to be told of its next change.
    _layer = node.Layer();

    BodyLink* carrier = FindCarrier(node, _carrier);
    // The first test gives a new static collider its body: both carriers are null then, and so
    // equal.
    if (!_boxBody || carrier != _carrier) {
        LeaveBody();
        JoinBody(carrier);
    }
    const bool hasMoved = !_carrier && PlaceOwnBody();
    const Affine map = MapToBody();
    // `_map` is the map of the last build, not of the last sync, so small drifts add up instead of
    // being lost: at 0.000004 a sync, the third difference is 0.000012 and passes the tolerance of
    // 0.00001.
    const bool isReshaped = _isShapeStale || !AreAlike(map, _map);
    if (isReshaped) {
        _map = map;
        Rebuild();
    } else if (_isFilterStale) {
        // Makes Box2D judge the existing contacts again and look for new pairs. New fixtures start
        // without contacts, so a rebuild can do without this.
        std::ranges::for_each(_fixtures, &b2Fixture::Refilter);
    }
    for (Piece& piece : _pieces) {
        piece.Layer = _layer;
    }
    if (hasMoved || isReshaped || _isFilterStale) {
        _world->WakeAround(*this);
    }
    _isShapeStale = false;
    _isFilterStale = false;
}

bool ColliderLink::PlaceOwnBody() {
    const SafePose pose = SafePose::Of(_owner.GetNode());
    const float angle = ToRadians(DeltaAngle(0, pose.Rotation));
    if (_boxBody->GetPosition() == ToBox(pose.Position) && _boxBody->GetAngle() == angle) {
        return false;
    }
    // Wakes what rests against the old place before the body leaves it; `Sync` does the same at
    // the new one.
    _world->WakeAround(*this);
    _boxBody->SetTransform(ToBox(pose.Position), angle);
    return true;
}

/// Built from local poses alone, so that it stays exactly the same while the body moves.
Affine ColliderLink::MapToBody() const {
    const Node* node = &_owner.GetNode();
    const Node* top = _carrier ? &_carrier->Owner().GetNode() : node;
    Affine map;
    for (; node != top; node = node->Parent()) {
        map = Affine::FromPose(node->LocalPosition(), node->LocalRotation(), Vec2(node->LocalScale())) * map;
    }
    // A Box2D body has no scale, so the top node's scale goes into the map, while its position and
    // rotation stay with the body. On a body scaled by 2, a child at local (1, 0) lands at (2, 0).
    const Vec2 scale = SafePose::Of(*top).Scale;
    return Affine{{scale.x, 0}, {0, scale.y}} * map;
}

void ColliderLink::Rebuild() {
    DestroyFixtures();
    // The pieces must be complete before the first fixture is made, since a vector that grows can
    // move them, and the fixtures hold their addresses.
    BuildPieces(_map, _pieces);

    const PhysicsMaterial material =
        _owner.Material().value_or(_carrier ? _carrier->Owner().Material() : PhysicsMaterial{});
    // The density stays at Box2D's default of zero, so the fixtures add no mass; the carrier is
    // told below that its mass is stale.
    b2FixtureDef definition;
    definition.friction = material.Friction;
    definition.restitution = material.Bounciness;
    definition.isSensor = _isTrigger;
    for (Piece& piece : _pieces) {
        piece.Owner = this;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&piece) | (_stayCount > 0 ? WantsStayBit : 0);
        _fixtures.push_back(CreateFixture(*_boxBody, definition, piece.Shape));
    }
    MarkMassStale();
}

void ColliderLink::CountStay(int change) {
    const bool wanted = _stayCount > 0;
    _stayCount += change;
    // The bit flips only between none and some: 0 to 1 sets it, 1 to 2 leaves it, and 1 to 0
    // clears it.
    if (wanted != (_stayCount > 0)) {
        for (b2Fixture* fixture : _fixtures) {
            fixture->GetUserData().pointer ^= WantsStayBit;
        }
    }
}

void ColliderLink::DestroyFixtures() {
    // Box2D ends a fixture's contacts as it destroys it, and `ContactBook::EndContact` reads the
    // collider through the piece, so the pieces must go last.
    for (b2Fixture* fixture : _fixtures) {
        _world->Moved.DestroyFixture(*_boxBody, fixture);
    }
    _fixtures.clear();
    _pieces.clear();
}

// `pieces` must come in empty, since a refusal counts only if nothing was built. `_wasRefused`
// holds back further warnings until a build is no longer refused.
void ColliderLink::BuildPieces(const Affine& map, std::vector<Piece>& pieces) {
    ShapeBuilder builder(map * Affine{.Origin = _owner.Offset()}, pieces);
    _owner.BuildShape(builder);
    // Shrinking a trigger to nothing is an ordinary way to switch it off.
    const bool isRefused = builder.HasRefused() && pieces.empty() && !_owner.IsTrigger();
    if (isRefused && !_wasRefused) {
        Log::Warning("Physics cannot take the shape of {}: it has no area, or is too large", _owner.GetNode().Path());
    }
    _wasRefused = isRefused;
}

bool ColliderLink::Ignores(const ColliderLink& other) const {
    return std::ranges::binary_search(_ignored, &other);
}

void ColliderLink::SetIgnored(ColliderLink& other, bool isIgnored) {
    if (&other == this || Ignores(other) == isIgnored) {
        return;
    }
    // Both links note the pair, so `Ignores` answers the same from either side. `lower_bound`
    // gives the entry to erase, or the place that keeps the list sorted.
    for (const auto [one, another] : {std::pair(this, &other), std::pair(&other, this)}) {
        const auto place = std::ranges::lower_bound(one->_ignored, another);
        if (isIgnored) {
            one->_ignored.insert(place, another);
        } else {
            one->_ignored.erase(place);
        }
    }
    MarkFilterStale();
}

void ColliderLink::ForgetIgnored() {
    // `SetIgnored` erases from this very list, so the loop takes the last entry each time instead
    // of iterating.
    while (!_ignored.empty()) {
        SetIgnored(*_ignored.back(), false);
    }
}

}  // namespace engine
