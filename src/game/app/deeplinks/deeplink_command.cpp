/*
 * Turns the query of a link into a command in two passes over its items. The first picks up the
 * login state, and the second lets the first item with a known key set the type and its value.
 * With "code=7&state=9" the state becomes 9, the type Authorization and PresetId 7.
 */
#include "game/app/deeplinks/deeplink_command.h"

#include "game/common/prelude.h"
#include "game/common/utilities/split.h"

namespace plonx {

namespace {

constexpr std::string_view LoginCodeKey = "code";
constexpr std::string_view LoginStateKey = "state=";

constexpr std::pair<std::string_view, DeeplinkType> TypesByKey[] = {
    {"bundle", DeeplinkType::Bundle},
    {"screen", DeeplinkType::Screen},
    {"preset", DeeplinkType::Preset},
    {LoginCodeKey, DeeplinkType::Authorization},
};

std::string ValueOf(const std::string& item, std::string_view key) {
    const std::vector<std::string> pieces = Split(item, '=');
    // An item without an equals sign, such as "bundle" alone, splits into one piece and is refused
    // here.
    if (pieces.size() < 2) {
        // The item itself may hold a login code, so only its key is named.
        throw std::invalid_argument(fmt::format("The link's '{}' item has no value", key));
    }
    return pieces[1];
}

}  // namespace

void DeeplinkCommand::DefineType(std::string_view query) {
    const std::vector<std::string> items = Split(query, '&');
    // This pass has to be separate, because the next one returns at its first match and would miss
    // a state that stands after the code.
    for (const std::string& item : items) {
        if (item.starts_with(LoginStateKey)) {
            State = Split(item, '=')[1];
        }
    }
    for (const std::string& item : items) {
        const auto* match =
            std::ranges::find_if(TypesByKey, [&](const auto& entry) { return item.starts_with(entry.first); });
        if (match == std::end(TypesByKey)) {
            continue;
        }
        const auto [key, type] = *match;
        // A screen item is accepted without a value, and the window stays the one the command
        // already had.
        if (type != plonx::DeeplinkType::Screen) {
            (type == plonx::DeeplinkType::Bundle ? BundleId : PresetId) = ValueOf(item, key);
        }
        // Set only after the value has been read, so an exception leaves the type as it was.
        DeeplinkType = type;
        return;
    }
}

}  // namespace plonx
