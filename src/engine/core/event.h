#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

namespace detail {

/// The bytes of a pointer to a member function, by which a subscription is found again.
using MemberKey = std::array<std::uintptr_t, 2>;

template <class Member>
MemberKey KeyOf(Member member) {
    static_assert(sizeof member == sizeof(MemberKey));
    MemberKey key;
    std::memcpy(key.data(), &member, sizeof key);
    return key;
}

/// What every `Event` shares, whatever its arguments.
class EventBase {
public:
    /// Removes all of the owner's handlers.
    void Unsubscribe(const Owner& owner);

    /// Removes the newest subscription of that member, if there is one.
    template <class Member>
        requires std::is_member_function_pointer_v<Member>
    void Unsubscribe(const Owner& owner, Member member) {
        Remove(owner.Identity(), KeyOf(member));
    }

    void Clear() { _handlers.reset(); }
    std::size_t SubscriberCount() const;
    bool HasSubscribers() const { return _handlers && SubscriberCount() > 0; }

protected:
    struct Callable {
        virtual ~Callable() = default;
        virtual void Call(void* const* arguments) = 0;
    };

    EventBase() = default;
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase();

    void Add(Handle owner, MemberKey key, Callable* adopted);
    void Remove(Handle owner, MemberKey key);
    void Dispatch(void* const* arguments) const;

    struct Handlers;
    /// Shared with the firings in progress, and copied before a change while there are any.
    std::shared_ptr<Handlers> _handlers;
};

}  // namespace detail

/// A multicast callback. Each subscription has an owner and ends with it, so nobody has to unsubscribe on the way out.
/// A firing calls the handlers that were subscribed when it began, in order, less those whose owner has gone. It may
/// be re-entered, and the event may be destroyed by it. A handler takes all of the arguments, or none.
template <class... Args>
class Event : public detail::EventBase {
public:
    /// `event.Subscribe(this, &Door::OnKnock)`
    template <class T, class Member>
        requires std::is_member_function_pointer_v<Member>
    void Subscribe(T* owner, Member member) {
        Add(Owner(AsObject(owner)).Identity(), detail::KeyOf(member),
            new Handler<BoundMember<T, Member>>({owner, member}));
    }

    /// `event.Subscribe(this, [this](int count) { ... })`
    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    void Subscribe(const Owner& owner, Function function) {
        Add(owner.Identity(), {}, new Handler<Function>(std::move(function)));
    }

    /// Subscribes the member in place of an earlier subscription of it, for code that may run many times.
    template <class T, class Member>
    void Resubscribe(T* owner, Member member) {
        Unsubscribe(AsObject(owner), member);
        Subscribe(owner, member);
    }

    void Fire(Args... args) const {
        if (_handlers) {
            void* const arguments[] = {const_cast<void*>(static_cast<const void*>(std::addressof(args)))..., nullptr};
            Dispatch(arguments);
        }
    }

private:
    template <class T, class Member>
    struct BoundMember {
        T* Target;
        Member Function;

        template <class... Given>
        auto operator()(Given&... given) -> decltype((Target->*Function)(given...)) {
            return (Target->*Function)(given...);
        }
    };

    template <class Function>
    struct Handler final : Callable {
        explicit Handler(Function function) : Target(std::move(function)) {}
        void Call(void* const* arguments) override { CallWith(arguments, std::index_sequence_for<Args...>()); }

        template <std::size_t... Index>
        void CallWith([[maybe_unused]] void* const* arguments, std::index_sequence<Index...>) {
            if constexpr (std::is_invocable_v<Function&, Args&...>) {
                Target(*static_cast<std::remove_reference_t<Args>*>(arguments[Index])...);
            } else {
                Target();
            }
        }

        Function Target;
    };
};

}  // namespace engine
