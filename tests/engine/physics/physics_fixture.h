/*
 * Gives the physics tests a world of their own, short ways to fill it, a recorder of contacts and
 * a matcher for points. The helpers build on one another: a box with a body is a block with a body
 * added, and a block is a node with a collider. What they make goes under the persistent scene,
 * and nothing moves until a test calls Step.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace engine {

/// Matches a point within a distance of another.
inline auto IsNear(Vec2 expected, float tolerance = 0.01f) {
    // The tolerance holds for each axis by itself, so the area accepted is a square: at 0.01 a
    // point that is off by 0.009 on both axes passes, though it is 0.0127 away.
    return testing::AllOf(
        testing::ResultOf(
            "x", [](Vec2 v) { return v.x; }, testing::FloatNear(expected.x, tolerance)),
        testing::ResultOf("y", [](Vec2 v) { return v.y; }, testing::FloatNear(expected.y, tolerance)));
}

/// Writes down the contacts that it hears of, as "enter Ground".
class ContactRecorder final : public Component, public ContactListener {
public:
    std::vector<std::string> Heard;
    // Set by OnCollisionEnter alone, so an exit or a trigger leaves it as it was.
    Collision Last;
    std::function<void(const Collision&)> OnEnter;

private:
    void OnCollisionEnter(const Collision& collision) override {
        Note("enter ", *collision.Other);
        Last = collision;
        // Runs after Heard and Last are written, so the callback can read both. It may be left
        // empty.
        if (OnEnter) {
            OnEnter(collision);
        }
    }
    void OnCollisionExit(const Collision& collision) override { Note("exit ", *collision.Other); }
    void OnTriggerEnter(Collider& other) override { Note("in ", other); }
    void OnTriggerExit(Collider& other) override { Note("out ", other); }
    void Note(const std::string& what, const Collider& other) { Heard.push_back(what + other.GetNode().Name()); }
};

/// An empty world, and short ways to fill it.
class PhysicsFixture : public testing::Test {
protected:
    static Node& AddNode(const std::string& name, Vec2 position, Node* parent = nullptr) {
        return parent ? parent->AddChild(name, position) : Scenes::Persistent().AddRoot(name, position);
    }

    /// A box without a body of its own.
    static BoxCollider& AddBlock(const std::string& name, Vec2 position, Vec2 size = {1, 1}, Node* parent = nullptr) {
        auto& collider = AddNode(name, position, parent).AddComponent<BoxCollider>();
        collider.SetSize(size);
        return collider;
    }

    // The collider is there before the body is added to the same node.
    static Body& AddBox(const std::string& name, Vec2 position, Vec2 size = {1, 1}, Node* parent = nullptr) {
        return AddBlock(name, position, size, parent).GetNode().AddComponent<Body>();
    }

    /// Its top is at height 0.
    static BoxCollider& AddGround() { return AddBlock("Ground", {0, -1}, {200, 2}); }

    template <class T>
    static T& Add(Component& beside) {
        return beside.GetNode().AddComponent<T>();
    }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // A frame exactly one fixed step long, so at the normal time scale the count is also
            // the number of physics steps.
            Run.RunFrame(Time::DefaultFixedStep);
        }
    }

    // GoogleTest makes a new fixture for each test, so each begins with a Runtime of its own.
    Runtime Run;
};

}  // namespace engine
