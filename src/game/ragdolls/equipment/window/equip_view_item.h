#pragma once

#include <string_view>

#include "engine/render/textures/sprite.h"
#include "game/input_ui/widgets/ui_element.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

/// Shows a weapon, a garment or an outfit in a cell, and shrinks that cell away or grows it back.
class EquipViewItem final : public UIElement {
public:
    static constexpr Vec2 CellSize{150, 150};

    Ref<UiImage> Image;
    Ref<UiText> TitleName;

    void UpdateSpriteAndName(SpritePtr picture, std::string_view name) const;
    /// With `force`, at once.
    void HideButton(bool force) const;
    /// With `reappearance` it grows from nothing, whatever its size was.
    void ShowButton(bool reappearance) const;

private:
    void OnDataContextChanged() override;

    UiRect& Cell() const;
};

}  // namespace plonx
