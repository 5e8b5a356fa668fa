#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>

#include "engine/core/object.h"
#include "engine/core/prefetch.h"

namespace engine {

/// Thrown by the use of an empty or dead `Ref`.
class DeadReference : public std::logic_error {
public:
    DeadReference() : std::logic_error("A reference was used that is empty or whose target has been destroyed") {}
};

namespace detail {
[[noreturn]] void ThrowDeadReference();
/// Throws when the target is no `Object`.
Handle IdentityOf(const Object* target);
}  // namespace detail

/// A stored reference to an `Object`, or to an interface of one. It is false once its target has gone, and using it
/// then throws. It keeps its identity after that, so it can serve as a key. `T` may be incomplete where it is stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _identity(target ? detail::IdentityOf(AsObject(target)) : Handle{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _identity(other.Identity()) {}

    /// The target, or null when there is none any more.
    T* Get() const { return _identity.IsAlive() ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_identity.IsAlive()) {
            detail::ThrowDeadReference();
        }
        return *_target;
    }

    explicit operator bool() const { return _identity.IsAlive(); }
    /// Starts to fetch the first bytes of the target, which may have gone, and what tells whether it has.
    void Prefetch(std::size_t bytes) const {
        _identity.PrefetchLife();
        engine::Prefetch(_target, bytes);
    }
    /// Starts to fetch bytes that lie this far into the target, which may have gone, and what tells whether it has.
    void PrefetchAt(std::size_t offset, std::size_t bytes) const {
        _identity.PrefetchLife();
        if (_target) {
            engine::Prefetch(reinterpret_cast<const std::byte*>(_target) + offset, bytes);
        }
    }
    Handle Identity() const { return _identity; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _identity == other.Identity();
    }
    /// A dead reference equals null.
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Handle _identity;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

/// The first parameter of a static or free coroutine, and whatever else only ties its life to an object.
using Owner = Ref<const Object>;

/// An owner that lasts until the game stops.
Owner RunOwner();

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const { return ref.Identity().Bits(); }
};
