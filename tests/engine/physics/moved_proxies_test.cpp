#include <bit>
#include <functional>
#include <memory>
#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <gtest/gtest.h>

#include "engine/physics/simulation/moved_proxies.h"

namespace engine {
namespace {

/// A pile of old boxes, and a new pile made over them in one frame, as a load makes it.
struct Pile {
    b2World World{{0, -10}};
    std::vector<b2Body*> Old;
    std::vector<b2Body*> New;

    b2Body* AddBox(float x, float y) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = {x, y};
        b2Body* body = World.CreateBody(&definition);
        b2PolygonShape shape;
        shape.SetAsBox(0.5f, 0.5f);
        body->CreateFixture(&shape, 1);
        return body;
    }

    Pile() {
        b2BodyDef ground;
        b2PolygonShape floor;
        floor.SetAsBox(50, 1, {0, -1}, 0);
        World.CreateBody(&ground)->CreateFixture(&floor, 0);
        for (int i = 0; i < 40; ++i) {
            Old.push_back(AddBox(static_cast<float>(i % 8) * 1.1f - 4, 0.5f + static_cast<float>(i / 8) * 1.05f));
        }
        for (int i = 0; i < 30; ++i) {
            World.Step(1 / 60.0f, 8, 3);
        }
        // Some old boxes are in the buffer too: one moved by hand, one refiltered, and one there twice.
        Old[3]->SetTransform({-20, 3}, 0.3f);
        Old[5]->GetFixtureList()->Refilter();
        Old[7]->GetFixtureList()->Refilter();
        Old[7]->GetFixtureList()->Refilter();
        for (int i = 0; i < 40; ++i) {
            New.push_back(AddBox(static_cast<float>(i % 8) * 1.1f - 4.2f, 0.6f + static_cast<float>(i / 8) * 1.05f));
        }
    }

    /// Every bit of every pose and speed, and the order of the contacts.
    std::vector<std::uint32_t> State() const {
        std::vector<std::uint32_t> bits;
        for (const b2Body* body = World.GetBodyList(); body; body = body->GetNext()) {
            for (const float value :
                 {body->GetPosition().x, body->GetPosition().y, body->GetAngle(), body->GetLinearVelocity().x,
                  body->GetLinearVelocity().y, body->GetAngularVelocity()}) {
                bits.push_back(std::bit_cast<std::uint32_t>(value));
            }
        }
        for (const b2Contact* contact = World.GetContactList(); contact; contact = contact->GetNext()) {
            bits.push_back(std::bit_cast<std::uint32_t>(contact->GetFixtureA()->GetBody()->GetPosition().x));
            bits.push_back(std::bit_cast<std::uint32_t>(contact->GetFixtureB()->GetBody()->GetPosition().y));
        }
        return bits;
    }
};

void DestroyFixtures(b2Body& body, const std::function<void(b2Body&, b2Fixture*)>& destroy) {
    while (b2Fixture* fixture = body.GetFixtureList()) {
        destroy(body, fixture);
    }
}

// The shortcut must leave Box2D exactly as its own search does, or play after a load differs in the last bit.
TEST(MovedProxiesTest, DestroyingTheOldPileLeavesTheWorldAsBox2DsOwnDestroyDoes) {
    const auto reference = std::make_unique<Pile>();
    const auto pile = std::make_unique<Pile>();
    MovedProxies moved(pile->World);
    // The new boxes rebuilt once, as loaded colliders are, which must be searched for.
    for (Pile* each : {reference.get(), pile.get()}) {
        for (int i = 0; i < 40; i += 7) {
            b2Body& body = *each->New[i];
            if (i == 14) {
                // Placed after it was made, as a loaded object is: in the buffer twice.
                body.SetTransform({-15, 4}, 0);
            }
            b2PolygonShape shape;
            shape.SetAsBox(0.45f, 0.5f);
            if (each == pile.get()) {
                moved.DestroyFixture(body, body.GetFixtureList());
            } else {
                body.DestroyFixture(body.GetFixtureList());
            }
            body.CreateFixture(&shape, 1);
        }
    }
    for (b2Body* body : reference->Old) {
        DestroyFixtures(*body, [](b2Body& carrier, b2Fixture* fixture) { carrier.DestroyFixture(fixture); });
        reference->World.DestroyBody(body);
    }
    for (b2Body* body : pile->Old) {
        DestroyFixtures(*body, [&](b2Body& carrier, b2Fixture* fixture) { moved.DestroyFixture(carrier, fixture); });
        pile->World.DestroyBody(body);
    }
    ASSERT_EQ(pile->World.GetBodyCount(), reference->World.GetBodyCount());
    EXPECT_EQ(pile->World.GetProxyCount(), reference->World.GetProxyCount());

    for (int i = 0; i < 240; ++i) {
        reference->World.Step(1 / 60.0f, 8, 3);
        pile->World.Step(1 / 60.0f, 8, 3);
        moved.Forget();
        if (i == 100) {
            // After a step nothing old is left in the buffer, and a new destroy searches it afresh.
            for (Pile* each : {reference.get(), pile.get()}) {
                each->New[9]->SetTransform({20, 2}, 0);
            }
            moved.DestroyFixture(*pile->New[9], pile->New[9]->GetFixtureList());
            reference->New[9]->DestroyFixture(reference->New[9]->GetFixtureList());
            moved.DestroyFixture(*pile->New[10], pile->New[10]->GetFixtureList());
            reference->New[10]->DestroyFixture(reference->New[10]->GetFixtureList());
        }
    }
    EXPECT_EQ(pile->State(), reference->State());
    EXPECT_GT(pile->World.GetContactCount(), 30);
}

}  // namespace
}  // namespace engine
