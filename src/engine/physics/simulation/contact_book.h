#pragma once

#include <array>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "engine/physics/contact_listener.h"
#include "engine/physics/simulation/collider_link.h"

namespace engine {

/// Knows which pairs of colliders touch, however many fixtures they have and however often those are rebuilt,
/// and tells the listeners after the step.
class ContactBook final : public b2ContactListener {
public:
    /// An impact slower than this does not bounce.
    float BounceThreshold = 1;

    /// Notes that a trigger and another collider overlap after this step.
    /// `overlaps` is asked unless that is known already.
    template <class Test>
    void NoteOverlap(ColliderLink& first, ColliderLink& second, Test overlaps) {
        Touch* touch = Find(first, second);
        if ((!touch || touch->Count == 0) && overlaps()) {
            (touch ? *touch : Open(first, second)).Count = 1;
        }
    }

    /// Sends the step's enter, stay and exit events.
    void Announce();
    /// Ends the touches of a collider that has left the simulation, with their exit events.
    void EndTouches(ColliderLink& collider);

    /// Appends the solid colliders with a body that overlap a trigger on the node.
    void AppendOverlapping(const Node& triggerNode, std::vector<Collider*>& colliders) const;

private:
    struct Side {
        ColliderLink* Collider = nullptr;
        /// The node of its body at the enter event, when that is another than its own.
        Ref<Node> BodyNode;
    };

    struct Touch {
        std::array<Side, 2> Sides;
        /// How many pairs of fixtures touch. For a trigger: 1 once the step has found the overlap.
        int Count = 0;
        bool IsTrigger = false;
        bool IsAnnounced = false;
        bool WantsStay = false;
        /// A closed touch only waits to be swept out, and its colliders may have gone.
        bool IsClosed = false;
        /// As the first side sees them.
        Vec2 Point;
        Vec2 Normal;
        Vec2 RelativeVelocity;
        std::uint64_t Key = 0;
    };

    enum class Stage { Enter, Stay, Exit };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    Touch* Find(const ColliderLink& first, const ColliderLink& second);
    Touch& Open(ColliderLink& first, ColliderLink& second);
    void Close(Touch& touch);
    void SweepOutClosed();
    static void Describe(Touch& touch, b2Contact& contact);

    void Enter(Touch& touch);
    void SendExits();
    static void Send(const Touch& touch, Stage stage);
    static void Send(const Touch& touch, Stage stage, std::size_t side, const Component& component);

    std::vector<Touch> _touches;
    std::pmr::unsynchronized_pool_resource _indexMemory;
    std::pmr::unordered_map<std::uint64_t, std::size_t> _indexByKey{&_indexMemory};
    /// The closed touches whose exit is still to be sent.
    std::vector<std::size_t> _exits;
    bool _isSending = false;
};

}  // namespace engine
