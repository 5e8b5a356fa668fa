#pragma once

#include <span>
#include <vector>

#include <box2d/b2_fixture.h>

#include "engine/physics/colliders/collider.h"
#include "engine/physics/colliders/shape_builder.h"
#include "engine/physics/geometry/separation.h"
#include "engine/physics/simulation/box_units.h"
#include "engine/physics/simulation/roster.h"

namespace engine {

class BodyLink;
class PhysicsWorld;

/// Keeps a collider's Box2D fixtures in line with the component and its node.
/// It is attached while the component is enabled. Changes are only noted, and applied by the next `Sync`.
class ColliderLink {
    // A move of the node reads these together with the places on the rosters, and so does reading its pose afterwards.
    PhysicsWorld* _world = nullptr;
    Collider& _owner;

public:
    RosterPlace StalePlace;
    RosterPlace TriggerPlace;
    /// How many entries of the contact book name this collider.
    int TouchCount = 0;
    /// Where the query in progress has put this collider among its results.
    std::size_t ResultIndex = 0;

    explicit ColliderLink(Collider& owner) : _owner(owner) {}
    ~ColliderLink();
    ColliderLink(const ColliderLink&) = delete;
    ColliderLink& operator=(const ColliderLink&) = delete;

    Collider& Owner() const { return _owner; }
    /// The body that the fixtures are on, or null for a static collider.
    BodyLink* Carrier() const { return _carrier; }
    int Layer() const { return _layer; }
    bool IsTrigger() const { return _isTrigger; }
    /// Whether queries and contacts can see it.
    bool IsPresent() const { return _boxBody && _boxBody->IsEnabled(); }

    /// The pieces in the frame of the Box2D body.
    std::span<const Piece> Pieces() const { return _pieces; }
    RigidFrame Frame() const { return FrameOf(*_boxBody); }
    /// The pieces in world space, attached or not, written into the buffer.
    std::span<const Piece> WorldPieces(std::vector<Piece>& buffer);
    /// How a world shape lies to the nearest piece. Without pieces it is infinitely far from the node's position.
    Separation SeparationOf(const Convex& shape);

    void Attach();
    void Detach();
    /// Starts afresh, which ends its contacts.
    void Reattach();
    /// Takes the fixtures off their body.
    void LeaveBody();

    /// The node may have another body, or another pose on it.
    void MarkStale();
    void MarkShapeStale();
    void MarkFilterStale();
    void MarkMassStale();
    void NoteNodeMoved();
    /// Start to fetch what `NoteNodeMoved` reads.
    void PrefetchForMove() const;
    void Sync();

    /// How many entries of the contact book that name this collider want stay events. Its fixtures carry whether
    /// there are any, so that a contact can tell without reading the collider.
    int StayCount() const { return _stayCount; }
    void CountStay(int change);

    bool Ignores(const ColliderLink& other) const;
    void SetIgnored(ColliderLink& other, bool isIgnored);
    void ForgetIgnored();

private:
    void JoinBody(BodyLink* carrier);
    bool PlaceOwnBody();
    Affine MapToBody() const;
    void Rebuild();
    void DestroyFixtures();
    void BuildPieces(const Affine& map, std::vector<Piece>& pieces);

    int _layer = 0;
    int _stayCount = 0;
    bool _isTrigger = false;
    bool _isShapeStale = false;
    bool _isFilterStale = false;
    bool _wasRefused = false;
    /// Sorted.
    std::vector<ColliderLink*> _ignored;
    BodyLink* _carrier = nullptr;
    /// The carrier's, or else a static one of the collider's own.
    b2Body* _boxBody = nullptr;
    Affine _map;
    std::vector<Piece> _pieces;
    std::vector<b2Fixture*> _fixtures;
};

/// A fixture's user data is the address of its piece, and its lowest bit says whether the collider wants stay events.
inline constexpr std::uintptr_t WantsStayBit = 1;

inline const Piece& PieceOf(b2Fixture& fixture) {
    return *reinterpret_cast<const Piece*>(fixture.GetUserData().pointer & ~WantsStayBit);
}

inline bool WantsStay(b2Fixture& fixture) {
    return (fixture.GetUserData().pointer & WantsStayBit) != 0;
}

inline ColliderLink& ColliderOf(b2Fixture& fixture) {
    return *PieceOf(fixture).Owner;
}

/// The fixture's shape in world space.
inline Convex WorldShapeOf(b2Fixture& fixture) {
    return PieceOf(fixture).Shape.Placed(FrameOf(*fixture.GetBody()));
}

}  // namespace engine
