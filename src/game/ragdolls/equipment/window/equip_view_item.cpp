#include "game/ragdolls/equipment/window/equip_view_item.h"

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "game/input_ui/lists/list_view_item.h"
#include "game/ragdolls/equipment/ragdoll_weapon_container.h"
#include "game/ragdolls/equipment/window/equipment_lists.h"
#include "game/ragdolls/sprites/bone_sprite_data.h"

namespace plonx {
namespace {

constexpr float ResizeSeconds = 0.5f;

}  // namespace

void EquipViewItem::UpdateSpriteAndName(SpritePtr picture, std::string_view name) const {
    Image->Sprite = std::move(picture);
    TitleName->SetText(name);
}

void EquipViewItem::HideButton(bool force) const {
    Tween::KillAll(Cell());
    if (force) {
        Cell().SetSizeDelta({});
    } else {
        TweenSizeDelta(Cell(), {}, ResizeSeconds);
    }
}

void EquipViewItem::ShowButton(bool reappearance) const {
    Tween::KillAll(Cell());
    if (reappearance) {
        Cell().SetSizeDelta({});
    }
    TweenSizeDelta(Cell(), CellSize, ResizeSeconds);
}

void EquipViewItem::OnDataContextChanged() {
    const DataRef element = FirstElementOf(DataContext());
    if (const auto piece = element.As<BoneSpriteData>()) {
        UpdateSpriteAndName(piece->titleImage, piece->title);
    } else if (const auto weapon = element.As<RagdollWeaponContainer>()) {
        UpdateSpriteAndName(weapon->TitleImage, weapon->Title);
    } else if (const auto outfit = AsOutfit(element); outfit && outfit->FullDressSprite) {
        UpdateSpriteAndName(outfit->FullDressSprite, outfit->Title);
    }
}

UiRect& EquipViewItem::Cell() const {
    return Ref(GetNode().GetComponentInParent<ListViewItem>())->RectTransform();
}

}  // namespace plonx
