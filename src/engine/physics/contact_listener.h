#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders/collider.h"

namespace engine {

/// Two solid colliders in touch, as one of them sees it.
struct Collision {
    Ref<Collider> Own;
    Ref<Collider> Other;
    /// The body of the other collider; empty for a static one.
    Ref<Body> OtherBody;
    /// The first point of contact, in world space.
    Vec2 Point{0, 0};
    /// Points away from the other collider: the way it pushes the own one.
    Vec2 Normal{0, 1};
    /// The other body's velocity less the own, before the step resolved the contact.
    Vec2 RelativeVelocity{0, 0};
};

/// Implemented by an enabled component that hears of the contacts of the colliders on its node, and of all the
/// colliders of a body on its node. Both sides of a contact are told, once for each pair of colliders, after the step,
/// so a handler may create and destroy freely. Every enter is followed by an exit; for a collider that is disabled or
/// destroyed it comes at once, while the collider still exists.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    /// The point, normal and velocity are the last that were known.
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    /// At least one of the two colliders is a trigger, and at least one has a body.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

/// A listener that is also told, after every later step, of each contact that began while it was there.
class ContactStayListener : public ContactListener {
public:
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
};

}  // namespace engine
