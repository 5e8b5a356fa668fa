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
    b2BroadPhase& broadPhase = BroadPhaseOf(_world);
    int32* buffer = broadPhase.*MemberOf(MoveBuffer{});
    const b2FixtureProxy* proxies = fixture->*MemberOf(FixtureProxies{});
    const int count = fixture->*MemberOf(FixtureProxyCount{});
    Read();
    bool isNoted = true;
    for (int i = 0; i < count && isNoted; ++i) {
        isNoted = IsNotedWhole(buffer, proxies[i].proxyId);
    }
    if (!isNoted) {
        _taken.clear();
        for (int i = 0; i < count; ++i) {
            _taken.push_back(proxies[i].proxyId);
        }
        body.DestroyFixture(fixture);
        for (const int id : _taken) {
            if (Note* note = Find(id)) {
                note->Count = 0;
            }
        }
        return;
    }
    // Every entry of its proxies is where the notes say: take them out there, as the search would.
    for (int i = 0; i < count; ++i) {
        if (Note* note = Find(proxies[i].proxyId)) {
            for (int place = note->Last, left = note->Count; left > 0; place = _earlier[place], --left) {
                buffer[place] = b2BroadPhase::e_nullProxy;
            }
            note->Count = 0;
        }
    }
    int32& moveCount = broadPhase.*MemberOf(MoveCount{});
    const int32 moved = std::exchange(moveCount, 0);
    body.DestroyFixture(fixture);
    moveCount = moved;
}

void MovedProxies::Forget() {
    _read = 0;
    if (++_mark == 0) {
        std::ranges::fill(_notes, Note{});
        _mark = 1;
    }
}

void MovedProxies::Read() {
    b2BroadPhase& broadPhase = BroadPhaseOf(_world);
    const int32* buffer = broadPhase.*MemberOf(MoveBuffer{});
    const int32 count = broadPhase.*MemberOf(MoveCount{});
    if (count < _read) {
        // Emptied by a step that this was not told of: read it afresh.
        Forget();
    }
    for (; _read < count; ++_read) {
        const int32 id = buffer[_read];
        if (id < 0) {
            continue;
        }
        if (static_cast<std::size_t>(id) >= _notes.size()) {
            _notes.resize(static_cast<std::size_t>(id) + 1);
        }
        Note& note = _notes[static_cast<std::size_t>(id)];
        const bool isKnown = note.Mark == _mark && note.Count > 0;
        _earlier.resize(static_cast<std::size_t>(_read) + 1);
        _earlier[_read] = isKnown ? note.Last : -1;
        note = {.Mark = _mark, .Last = _read, .Count = isKnown ? note.Count + 1 : 1};
    }
}

bool MovedProxies::IsNotedWhole(const int32* buffer, int proxyId) const {
    const auto index = static_cast<std::size_t>(proxyId);
    if (index >= _notes.size() || _notes[index].Mark != _mark || _notes[index].Count == 0) {
        return true;
    }
    // An entry that something else has taken out is left to the search.
    const Note& note = _notes[index];
    for (int place = note.Last, left = note.Count; left > 0; place = _earlier[place], --left) {
        if (place < 0 || buffer[place] != proxyId) {
            return false;
        }
    }
    return true;
}

MovedProxies::Note* MovedProxies::Find(int proxyId) {
    const auto index = static_cast<std::size_t>(proxyId);
    Note* note = index < _notes.size() ? &_notes[index] : nullptr;
    return note && note->Mark == _mark && note->Count > 0 ? note : nullptr;
}

}  // namespace engine
