/*
 * Fills the graphics, control and sound pages of the settings. Each public function appends
 * sections to the column it is given, so the order of the calls is the order on the page. A
 * section's node usually carries the component that runs it, and the code here only creates the
 * controls and stores them in that component's fields. The choice cards for controls and sound
 * share the same two helpers.
 */
#include "authored/screens/settings/option_pages.h"

#include "game/hud/settings/coloring_ui.h"
#include "game/hud/settings/location_grid_ui.h"
#include "game/hud/settings/settings.h"
#include "game/hud/settings/song_controller_ui.h"
#include "game/hud/settings/u_control_scheme.h"

namespace plonx {

namespace {

constexpr float SwatchSize = 48;
constexpr float ChoiceHeight = 272;
/// Leaves room for a swatch at the left of a dropdown or of one of its items.
constexpr Padding BesideSwatch{.Left = SwatchSize + (2 * theme::Gap), .Right = 64};

// The order here is the order of the entries, each of which ties a caption to its tint. White
// comes first.
std::vector<ColoringUI::Entry> LightColors() {
    return {{"Daylight", colors::White},
            {"Golden hour", Color::FromHex(0xFFE0A3)},
            {"Sunset", Color::FromHex(0xFFA98A)},
            {"Candy", Color::FromHex(0xFFB8E6)},
            {"Twilight", Color::FromHex(0xBFA6FF)},
            {"Moonlight", Color::FromHex(0x8FB4FF)},
            {"Swamp", Color::FromHex(0xA8F0A0)},
            {"Red alert", Color::FromHex(0xFF6E66)}};
}

// Expects a cell that already has a "Label", and moves that label aside to clear the swatch. It
// returns the inner disc, the part to be tinted. The disc is 40 across in a rim of 48, so 4 of
// dark edge stays visible all round, even with a pale colour.
UiBuilder AddSwatch(const UiBuilder& cell) {
    cell.Find("Label").Fill(BesideSwatch);
    const UiBuilder rim = cell.Disc("Swatch", SwatchSize, theme::Ink).At(Align::Left, {theme::Gap, 0});
    return rim.Disc("Color", SwatchSize - 8, colors::White);
}

// Has the signature that UiDropdown::BuildItem asks for, and builds one row of the open list. The
// swatch stays white until a colour is set through DropdownItem::Image.
UiButton& BuildColorItem(Node& content, const std::string& option) {
    const UiBuilder cell = UiBuilder(content).DropdownItem(option);
    const UiBuilder swatch = AddSwatch(cell);
    auto& item = cell.Add<DropdownItem>();
    item.Image = swatch;
    item.TitleName = cell.Find("Label");
    return cell.Get<UiButton>();
}

void AddInterfaceScale(const UiBuilder& column) {
    const UiBuilder section = column.Section("InterfaceScale", "Interface");
    auto& settings = section.Add<Settings>();
    const UiBuilder row = section.Setting("Size");
    // A label of a fixed width keeps the track near the middle of the popup.
    row.Find("Label").Flex(0).Width(112);
    // Runs from 0 to 100 and starts at 100. The value beside it has a fixed width, so that the
    // track does not change length when the number goes from 9 to 100.
    settings.Scale = row.Slider("InterfaceSizeSlider", 0, 100, 100).Flex();
    settings.ScaleValue = row.Label("", theme::BodyText, theme::Accent).Width(72).Aligned(Align::Right);
}

void AddLighting(const UiBuilder& column) {
    const UiBuilder section = column.Section("Lighting", "Light");
    const UiBuilder dropdown = section.Setting("Colour").Dropdown("LightColorDropdown");
    // Has to be in place before the list opens, since the rows are built by it and would otherwise
    // lack a swatch.
    dropdown.Get<UiDropdown>().BuildItem = BuildColorItem;

    auto& lighting = section.Add<ColoringUI>();
    lighting.Dropdown = dropdown;
    lighting.ItemColor = LightColors();
    // The closed dropdown gets a swatch of its own, so that the current colour shows without
    // opening the list.
    lighting.Image = AddSwatch(dropdown);
    lighting.SliderIntencity = section.Setting("Brightness").Slider("BrightnessSlider");
}

void AddGrid(const UiBuilder& column) {
    const UiBuilder section = column.Section("Grid", "Grid");
    section.Add<LocationGridUI>()._gridDropdown = section.Setting("Spacing").Dropdown("GridDropdown");
}

/// A row of cards of which exactly one is chosen.
UiBuilder AddChoices(const UiBuilder& section) {
    const UiBuilder row = section.Child("Choices").Height(ChoiceHeight).Row().StretchChildren();
    row.Add<ToggleGroup>().AllowsAllOff = false;
    return row;
}

// The row must come from AddChoices, because the card joins the ToggleGroup found on it. That
// group is what clears the other cards when one is chosen.
UiBuilder AddChoice(const UiBuilder& row, std::string name, std::string_view icon, std::string_view caption,
                    std::string_view hint) {
    const UiBuilder card = row.Child(std::move(name)).Background(theme::Cell).Flex().Column(8, theme::Gap);
    card.Aligned(Align::Center).Icon(icon, 96);
    card.Label(caption);
    card.Label(hint, theme::SmallText, theme::Paper.WithAlpha(0.75f)).Height(64).Aligned(Align::Top);
    // Every card starts unselected, so the component that receives the cards has to select the one
    // that matches the current setting.
    return card.Selectable(false, &row.Get<ToggleGroup>());
}

void AddGestureGuide(const UiBuilder& column) {
    constexpr Vec2 TipSize{424, 72};
    // Each pair is an icon's name and its text. Six tips in two columns make three rows, and the
    // grid's height follows when a tip is added.
    constexpr std::pair<const char*, const char*> Tips[] = {
        {"one_finger", "Drag an object to move it, or tap it for its menu"},
        {"function_rotate", "Turn the object you hold with a second finger"},
        {"move", "Drag empty space to look around"},
        {"zoom", "Pinch, or turn the mouse wheel, to zoom"},
        {"function_create_construction", "Hold empty space, then drag to select several objects"},
        {"two_fingers", "With a mouse, Shift adds a second finger, Ctrl a third"},
    };
    const UiBuilder grid = column.Section("Gestures", "Getting around").Child("Tips").Grid(TipSize, 2).FitHeight();
    for (const auto& [icon, text] : Tips) {
        const UiBuilder tip = grid.Child("Tip").Row();
        tip.Icon(icon, theme::IconSize, theme::Accent);
        // The text gets the full height of its grid cell, so that a long tip has room to wrap onto
        // a second line.
        tip.Label(text, theme::SmallText).Height(TipSize.y).Aligned(Align::Left).Flex();
    }
}

}  // namespace

void BuildGraphicsOptions(const UiBuilder& column) {
    AddInterfaceScale(column);
    AddLighting(column);
    AddGrid(column);
}

void BuildControlOptions(const UiBuilder& column) {
    const UiBuilder section = column.Section("ControlScheme", "Firing a held weapon");
    const UiBuilder row = AddChoices(section);
    auto& scheme = section.Add<UControlScheme>();
    scheme.twoFingers = AddChoice(row, "TwoFingers", "two_fingers", "Two fingers", "Aim, then spread them to fire");
    scheme.threeFingers =
        AddChoice(row, "ThreeFingers", "three_fingers", "Three fingers", "Aim with two, fire with a third");
    scheme.mixedFingers = AddChoice(row, "MixedFingers", "mixed_fingers", "Mixed", "Fire either way");
    AddGestureGuide(column);

    const UiBuilder syringes = column.Section("Syringes", "Syringes");
    // This switch lies in a section of its own below the gesture guide, yet it belongs to the same
    // UControlScheme as the cards above. Removing the ControlScheme section would leave it without
    // a component.
    scheme._autoSyringeInject = syringes.Setting("Inject by themselves").Switch("AutoInject");
}

void BuildSoundOptions(const UiBuilder& column) {
    const UiBuilder section = column.Section("Sound", "Music and effects");
    const UiBuilder row = AddChoices(section);
    auto& sound = section.Add<SongControllerUI>();
    // On and off are two cards in one group, not a single switch, so choosing either one clears
    // the other and the component holds both.
    sound.enable = AddChoice(row, "SoundOn", "sound", "Sound on", "Every bang and bounce");
    sound.disable = AddChoice(row, "SoundOff", "sound_off", "Sound off", "Play in silence");
}

}  // namespace plonx
