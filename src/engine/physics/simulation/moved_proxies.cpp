#include "engine/physics/simulation/moved_proxies.h"

#include <box2d/b2_broad_phase.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>

namespace engine {
namespace {

// Box2D gives no access to its buffer of moved proxies, nor to a fixture's proxies. An explicit instantiation may
// name private members, and hands the pointers to them out through these friends.
template <class Tag, typename Tag::Type Member>
struct Reach {
    friend typename Tag::Type MemberOf(Tag /*tag*/) { return Member; }
};

/// Names a member of type `Member`; `Reach` defines its friend.
template <int Id, class Member>
struct Tag {
    using Type = Member;
    friend Type MemberOf(Tag /*tag*/);
};

using WorldContacts = Tag<0, b2ContactManager b2World::*>;
using MoveBuffer = Tag<1, int32 * b2BroadPhase::*>;
using MoveCount = Tag<2, int32 b2BroadPhase::*>;
using FixtureProxies = Tag<3, b2FixtureProxy * b2Fixture::*>;
using FixtureProxyCount = Tag<4, int32 b2Fixture::*>;

template struct Reach<WorldContacts, &b2World::m_contactManager>;
template struct Reach<MoveBuffer, &b2BroadPhase::m_moveBuffer>;
template struct Reach<MoveCount, &b2BroadPhase::m_moveCount>;
template struct Reach<FixtureProxies, &b2Fixture::m_proxies>;
template struct Reach<FixtureProxyCount, &b2Fixture::m_proxyCount>;

b2BroadPhase& BroadPhaseOf(b2World& world) {
    return (world.*MemberOf(WorldContacts{})).m_broadPhase;
}

}  // namespace

MovedProxies::MovedProxies(b2World& world) : _world(world) {}

void MovedProxies::DestroyFixture(b2Body& body, b2Fixture* fixture) {
    const b2FixtureProxy* proxies = fixture->*MemberOf(FixtureProxies{});
    const int count = fixture->*MemberOf(FixtureProxyCount{});
    for (int i = 0; i < count; ++i) {
        if (MayHold(proxies[i].proxyId)) {
            body.DestroyFixture(fixture);
            return;
        }
    }
    // None of its proxies is in the buffer, so Box2D's search would change nothing there.
    int32& moveCount = BroadPhaseOf(_world).*MemberOf(MoveCount{});
    const int32 moved = std::exchange(moveCount, 0);
    body.DestroyFixture(fixture);
    moveCount = moved;
}

void MovedProxies::Forget() {
    _read = 0;
    if (++_mark == 0) {
        std::ranges::fill(_marks, 0);
        _mark = 1;
    }
}

bool MovedProxies::MayHold(int proxyId) {
    b2BroadPhase& broadPhase = BroadPhaseOf(_world);
    const int32* buffer = broadPhase.*MemberOf(MoveBuffer{});
    const int32 count = broadPhase.*MemberOf(MoveCount{});
    if (count < _read) {
        // Emptied by a step that this was not told of: read it afresh.
        Forget();
    }
    for (; _read < count; ++_read) {
        if (const int32 id = buffer[_read]; id >= 0) {
            if (static_cast<std::size_t>(id) >= _marks.size()) {
                _marks.resize(static_cast<std::size_t>(id) + 1, 0);
            }
            _marks[static_cast<std::size_t>(id)] = _mark;
        }
    }
    // A proxy taken out of the buffer keeps its mark, which only costs it the search.
    return static_cast<std::size_t>(proxyId) < _marks.size() && _marks[static_cast<std::size_t>(proxyId)] == _mark;
}

}  // namespace engine
