/*
 * Checks how references and events behave when objects go away, above all in the middle of a
 * firing. Listener adds up what it hears, so its Sum tells which subscriptions ran and how often.
 */
#include <gtest/gtest.h>

#include "engine/core/event.h"

namespace engine {
namespace {

struct Listener : Object {
    void Hear(int value) { Sum += value; }
    void Count() { ++Sum; }
    int Sum = 0;
};

TEST(Ref, StaysDeadWhenItsSlotIsReusedAndThrowsOnUse) {
    auto first = std::make_unique<Listener>();
    const Ref<Listener> ref = *first;
    first.reset();
    Listener second;
    const Ref<Listener> other = second;

    // The second listener takes over the freed slot, so the slot alone cannot tell the two apart;
    // the old reference must still be dead.
    EXPECT_EQ(ref.Identity().Slot, other.Identity().Slot);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(ref == other);
    EXPECT_THROW(ref->Count(), DeadReference);
}

TEST(Event, AMemberMayBeSubscribedTwiceAndIsRemovedOnce) {
    Event<int> event;
    Listener listener;
    event.Subscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::Count);
    event.Fire(10);
    EXPECT_EQ(listener.Sum, 21);

    event.Unsubscribe(listener, &Listener::Hear);
    event.Fire(100);
    // One Hear and the Count are left: 21 + 100 + 1. Had both Hears gone, the sum would be 22.
    EXPECT_EQ(listener.Sum, 122);
    // A copy of an event starts without subscribers.
    EXPECT_FALSE(Event<int>(event).HasSubscribers());
}

TEST(Event, AFiringKeepsItsListButSkipsOwnersThatHaveGone) {
    Event<> event;
    Listener first, removed, added;
    auto destroyed = std::make_unique<Listener>();
    // Subscribed first, so that it changes the list before the others have had their turn.
    event.Subscribe(first, [&] {
        event.Unsubscribe(removed);
        event.Subscribe(&added, &Listener::Count);
        destroyed.reset();
    });
    event.Subscribe(&removed, &Listener::Count);
    event.Subscribe(destroyed.get(), &Listener::Count);

    event.Fire();
    // Still called in this firing although unsubscribed during it, while the listener added
    // meanwhile waits for the next one.
    EXPECT_EQ(removed.Sum, 1);
    EXPECT_EQ(added.Sum, 0);
    event.Fire();
    EXPECT_EQ(removed.Sum, 1);
    // The second firing subscribes it once more, but that entry is not called yet either.
    EXPECT_EQ(added.Sum, 1);
}

TEST(Event, MayBeDestroyedWithItsSubscriberWhileItFires) {
    auto event = std::make_unique<Event<int>>();
    auto owner = std::make_unique<Listener>();
    Listener later;
    event->Subscribe(*owner, [&] {
        // The event holds this very callback, yet the rest of it and the later subscriber must
        // still run.
        event.reset();
        owner.reset();
    });
    event->Subscribe(&later, &Listener::Hear);
    event->Fire(7);
    EXPECT_EQ(later.Sum, 7);
}

}  // namespace
}  // namespace engine
