#include "engine/core/event.h"

#include <algorithm>

#include "engine/core/prefetch.h"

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
    const std::vector<Handlers::Entry>& entries = snapshot->Entries;
    // A long list, such as a phase of the frame, leads to handlers and owners that lie apart: a few turns ahead, what
    // tells whether an owner is still there is asked for, and the handler with what it calls.
    constexpr std::size_t HandlerBytes = 2 * sizeof(void*);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i + PrefetchLead < entries.size()) {
            entries[i + PrefetchLead].Subscriber.PrefetchLife();
            Prefetch(entries[i + PrefetchLead].Function.get(), HandlerBytes);
        }
        if (entries[i].Subscriber.IsAlive()) {
            entries[i].Function->Call(arguments);
        }
    }
}

}  // namespace engine::detail
