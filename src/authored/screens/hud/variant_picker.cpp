/*
 * Builds the template of an overlay for a library cell: a button beyond the cell's right end and,
 * past the button, a row of swatches that starts out of sight. BuildPicker adds the
 * SpritesChangerButtonManager first, and BuildButton and BuildRow then store the nodes they make
 * in its fields. The swatches themselves come from a second template that the manager holds.
 */
#include "authored/screens/hud/variant_picker.h"

#include "authored/screens/kit/ui_builder.h"
#include "game/input_ui/lists/scroll_border.h"
#include "game/objects/variants/sprites_changer_button_manager.h"

namespace plonx {
namespace {

constexpr Vec2 CellSize{450, 150};
constexpr float SwatchSize = 120;
constexpr float SwatchImageSize = 84;
constexpr float ButtonSize = 120;
/// From the cell to its button, past the edge of the list's panel.
constexpr float ButtonGap = 24;
constexpr float RowHeight = SwatchSize + (2 * theme::Gap);
/// The slot hides the row on the cell's side only, however wide the screen is.
constexpr float SlotWidth = 4000;

constexpr float RowWidth(std::size_t swatches) {
    // Swatches have a gap on their left, and the last one also has a gap on its right: 12 swatches
    // take 12 * 136 + 16 = 1648.
    return (static_cast<float>(swatches) * (SwatchSize + theme::Gap)) + theme::Gap;
}

void BuildSwatch(Node& root) {
    const UiBuilder cell = UiBuilder(root).Size(SwatchSize, SwatchSize).Background(theme::Cell).Clickable();
    auto& swatch = cell.Add<SpriteChangerButton>();
    swatch._button = cell;
    swatch._image = cell.Disc("Image", SwatchImageSize, colors::White);
}

UiBuilder BuildArrow(const UiBuilder& scroller, std::string name, std::string_view icon, Align side) {
    const UiBuilder arrow = scroller.Disc(std::move(name), theme::IconSize, theme::Accent).At(side).Hidden();
    arrow.Icon(icon, theme::IconSize - theme::Gap, theme::Ink);
    return arrow;
}

void BuildButton(const UiBuilder& cell, SpritesChangerButtonManager& picker) {
    // Align::Right anchors the button by its own right edge, so the offset of 24 + 120 leaves a
    // gap of 24 between the cell and the button.
    const UiBuilder button = cell.Panel("VariantButton")
                                 .Size(ButtonSize, ButtonSize)
                                 .At(Align::Right, {ButtonGap + ButtonSize, 0})
                                 .Clickable();
    picker.Button = button;
    picker.Image = button.Disc("Image", SwatchImageSize, colors::White);
    picker._checkmark = button.Icon("variants", theme::IconSize, theme::Ink);
}

void BuildRow(const UiBuilder& cell, SpritesChangerButtonManager& picker) {
    constexpr float Width = RowWidth(SpritesChangerButtonManager::MaxButtonsWithoutFilter);
    const UiBuilder slot = cell.Child("Slot")
                               .Size(SlotWidth, RowHeight)
                               .At(Align::Right, {ButtonGap + ButtonSize + theme::Gap + SlotWidth, 0})
                               .Clipped();
    // The slot stays where it is while its position changes from 4160, measured at its right edge,
    // to 160 at its left edge: the button's gap and width plus one more gap.
    slot.Pivot({0, 0.5f});
    // The panel starts one full width to the left of the slot's edge, where the slot clips it, and
    // at alpha 0. It is as wide as MaxButtonsWithoutFilter swatches, while the row inside has room
    // for MaxLooks, so what does not fit is reached by scrolling.
    const UiBuilder panel = slot.Child("Panel").Size(Width, RowHeight).At(Align::Left, {-Width, 0}).Fading(0);
    const UiBuilder scroller = panel.Scroller("Swatches", Axis::Horizontal).Fill().Fading();
    const UiBuilder row = scroller.Content().Row(theme::Gap, theme::Gap).Width(RowWidth(MaxLooks));
    row.Background(theme::Panel, theme::PanelRadius);

    auto& border = scroller.Add<ScrollBorder>();
    // Beyond a short row, a finger reaches the world.
    border.Viewport = scroller.Find("Viewport").Pivot({0, 0.5f}).TakesHits(false);
    border.Content = row;
    border.Left = BuildArrow(scroller, "Left", "chevron_left", Align::Left);
    border.Right = BuildArrow(scroller, "Right", "chevron_right", Align::Right);

    picker.CanvasGroup = panel;
    picker._scrollBorder = border;
    picker._initContainer = row;
    picker._content = row;
}

void BuildPicker(Node& root) {
    const UiBuilder cell = UiBuilder(root).Size(CellSize.x, CellSize.y);
    auto& picker = cell.Add<SpritesChangerButtonManager>();
    picker._spriteChangerButton = Once([] { return MakeTemplate("Swatch", BuildSwatch); });
    BuildButton(cell, picker);
    BuildRow(cell, picker);
}

}  // namespace

TemplatePtr VariantPickerTemplate() {
    return Once([] { return MakeTemplate("VariantPicker", BuildPicker); });
}

}  // namespace plonx
