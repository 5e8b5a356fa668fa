#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/core/event.h"
#include "engine/core/type_name.h"

namespace engine {

/// One `Event` for each declared signal type, with the same rules. A handler takes `const Signal&`, or nothing.
/// Using a type that was not declared throws.
class SignalBus {
public:
    template <class... Signal>
    void Declare() {
        (_channels.try_emplace(KeyOfType<Signal>(), std::make_shared<Event<const Signal&>>()), ...);
    }

    template <class Signal>
    void Fire(const Signal& signal = {}) const {
        Channel<Signal>().Fire(signal);
    }

    /// `bus.Subscribe<ObjectSelectedSignal>(this, &Menu::Open)`
    template <class Signal, class T, class Handler>
    void Subscribe(T* owner, Handler handler) {
        Channel<Signal>().Subscribe(owner, std::move(handler));
    }

    /// Removes one subscription of the member or, without a member, all of the owner's for this signal.
    template <class Signal, class... Member>
    void Unsubscribe(const Owner& owner, Member... member) {
        Channel<Signal>().Unsubscribe(owner, member...);
    }

    /// The live subscriptions to all signals.
    std::size_t SubscriberCount() const;

private:
    template <class Signal>
    Event<const Signal&>& Channel() const {
        return static_cast<Event<const Signal&>&>(Find(KeyOfType<Signal>(), TypeName<Signal>()));
    }

    detail::EventBase& Find(TypeKey key, std::string_view name) const;

    std::unordered_map<TypeKey, std::shared_ptr<detail::EventBase>> _channels;
};

}  // namespace engine
