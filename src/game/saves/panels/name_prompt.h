#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "game/common/prelude.h"

namespace engine {
class TextField;
}

namespace plonx {

/// What the panels that ask for the name of a save have in common.
struct NamePrompt {
    /// Puts the prefix and the local time into the field, all selected, and gives it the focus.
    static void Propose(TextField& field, std::string_view prefix);

    /// Shows the message in place of any earlier one. The field keeps the focus, so its panel stays open.
    static void ShowSaveError(const TemplatePtr& popupPrefab, TextField& field, std::string_view message);

    /// What the player is told when a write has failed.
    static std::string Explain(const std::exception& failure);
};

}  // namespace plonx
