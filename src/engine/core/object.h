#pragma once

#include <compare>
#include <cstdint>

namespace engine {

namespace detail {
/// The current generation of every slot.
extern const std::uint32_t* Generations;
}  // namespace detail

/// Names one object for good: a slot, and the generation in which the object held it.
struct Handle {
    std::uint32_t Slot = 0;
    std::uint32_t Generation = 0;

    bool IsAlive() const { return detail::Generations[Slot] == Generation; }
    /// Starts to fetch what `IsAlive` reads.
    void PrefetchLife() const { __builtin_prefetch(&detail::Generations[Slot]); }
    std::uint64_t Bits() const { return std::uint64_t{Generation} << 32 | Slot; }
    auto operator<=>(const Handle&) const = default;
};

/// The base of whatever can be the target of a `Ref` or own subscriptions, tasks and tweens. Main thread only.
/// A copy is another object: it has none of the original's references, subscriptions or tasks.
class Object {
public:
    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Handle Identity() const { return _identity.Slot != 0 ? _identity : Enrol(); }

    /// Stops every `Routine` that this object owns. Its `Task`s go on.
    void StopRoutines() { ++_routineEpoch; }
    std::uint32_t RoutineEpoch() const { return _routineEpoch; }

protected:
    /// Ends the object's life ahead of its destructor: references turn false, and all that it owns ends.
    void Retire();

private:
    Handle Enrol() const;

    mutable Handle _identity;
    std::uint32_t _routineEpoch = 0;
};

/// The `Object` behind a pointer to a class or to an interface, or null.
template <class T>
const Object* AsObject(const T* target) {
    return dynamic_cast<const Object*>(target);
}

}  // namespace engine
