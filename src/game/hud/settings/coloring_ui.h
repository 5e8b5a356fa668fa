#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/common/prelude.h"

namespace engine {
class UiDropdown;
class UiImage;
class UiSlider;
class UiText;
}  // namespace engine

namespace plonx {

class EnvironmentLocationLightService;

/// The options for the colour and the brightness of the location's light.
class ColoringUI final : public Component {
public:
    struct Entry {
        std::string name;
        Color color;
    };

    /// Authored without options.
    Ref<UiDropdown> Dropdown;
    /// At least one.
    std::vector<Entry> ItemColor;
    /// From 0 to 1.
    Ref<UiSlider> SliderIntencity;
    /// The swatch of the chosen colour.
    Ref<UiImage> Image;

    /// The colours by name, for the items of the open list.
    static std::map<std::string, Color>& ColorData();

    void UpdateLightColor(int index);
    void UpdateLightIntensity(float value);
    /// Shows the light as it is, without changing it. A colour that is not listed leaves the choice alone.
    void OnLightParamsUpdated();
    std::optional<int> TryFindDropdownItemWithColor(Color color) const;

private:
    void Construct(Container& container) override;
    void Awake() override;
    void OnEnable() override { OnLightParamsUpdated(); }
    void Start() override;

    Ref<EnvironmentLocationLightService> _lightService;
};

/// An item of the list of colours, which paints its swatch in the colour that its text names.
class DropdownItem final : public Component {
public:
    Ref<UiImage> Image;
    Ref<UiText> TitleName;

    void SetColor(Color color);

private:
    void Start() override;
};

}  // namespace plonx
