#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/input_ui/widgets/routed_event_args.h"

namespace plonx {

class UIElement;

/// The routed events that one element answers, by the names of their handlers. Of two handlers with the same name and
/// shape the newer is found, so a class replaces the handler of its base. The names must be literals.
class HandlerTable {
public:
    template <class T>
    using SenderHandler = void (T::*)(UIElement& sender);
    template <class T, class Args>
    using ArgsHandler = void (T::*)(UIElement& sender, Args& args);

    /// With `onlyFor`, the handler is found only on an element of exactly that class.
    template <class T>
    void Add(std::string_view name, SenderHandler<T> handler, const std::type_info* onlyFor) {
        _entries.push_back({name, onlyFor, [handler](UIElement& owner, UIElement& sender, RoutedEventArgs* args) {
                                if (!args) {
                                    (static_cast<T&>(owner).*handler)(sender);
                                }
                                return !args;
                            }});
    }

    template <class T, std::derived_from<RoutedEventArgs> Args>
    void Add(std::string_view name, ArgsHandler<T, Args> handler, const std::type_info* onlyFor) {
        _entries.push_back({name, onlyFor, [handler](UIElement& owner, UIElement& sender, RoutedEventArgs* args) {
                                auto* accepted = dynamic_cast<Args*>(args);
                                if (accepted) {
                                    (static_cast<T&>(owner).*handler)(sender, *accepted);
                                }
                                return accepted != nullptr;
                            }});
    }

    /// Calls the owner's handler of that name, if it has one that takes such arguments, or none when there are none.
    bool TryCall(std::string_view name, UIElement& owner, UIElement& sender, RoutedEventArgs* args) const;

private:
    struct Entry {
        std::string_view Name;
        const std::type_info* OnlyFor;
        std::function<bool(UIElement& owner, UIElement& sender, RoutedEventArgs* args)> TryCall;
    };

    std::vector<Entry> _entries;
};

}  // namespace plonx
