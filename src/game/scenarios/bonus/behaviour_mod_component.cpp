/*
 * Shows a goal by filling its two widgets; both references must be set beforehand, since they are
 * followed without a check.
 */
#include "game/scenarios/bonus/behaviour_mod_component.h"

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/functions_tools/functions/interactable_object.h"

namespace plonx {

void BaseModStoreGui::SetCurrentParam(SpritePtr goalImage, std::string_view textGoal) {
    _goalImage->Sprite = std::move(goalImage);
    _textGoal->SetText(textGoal);
}

}  // namespace plonx
