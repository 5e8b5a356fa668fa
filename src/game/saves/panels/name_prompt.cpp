/*
 * Fills a name field with a proposal, shows errors in a popup tied to that field, and words a
 * failed write for the player. Nothing is stored here: the field's own `KeepsFocusWithin` list is
 * what lets one error find and replace the one before it.
 */
#include "game/saves/panels/name_prompt.h"

#include <system_error>

#include "engine/storage/date_time.h"
#include "engine/ui/controls/text_field.h"
#include "game/common/consts.h"
#include "game/saves/panels/confirmation_popup.h"

namespace plonx {

void NamePrompt::Propose(TextField& field, std::string_view prefix) {
    field.Unfocus();
    // Two digits for each part from the year to the second, so two proposals with one prefix
    // within the same second are equal.
    field.SetTextSilently(std::string(prefix) + DateTime::Now().Format("%y%m%d%H%M%S"));
    field.Focus();
}

void NamePrompt::ShowSaveError(const TemplatePtr& popupPrefab, TextField& field, std::string_view message) {
    // Entries whose node is gone must leave first, because the loop below dereferences every
    // entry.
    std::erase_if(field.KeepsFocusWithin, [](const Ref<Node>& node) { return !node; });
    for (const Ref<Node>& node : field.KeepsFocusWithin) {
        if (auto* earlier = node->GetComponent<ConfirmationPopup>()) {
            earlier->DestroyPopup();
        }
    }
    ConfirmationPopup& popup = ConfirmationPopup::Open(popupPrefab, field.GetNode());
    popup.Initialize("Save error", message,
                     ConfirmationPopupButtonData("Close", {}, Consts::ConfirmationPopupButton::OkColor));
    field.KeepsFocusWithin.emplace_back(popup.GetNode());
}

std::string NamePrompt::Explain(const std::exception& failure) {
    // The whole text of a file system's error holds paths, which mean nothing to a player.
    const auto* fileError = dynamic_cast<const std::system_error*>(&failure);
    return fmt::format("Nothing was saved. {}.", fileError ? fileError->code().message() : failure.what());
}

}  // namespace plonx
