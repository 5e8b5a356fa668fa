/*
 * Keeps a dropdown of named colours, a slider and a swatch in step with the light service, in both
 * directions. What the player picks goes through the controls' events to the service. The
 * service's notice comes back through the silent setters, so it is not sent out again. The colours
 * are also copied into a map shared by name, from which the items of the open list paint
 * themselves.
 */
#include "game/hud/settings/coloring_ui.h"

#include <algorithm>

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_dropdown.h"
#include "engine/ui/controls/ui_slider.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/locations/environment/environment_location_light_service.h"

namespace plonx {

namespace {

// Compares the summed squares of the channel differences. One channel that is off by 1/255 gives
// about 0.000015, far above the tolerance, so only rounding noise passes as the same colour.
bool IsSameColor(Color a, Color b) {
    constexpr float SquaredTolerance = 1e-10f;
    const Color squares = (a - b) * (a - b);
    return squares.R + squares.G + squares.B + squares.A < SquaredTolerance;
}

}  // namespace

std::map<std::string, Color>& ColoringUI::ColorData() {
    return Once([] { return std::map<std::string, Color>(); });
}

void ColoringUI::UpdateLightColor(int index) {
    // `at` throws for an index outside the list, before the swatch or the light has been touched.
    Image->Color = ItemColor.at(index).color;
    _lightService->SetLightColor(Image->Color);
}

void ColoringUI::UpdateLightIntensity(float value) {
    _lightService->SetLightIntensity(value);
}

void ColoringUI::OnLightParamsUpdated() {
    SliderIntencity->SetValueSilently(_lightService->LightIntensity());
    const Color color = _lightService->LightColor();
    // The current choice is checked first because two entries may share a colour. If entries 1 and
    // 3 do and 3 is chosen, a search alone would jump to 1.
    if (!IsSameColor(ItemColor.at(Dropdown->Value()).color, color)) {
        Dropdown->SetValueSilently(TryFindDropdownItemWithColor(color).value_or(Dropdown->Value()));
    }
}

std::optional<int> ColoringUI::TryFindDropdownItemWithColor(Color color) const {
    const auto match = std::ranges::find_if(ItemColor, [color](const Entry& e) { return IsSameColor(e.color, color); });
    return match != ItemColor.end() ? std::optional(static_cast<int>(match - ItemColor.begin())) : std::nullopt;
}

void ColoringUI::Construct(Container& container) {
    _lightService = container.Resolve<EnvironmentLocationLightService>();
}

void ColoringUI::Awake() {
    _lightService->OnLightParamsUpdated.Subscribe(this, &ColoringUI::OnLightParamsUpdated);
}

void ColoringUI::Start() {
    std::vector<std::string> names;
    for (const Entry& entry : ItemColor) {
        names.push_back(entry.name);
        // The first colour stored under a name stays: a repeated name, here or in another
        // instance, does not replace it.
        ColorData().try_emplace(entry.name, entry.color);
    }
    Dropdown->SetOptions(std::move(names));

    // It starts when it is first shown. A save may have changed the light before, while the list had no options.
    OnLightParamsUpdated();
    // The silent setter does not reach UpdateLightColor, so the swatch gets its first colour here.
    Image->Color = ItemColor.at(Dropdown->Value()).color;

    // Subscribed last, so that filling the list and showing the current light send nothing back to
    // the service.
    Dropdown->OnValueChanged.Subscribe(this, &ColoringUI::UpdateLightColor);
    SliderIntencity->OnValueChanged.Subscribe(this, &ColoringUI::UpdateLightIntensity);
}

void DropdownItem::SetColor(Color color) {
    Image->Color = color;
}

void DropdownItem::Start() {
    const auto& colors = ColoringUI::ColorData();
    // A text that names no listed colour leaves the swatch as it was authored.
    if (const auto match = colors.find(TitleName->Text()); match != colors.end()) {
        SetColor(match->second);
    }
}

}  // namespace plonx
