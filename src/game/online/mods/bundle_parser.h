#pragma once

#include <string_view>

#include "engine/storage/json.h"
#include "game/online/mods/mod_data.h"

namespace plonx {

/// Reads the game server's answers about mods. A required key that is missing, a null where an object is needed and
/// text that is not JSON throw `engine::JsonError`.
class BundleParser {
public:
    /// A page of the store.
    static ModListViewData ParseModList(std::string_view text);
    /// The player's own mods: a JSON array, given as one page.
    static ModListViewData ParseMyModList(std::string_view text);
    /// One mod in full.
    static ModDataPtr ParseModData(const std::string& text);
    static ModDataPtr ParseModData(const engine::Json& node);
    /// The dashboard's mod of the day, as a short mod.
    static ModDataPtr RarseModOfDay(std::string_view text);
    static ModDataPtr CreateModDataFromShort(const engine::Json& node);
    static ModDataPtr ParseMyMod(const engine::Json& node);
    /// Unknown texts are taken as waiting for review.
    static EntityStatus FromString(std::string_view status);
};

}  // namespace plonx
