/*
 * Fills a list row with the sprite and name of the animation bound to it; other data leaves the
 * row unchanged, and either widget may be absent.
 */
#include "game/hud/joystick/joystic_equip_view_item.h"

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/functions_tools/functions/function_data.h"

namespace plonx {

void JoysticEquipViewItem::OnDataContextChanged() {
    const auto data = DataContextAs<CharacterAnimationFunctionData>();
    if (!data) {
        return;
    }
    if (_image) {
        _image->Sprite = data->UiSprite;
    }
    if (_label) {
        _label->SetText(data->Name);
    }
}

}  // namespace plonx
