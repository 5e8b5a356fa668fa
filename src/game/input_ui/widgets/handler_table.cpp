/*
 * Looks a handler up by name from the newest entry to the oldest, going on past those that refuse
 * the arguments.
 */
#include "game/input_ui/widgets/handler_table.h"

#include "game/input_ui/widgets/ui_element.h"

namespace plonx {

bool HandlerTable::TryCall(std::string_view name, UIElement& owner, UIElement& sender, RoutedEventArgs* args) const {
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        // `typeid` gives the owner's dynamic class, so a derived element does not match.
        const bool isVisible = !entry->OnlyFor || *entry->OnlyFor == typeid(owner);
        if (entry->Name == name && isVisible && entry->TryCall(owner, sender, args)) {
            return true;
        }
    }
    return false;
}

}  // namespace plonx
