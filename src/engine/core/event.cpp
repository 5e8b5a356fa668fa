#include "engine/core/event.h"

#include <algorithm>

namespace engine::detail {

struct EventBase::Handlers {
    struct Entry {
        Handle Subscriber;
        MemberKey Key;
        std::shared_ptr<Callable> Function;
    };

    /// The list, once no firing shares it.
    static std::vector<Entry>& ForWriting(std::shared_ptr<Handlers>& handlers) {
        if (!handlers) {
            handlers = std::make_shared<Handlers>();
        } else if (handlers.use_count() > 1) {
            handlers = std::make_shared<Handlers>(*handlers);
        }
        return handlers->Entries;
    }

    std::vector<Entry> Entries;
};

EventBase::~EventBase() = default;

void EventBase::Add(Handle owner, MemberKey key, Callable* adopted) {
    auto& entries = Handlers::ForWriting(_handlers);
    // Sweeping only when the list would grow keeps subscribing cheap, and the list as short as its live part allows.
    if (entries.size() == entries.capacity()) {
        std::erase_if(entries, [](const auto& entry) { return !entry.Subscriber.IsAlive(); });
        entries.reserve(entries.size() * 2);
    }
    entries.push_back({owner, key, std::shared_ptr<Callable>(adopted)});
}

void EventBase::Remove(Handle owner, MemberKey key) {
    for (std::size_t i = _handlers ? _handlers->Entries.size() : 0; i-- > 0;) {
        if (_handlers->Entries[i].Subscriber == owner && _handlers->Entries[i].Key == key) {
            auto& entries = Handlers::ForWriting(_handlers);
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void EventBase::Unsubscribe(const Owner& owner) {
    if (_handlers) {
        std::erase_if(Handlers::ForWriting(_handlers),
                      [&](const auto& entry) { return entry.Subscriber == owner.Identity(); });
    }
}

std::size_t EventBase::SubscriberCount() const {
    const auto isLive = [](const auto& entry) { return entry.Subscriber.IsAlive(); };
    return _handlers ? static_cast<std::size_t>(std::ranges::count_if(_handlers->Entries, isLive)) : 0;
}

void EventBase::Dispatch(void* const* arguments) const {
    const std::shared_ptr<const Handlers> snapshot = _handlers;
    for (const auto& entry : snapshot->Entries) {
        if (entry.Subscriber.IsAlive()) {
            entry.Function->Call(arguments);
        }
    }
}

}  // namespace engine::detail
