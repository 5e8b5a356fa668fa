#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/textures/sprite.h"
#include "game/input_ui/widgets/ui_element.h"

namespace engine {
class UiImage;
}

namespace plonx {

struct EquipmentGroupIconData;

/// Shows a group of equipment by the icon of its first element's kind.
class EquipMenuViewItem final : public UIElement {
public:
    static constexpr std::string_view DressPresets = "Dress presets";

    Ref<UiImage> Image;
    std::shared_ptr<const EquipmentGroupIconData> EquipmentIconData;

    /// What the window calls the group. The cell itself shows no text.
    std::string Name;

    void UpdateSpriteAndName(SpritePtr picture, std::string_view name);

private:
    void OnDataContextChanged() override;
};

}  // namespace plonx
