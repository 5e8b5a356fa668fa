/*
 * Copies a Box2D world through the library's public getters and definitions, so that the physics
 * can be stepped without the game. The constructor does all the copying: world settings, then
 * bodies with their fixtures and masses, then the joints, which need both of their bodies to
 * exist. Afterwards the two worlds move apart freely, but one link remains: each copied fixture
 * points to its original, and `ShouldCollide` follows that pointer to ask the original's filter.
 * The original world, its fixtures and its filter must therefore outlive any stepping of the copy.
 */
#include "bare_world.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <box2d/box2d.h>

namespace plonx {
namespace {

// Takes the state as it is now, sleep included, so a pile at rest starts at rest in the copy. Mass
// is not part of a body definition and is set later, and the body's user data is left empty.
b2BodyDef DefinitionOf(const b2Body& body) {
    b2BodyDef definition;
    definition.type = body.GetType();
    definition.position = body.GetPosition();
    definition.angle = body.GetAngle();
    definition.linearVelocity = body.GetLinearVelocity();
    definition.angularVelocity = body.GetAngularVelocity();
    definition.linearDamping = body.GetLinearDamping();
    definition.angularDamping = body.GetAngularDamping();
    definition.allowSleep = body.IsSleepingAllowed();
    definition.awake = body.IsAwake();
    definition.fixedRotation = body.IsFixedRotation();
    definition.bullet = body.IsBullet();
    definition.enabled = body.IsEnabled();
    definition.gravityScale = body.GetGravityScale();
    return definition;
}

b2FixtureDef DefinitionOf(b2Fixture& fixture) {
    b2FixtureDef definition;
    // The copy leads to its original, for the filter.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&fixture);
    // Only borrowed: `CreateFixture` clones the shape, so the two worlds share no geometry.
    definition.shape = fixture.GetShape();
    definition.friction = fixture.GetFriction();
    definition.restitution = fixture.GetRestitution();
    definition.restitutionThreshold = fixture.GetRestitutionThreshold();
    definition.density = fixture.GetDensity();
    definition.isSensor = fixture.IsSensor();
    definition.filter = fixture.GetFilterData();
    return definition;
}

// Fills in what the definitions of all joint kinds have in common. The bodies are the copies,
// while the joint is the original, and A and B must keep their order because anchors, axes and
// angles are relative to one or the other.
template <class Definition>
Definition Between(b2Joint& joint, b2Body& a, b2Body& b) {
    Definition definition;
    definition.bodyA = &a;
    definition.bodyB = &b;
    definition.collideConnected = joint.GetCollideConnected();
    return definition;
}

// Makes the joint's counterpart between two bodies of the copy. The type tag decides the cast, so
// each case may use the getters of its own kind. Definitions carry settings but not the impulses
// that the solver has gathered, so a copied joint starts without them.
b2Joint* CopyJoint(b2World& box, b2Joint& joint, b2Body& a, b2Body& b) {
    switch (joint.GetType()) {
        case e_revoluteJoint: {
            auto& from = static_cast<b2RevoluteJoint&>(joint);
            auto definition = Between<b2RevoluteJointDef>(joint, a, b);
            // Local anchors and the reference angle are carried over directly. The definition's
            // `Initialize` would derive them from the present pose instead: a joint now bent by 30
            // degrees would count as straight, and its limits would shift by those 30 degrees.
            definition.localAnchorA = from.GetLocalAnchorA();
            definition.localAnchorB = from.GetLocalAnchorB();
            definition.referenceAngle = from.GetReferenceAngle();
            definition.enableLimit = from.IsLimitEnabled();
            definition.lowerAngle = from.GetLowerLimit();
            definition.upperAngle = from.GetUpperLimit();
            definition.enableMotor = from.IsMotorEnabled();
            definition.motorSpeed = from.GetMotorSpeed();
            definition.maxMotorTorque = from.GetMaxMotorTorque();
            return box.CreateJoint(&definition);
        }
        case e_prismaticJoint: {
            auto& from = static_cast<b2PrismaticJoint&>(joint);
            auto definition = Between<b2PrismaticJointDef>(joint, a, b);
            definition.localAnchorA = from.GetLocalAnchorA();
            definition.localAnchorB = from.GetLocalAnchorB();
            // The axis is fixed in body A's frame, so it is copied in local form and stays right
            // however A is turned at this moment.
            definition.localAxisA = from.GetLocalAxisA();
            definition.referenceAngle = from.GetReferenceAngle();
            definition.enableLimit = from.IsLimitEnabled();
            definition.lowerTranslation = from.GetLowerLimit();
            definition.upperTranslation = from.GetUpperLimit();
            definition.enableMotor = from.IsMotorEnabled();
            definition.motorSpeed = from.GetMotorSpeed();
            definition.maxMotorForce = from.GetMaxMotorForce();
            return box.CreateJoint(&definition);
        }
        case e_wheelJoint: {
            auto& from = static_cast<b2WheelJoint&>(joint);
            auto definition = Between<b2WheelJointDef>(joint, a, b);
            definition.localAnchorA = from.GetLocalAnchorA();
            definition.localAnchorB = from.GetLocalAnchorB();
            definition.localAxisA = from.GetLocalAxisA();
            definition.enableLimit = from.IsLimitEnabled();
            definition.lowerTranslation = from.GetLowerLimit();
            definition.upperTranslation = from.GetUpperLimit();
            definition.enableMotor = from.IsMotorEnabled();
            definition.motorSpeed = from.GetMotorSpeed();
            definition.maxMotorTorque = from.GetMaxMotorTorque();
            // The spring is copied as stiffness and damping, the form in which the joint holds it,
            // so no conversion from a frequency and the bodies' masses is needed.
            definition.stiffness = from.GetStiffness();
            definition.damping = from.GetDamping();
            return box.CreateJoint(&definition);
        }
        case e_weldJoint: {
            auto& from = static_cast<b2WeldJoint&>(joint);
            auto definition = Between<b2WeldJointDef>(joint, a, b);
            definition.localAnchorA = from.GetLocalAnchorA();
            definition.localAnchorB = from.GetLocalAnchorB();
            definition.referenceAngle = from.GetReferenceAngle();
            definition.stiffness = from.GetStiffness();
            definition.damping = from.GetDamping();
            return box.CreateJoint(&definition);
        }
        case e_distanceJoint: {
            auto& from = static_cast<b2DistanceJoint&>(joint);
            auto definition = Between<b2DistanceJointDef>(joint, a, b);
            definition.localAnchorA = from.GetLocalAnchorA();
            definition.localAnchorB = from.GetLocalAnchorB();
            // This is the rest length, not the present distance: a spring that is stretched now
            // stays stretched in the copy and pulls back.
            definition.length = from.GetLength();
            definition.minLength = from.GetMinLength();
            definition.maxLength = from.GetMaxLength();
            definition.stiffness = from.GetStiffness();
            definition.damping = from.GetDamping();
            return box.CreateJoint(&definition);
        }
        case e_mouseJoint: {
            auto& from = static_cast<b2MouseJoint&>(joint);
            auto definition = Between<b2MouseJointDef>(joint, a, b);
            // The anchor on the body is where the target was when the joint was made.
            definition.target = from.GetAnchorB();
            definition.maxForce = from.GetMaxForce();
            definition.stiffness = from.GetStiffness();
            definition.damping = from.GetDamping();
            // The definition's target fixes the point by which the body is held, so the real
            // target can only follow after creation. With the grip at (1, 0) and the target at (3,
            // 0), the joint is made at (1, 0) and then pulled towards (3, 0); made at (3, 0), it
            // would hold the wrong point and not pull at all.
            auto* copy = static_cast<b2MouseJoint*>(box.CreateJoint(&definition));
            copy->SetTarget(from.GetTarget());
            return copy;
        }
        case e_motorJoint: {
            auto& from = static_cast<b2MotorJoint&>(joint);
            auto definition = Between<b2MotorJointDef>(joint, a, b);
            // A motor joint has no anchors: it drives B towards this offset and angle relative to
            // A, so the wanted offsets are copied and not the present ones.
            definition.linearOffset = from.GetLinearOffset();
            definition.angularOffset = from.GetAngularOffset();
            definition.maxForce = from.GetMaxForce();
            definition.maxTorque = from.GetMaxTorque();
            definition.correctionFactor = from.GetCorrectionFactor();
            return box.CreateJoint(&definition);
        }
        // Pulley, gear and friction joints end here. Leaving one out silently would make the copy
        // a different and cheaper scene, and its time no fair floor.
        default:
            throw std::runtime_error("A joint of a kind that the copy does not know");
    }
}

}  // namespace

BareWorld::BareWorld(b2World& original)
    : _originalFilter(original.GetContactManager().m_contactFilter),
      _box(std::make_unique<b2World>(original.GetGravity())) {
    // These switches change how much work a step does, so they have to match for the two worlds'
    // times to be comparable.
    _box->SetContinuousPhysics(original.GetContinuousPhysics());
    _box->SetAllowSleeping(original.GetAllowSleeping());
    _box->SetWarmStarting(original.GetWarmStarting());
    _box->SetSubStepping(original.GetSubStepping());
    // The box keeps this object's address, which is one reason why a `BareWorld` cannot be copied.
    _box->SetContactFilter(this);

    // Leads from an original body to its copy, for the joints below.
    std::unordered_map<const b2Body*, b2Body*> bodies;
    // Box2D lists the newest first: the copy is made in the order in which the original was.
    std::vector<b2Body*> inOrder;
    for (b2Body* body = original.GetBodyList(); body; body = body->GetNext()) {
        inOrder.push_back(body);
    }
    for (auto body = inOrder.rbegin(); body != inOrder.rend(); ++body) {
        const b2BodyDef definition = DefinitionOf(**body);
        b2Body* copy = _box->CreateBody(&definition);
        bodies.emplace(*body, copy);
        std::vector<b2Fixture*> fixtures;
        for (b2Fixture* fixture = (*body)->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            fixtures.push_back(fixture);
        }
        // Fixtures are listed newest first too. Those added as A, B, C are read as C, B, A, and
        // walking backwards adds them as A, B, C again, so the copy's list has the original's
        // order.
        for (auto fixture = fixtures.rbegin(); fixture != fixtures.rend(); ++fixture) {
            const b2FixtureDef fixtureDefinition = DefinitionOf(**fixture);
            copy->CreateFixture(&fixtureDefinition);
        }
        // Masses as the game set them, which need not be the fixtures' own.
        b2MassData mass;
        (*body)->GetMassData(&mass);
        // This has to come after the fixtures, because adding one with a density recomputes the
        // body's mass and would overwrite it. Static and kinematic bodies have no mass to set.
        if ((*body)->GetType() == b2_dynamicBody) {
            copy->SetMassData(&mass);
        }
    }
    std::vector<b2Joint*> joints;
    for (b2Joint* joint = original.GetJointList(); joint; joint = joint->GetNext()) {
        joints.push_back(joint);
    }
    for (auto joint = joints.rbegin(); joint != joints.rend(); ++joint) {
        // `at` finds both bodies, since every body of the original was entered above. The joints
        // are made oldest first, like the bodies, as the solver's result depends on their order.
        CopyJoint(*_box, **joint, *bodies.at((*joint)->GetBodyA()), *bodies.at((*joint)->GetBodyB()));
    }
}

// Box2D asks this during a step of the copy, with two copied fixtures. The original's filter is
// handed the originals, so whatever it looks up through a fixture or its body is there, which the
// copies do not offer.
bool BareWorld::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    const auto original = [](b2Fixture* copy) { return reinterpret_cast<b2Fixture*>(copy->GetUserData().pointer); };
    return _originalFilter->ShouldCollide(original(first), original(second));
}

}  // namespace plonx
