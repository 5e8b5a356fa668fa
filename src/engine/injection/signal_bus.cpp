/*
 * Keeps signal channels by type key; firing, subscribing and unsubscribing all reach their channel
 * through Find, so an undeclared type throws before any handler is touched.
 */
#include "engine/injection/signal_bus.h"

#include <fmt/format.h>

namespace engine {

std::size_t SignalBus::SubscriberCount() const {
    std::size_t count = 0;
    for (const auto& [key, channel] : _channels) {
        count += channel->SubscriberCount();
    }
    return count;
}

detail::EventBase& SignalBus::Find(TypeKey key, std::string_view name) const {
    const auto channel = _channels.find(key);
    if (channel == _channels.end()) {
        throw std::logic_error(fmt::format("The signal {} has not been declared", name));
    }
    return *channel->second;
}

}  // namespace engine
