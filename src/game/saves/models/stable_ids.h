#pragma once

#include <string_view>

#include "game/common/prelude.h"

namespace plonx {

/// Fills the authored fields of every ModelProvider in a finished, not yet woken tree: its controller, its id, its
/// child providers and its static parts. A template's builder calls it last.
///
/// Saves key on these ids, so they follow from names alone. A provider's id comes from `templateId` and its node's
/// path; a part's from its class and the path from its provider's node. Adding nodes and parts keeps old saves valid,
/// and renaming them does not. A sub-tree that was built by another template keeps the ids which that gave it, unless
/// they are taken.
void AssignStableIds(Node& root, std::string_view templateId);

}  // namespace plonx
