/*
 * Turns Box2D's contacts between fixtures into enter, stay and exit events between pairs of
 * colliders. During a step the callbacks only count contacts in and out of one entry per pair and
 * describe the impact; `Announce` then closes the entries whose count is zero, sends their exits,
 * and goes on to enters and stays. Handlers may end touches meanwhile, so a closed entry keeps its
 * place until the sweep at the end of `Announce`, and `_exits` can refer to it by index.
 */
#include "engine/physics/simulation/contact_book.h"

#include <box2d/b2_contact.h>

#include "engine/core/errors.h"
#include "engine/physics/simulation/body_link.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// The smaller id takes the upper half, so ids 7 and 3 give 3 << 32 | 7 in either order. Ids must
// fit in 32 bits, or different pairs could share a key.
std::uint64_t KeyOf(const ColliderLink& first, const ColliderLink& second) {
    const auto a = static_cast<std::uint64_t>(first.Owner().InstanceId());
    const auto b = static_cast<std::uint64_t>(second.Owner().InstanceId());
    return std::min(a, b) << 32 | std::max(a, b);
}

Body* BodyOf(const ColliderLink& collider) {
    // A collider that is just leaving has no carrier any more.
    return collider.Carrier() ? &collider.Carrier()->Owner() : collider.Owner().GetNode().GetComponentInParent<Body>();
}

}  // namespace

ContactBook::Touch* ContactBook::Find(const ColliderLink& first, const ColliderLink& second) {
    const auto found = _indexByKey.find(KeyOf(first, second));
    return found == _indexByKey.end() ? nullptr : &_touches[found->second];
}

// Only for a pair that `Find` does not know, since `emplace` leaves an existing key as it is.
// Growing the list may move it, so references to other touches do not outlast this call.
ContactBook::Touch& ContactBook::Open(ColliderLink& first, ColliderLink& second) {
    ++first.TouchCount;
    ++second.TouchCount;
    const std::uint64_t key = KeyOf(first, second);
    _indexByKey.emplace(key, _touches.size());
    return _touches.emplace_back(Touch{
        .Sides = {Side{&first}, Side{&second}}, .IsTrigger = first.IsTrigger() || second.IsTrigger(), .Key = key});
}

void ContactBook::Close(Touch& touch) {
    touch.IsClosed = true;
    _indexByKey.erase(touch.Key);
    for (const Side& side : touch.Sides) {
        --side.Collider->TouchCount;
        if (touch.WantsStay) {
            side.Collider->CountStay(-1);
        }
    }
    // A touch that ends before its enter was sent gets no exit either.
    if (touch.IsAnnounced) {
        _exits.push_back(static_cast<std::size_t>(&touch - _touches.data()));
    }
}

void ContactBook::SweepOutClosed() {
    // Going backwards, whatever lies behind `i` is known to be open, so the last entry can fill
    // the gap: with 0 closed out of three, 2 moves to 0 and its index follows.
    for (std::size_t i = _touches.size(); i-- > 0;) {
        if (!_touches[i].IsClosed) {
            continue;
        }
        if (i + 1 < _touches.size()) {
            _touches[i] = _touches.back();
            _indexByKey[_touches[i].Key] = i;
        }
        _touches.pop_back();
    }
}

/// Box2D reports contacts before it solves them, so the velocities are still those of the impact.
void ContactBook::Describe(Touch& touch, b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const b2Vec2 velocity =
        contact.GetFixtureB()->GetBody()->GetLinearVelocity() - contact.GetFixtureA()->GetBody()->GetLinearVelocity();
    // Box2D's normal runs from A to B. The touch is stored as the first side sees it: the normal
    // points towards it, and the velocity is the second's relative to it. If A is first and at
    // rest, and B falls on it at (0, -8) in Box2D's units with the normal (0, 1), the touch gets
    // (0, -1) and (0, -2).
    const float order = touch.Sides[0].Collider == &ColliderOf(*contact.GetFixtureA()) ? 1 : -1;
    touch.Point = FromBox(manifold.points[0]);
    touch.Normal = Vec2(manifold.normal.x, manifold.normal.y) * -order;
    touch.RelativeVelocity = FromBox(velocity) * order;
}

void ContactBook::BeginContact(b2Contact* contact) {
    ColliderLink& first = ColliderOf(*contact->GetFixtureA());
    ColliderLink& second = ColliderOf(*contact->GetFixtureB());
    Touch* known = Find(first, second);
    Touch& touch = known ? *known : Open(first, second);
    // Each pair of pieces that touch is a contact of its own, and only the first describes the
    // touch.
    if (++touch.Count == 1) {
        Describe(touch, *contact);
    }
}

void ContactBook::EndContact(b2Contact* contact) {
    if (Touch* touch = Find(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()))) {
        // Reaching zero closes nothing yet: a pair that meets again before `Announce`, as after a
        // rebuild, gets neither exit nor enter.
        --touch->Count;
    }
}

void ContactBook::PreSolve(b2Contact* contact, const b2Manifold*) {
    contact->SetRestitutionThreshold(BounceThreshold * BoxScale);
    // Most contacts want no stay events, and are told from their fixtures alone.
    if (WantsStay(*contact->GetFixtureA()) && WantsStay(*contact->GetFixtureB())) {
        if (Touch* touch = Find(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()))) {
            Describe(*touch, *contact);
        }
    }
}

void ContactBook::Announce() {
    // Settled before any handler runs, since one that rebuilds a collider drops its counts until the next step.
    for (Touch& touch : _touches) {
        if (!touch.IsClosed && touch.Count == 0) {
            Close(touch);
        } else if (touch.IsTrigger) {
            // A trigger's overlap has to be counted afresh before the next call, which otherwise
            // closes it.
            touch.Count = 0;
        }
    }
    SendExits();

    // Handlers can close touches, but only a step opens them, so the list stays in place.
    for (Touch& touch : _touches) {
        if (touch.IsClosed || (touch.IsAnnounced && !touch.WantsStay)) {
            continue;
        }
        _isSending = true;
        if (touch.IsAnnounced) {
            Send(touch, Stage::Stay);
        } else {
            Enter(touch);
        }
        _isSending = false;
        SendExits();
    }
    SweepOutClosed();
}

void ContactBook::EndTouches(ColliderLink& collider) {
    // `TouchCount` falls with each `Close`, so the search stops once the collider's last touch is
    // closed.
    for (std::size_t i = _touches.size(); i-- > 0 && collider.TouchCount > 0;) {
        Touch& touch = _touches[i];
        if (!touch.IsClosed && (touch.Sides[0].Collider == &collider || touch.Sides[1].Collider == &collider)) {
            Close(touch);
        }
    }
    SendExits();
}

void ContactBook::AppendOverlapping(const Node& triggerNode, std::vector<Collider*>& colliders) const {
    for (const Touch& touch : _touches) {
        if (touch.IsClosed || !touch.IsTrigger) {
            continue;
        }
        // The trigger that found the overlap is the first side.
        const ColliderLink& other = *touch.Sides[1].Collider;
        // Static colliders and other triggers are left out. If two triggers on the node overlap
        // the same collider, it is added twice.
        if (&touch.Sides[0].Collider->Owner().GetNode() == &triggerNode && !other.IsTrigger() && other.Carrier()) {
            colliders.push_back(&other.Owner());
        }
    }
}

void ContactBook::Enter(Touch& touch) {
    // Set before the event is sent, so that a handler which ends the touch still brings about its
    // exit.
    touch.IsAnnounced = true;
    for (Side& side : touch.Sides) {
        const Node& node = side.Collider->Owner().GetNode();
        const Body* body = BodyOf(*side.Collider);
        // A body on the collider's own node is not noted, or its listeners would hear each event
        // twice.
        if (body && &body->GetNode() != &node) {
            side.BodyNode = body->GetNode();
            touch.WantsStay |= side.BodyNode->GetComponent<ContactStayListener>() != nullptr;
        }
        touch.WantsStay |= node.GetComponent<ContactStayListener>() != nullptr;
    }
    // A loop of its own, since listeners on either side can make the touch want stay events, and
    // both colliders must then be counted. `Close` takes these counts back.
    for (const Side& side : touch.Sides) {
        if (touch.WantsStay) {
            side.Collider->CountStay(1);
        }
    }
    Send(touch, Stage::Enter);
}

/// An exit that a handler causes waits for the event in progress, so that nobody hears it before the enter.
void ContactBook::SendExits() {
    if (_isSending) {
        return;
    }
    _isSending = true;
    // The size is read again each round, since an exit handler can close further touches and so
    // add to `_exits`.
    for (std::size_t i = 0; i < _exits.size(); ++i) {
        Send(_touches[_exits[i]], Stage::Exit);
    }
    _exits.clear();
    _isSending = false;
}

void ContactBook::Send(const Touch& touch, Stage stage) {
    for (std::size_t side = 0; side < touch.Sides.size(); ++side) {
        for (const Node* node : {&touch.Sides[side].Collider->Owner().GetNode(), touch.Sides[side].BodyNode.Get()}) {
            // A handler may add components, which have not started and so hear nothing.
            const std::size_t count = node ? node->Components().size() : 0;
            for (std::size_t i = 0; i < count; ++i) {
                const Component& component = *node->Components()[i];
                // A listener on a node that is being switched off must still hear what ends with it.
                const bool listens = stage == Stage::Exit ? component.IsEnabled() : component.IsActiveAndEnabled();
                if (listens && component.As<ContactListener>()) {
                    Errors::Guard(component.ClassName(), [&] { Send(touch, stage, side, component); });
                }
            }
        }
    }
}

void ContactBook::Send(const Touch& touch, Stage stage, std::size_t side, const Component& component) {
    ContactListener& listener = *component.As<ContactListener>();
    ContactStayListener* stayListener = component.As<ContactStayListener>();
    const ColliderLink& other = *touch.Sides[1 - side].Collider;
    // The second side gets both stored vectors turned round, so the normal points towards the
    // receiver on either side.
    const float order = side == 0 ? 1 : -1;
    const Collision collision{.Own = touch.Sides[side].Collider->Owner(),
                              .Other = other.Owner(),
                              .OtherBody = BodyOf(other),
                              .Point = touch.Point,
                              .Normal = touch.Normal * order,
                              .RelativeVelocity = touch.RelativeVelocity * order};

    if (stage == Stage::Enter) {
        touch.IsTrigger ? listener.OnTriggerEnter(other.Owner()) : listener.OnCollisionEnter(collision);
    } else if (stage == Stage::Exit) {
        touch.IsTrigger ? listener.OnTriggerExit(other.Owner()) : listener.OnCollisionExit(collision);
    } else if (stayListener) {
        touch.IsTrigger ? stayListener->OnTriggerStay(other.Owner()) : stayListener->OnCollisionStay(collision);
    }
}

}  // namespace engine
