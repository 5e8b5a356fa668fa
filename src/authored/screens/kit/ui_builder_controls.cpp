/*
 * Assembles each interactive control from child nodes and then wires those parts into a control
 * component on the root node. A part gets its resting colour first, because the selection tints
 * copy whatever colour the graphic has at that moment. Initial values are set silently once the
 * parts and tints they concern are in place. Text fields and scroll views stay hidden until
 * complete, while the other controls are assembled directly. The cell builders make only the look,
 * which `Clickable`, `Selectable` and the button helpers turn into something that can be pressed.
 */
#include "authored/screens/kit/shapes.h"
#include "authored/screens/kit/ui_builder.h"
#include "engine/ui/controls/scrollbar.h"

namespace plonx {
namespace {

constexpr float ButtonWidth = 288;
constexpr float WideControl = 400;
constexpr float ButtonPressedScale = 0.96f;
constexpr float SmallIcon = 40;
/// As a fraction of the cell.
constexpr float IconInset = 0.14f;
constexpr float SliderTrack = 16;
constexpr float SliderHandle = 56;
constexpr float ScrollbarThickness = 8;
// The spacing between dropdown options, also taken off the corner radius of each option.
constexpr float ListPadding = 8;
/// Over every window and popup.
constexpr int DropdownOrder = 30000;

// The graphic's present colour becomes the unselected one, so colour the part before calling this.
// A later `Tint` or `Background` would not update the stored pair. The part must already have a
// `Graphic`.
void TintWhenSelected(Control& control, const UiBuilder& part, Color selected) {
    auto& graphic = part.Get<Graphic>();
    control.SelectionTints.push_back({graphic, graphic.Color, selected});
}

/// The cell takes the accent, and its label and icon turn to ink.
void AccentWhenSelected(Control& control, const UiBuilder& cell) {
    TintWhenSelected(control, cell, theme::Accent);
    // Looks at direct children only, and only those that exist by now. A label added after this
    // call keeps its colour on the accent.
    for (Node* child : cell.GetNode().Children()) {
        if (child->Name() == "Label" || child->Name() == "Icon") {
            TintWhenSelected(control, UiBuilder(*child), theme::Ink);
        }
    }
}

// Adds the outline itself, so one call gives one more child. With a clear `normal` the line shows
// only during selection; with a solid one it is a permanent border that changes colour.
void OutlineWhenSelected(Control& control, const UiBuilder& frame, Color normal) {
    TintWhenSelected(control, frame.Outline(normal), theme::Accent);
}

// `Clickable` has to run before `Get`, which requires the button to exist. The cell must arrive
// with its label or icon in place, or they would miss the tints.
UiBuilder CellButton(const UiBuilder& cell) {
    AccentWhenSelected(cell.Clickable().Get<UiButton>(), cell);
    return cell;
}

/// A control that needs its parts when it wakes is built hidden, in case its parent is live already.
UiBuilder Shown(const UiBuilder& control) {
    control.GetNode().SetActive(true);
    return control;
}

// Both axes share this code: `sides` and the anchors swap x and y. All the parts hang from "Line",
// a strip without thickness along the middle of the slider.
UiBuilder BuildSlider(const UiBuilder& slider, Axis axis, float min, float max, float value) {
    const bool isLevel = axis == Axis::Horizontal;
    const auto sides = [isLevel](float along, float across) {
        return isLevel ? Padding::Sides(along, across) : Padding::Sides(across, along);
    };
    const Vec2 start = isLevel ? Vec2{0, 0.5f} : Vec2{0.5f, 0};
    // Mirrors the start: {0, 0.5} gives {1, 0.5} for a level slider, and {0.5, 0} gives {0.5, 1}
    // for an upright one. The anchors agree across the axis, which is why the line has no
    // thickness.
    const Vec2 end = 1.0f - start;
    // A negative inset grows the track and fill by 8 on every side of the line. That gives them
    // their thickness of 16 and puts the centres of their round ends on the line's ends.
    const Padding roundEnds = Padding::All(-SliderTrack / 2);

    // Half a handle is cut off each end, so the handle stays inside the slider at both limits. A
    // slider 400 long has a line of 400 - 2 * 28 = 344 and a track of 344 + 16 = 360.
    const UiBuilder line = slider.TakesHits().Child("Line").Between(start, end, sides(SliderHandle / 2, 0));
    line.Child("Track").Fill(roundEnds).Background(theme::Well, PillRadius).TakesHits(false);
    auto& control = slider.Add<UiSlider>();
    control.Direction = isLevel ? TrackDirection::LeftToRight : TrackDirection::BottomToTop;
    control.Fill = line.Child("Fill").Fill(roundEnds).Background(theme::Accent, PillRadius).TakesHits(false);
    const UiBuilder handle = line.Disc("Handle", SliderHandle, theme::Ink);
    // The face is 8 smaller than the handle, which leaves an ink rim 4 wide.
    handle.Disc("Face", SliderHandle - 8, theme::Paper);
    control.Handle = handle;
    // The range goes first, so that the value is set with its final limits in place.
    control.SetRange(min, max);
    control.SetValueSilently(value);
    return slider;
}

// The bar is a child of the scroller's root and not of its clipped viewport, which would cut it
// off outside the edge.
Scrollbar& BuildScrollbar(const UiBuilder& scroller, Axis axis) {
    const bool isLevel = axis == Axis::Horizontal;
    const UiBuilder bar = scroller.Child("Scrollbar").Dock(isLevel ? Align::Bottom : Align::Right, ScrollbarThickness);
    // Just outside the viewport, in the margin of the panel, where it covers nothing and takes no room.
    const float outwards = ScrollbarThickness + 2;
    // Docking puts the bar just inside the edge. Moving it by 8 + 2 = 10 takes it fully out and
    // leaves a gap of 2. With y up, a level bar needs a negative offset to go below.
    bar.Rectangle().SetAnchoredPosition(isLevel ? Vec2{0, -outwards} : Vec2{outwards, 0});
    auto& control = bar.Background(theme::Cell.WithAlpha(0.6f), PillRadius).Add<Scrollbar>();
    control.Direction = isLevel ? TrackDirection::LeftToRight : TrackDirection::BottomToTop;
    control.Handle = bar.Child("Handle").Fill().Background(theme::Muted, PillRadius);
    return control;
}

UiBuilder FieldLine(const UiBuilder& area, std::string_view text, Color color) {
    const UiBuilder line = area.Label(text, theme::BodyText, color).Fill();
    // Replaces the whole style that `Label` set, so the text stays on one line at full size
    // instead of wrapping and shrinking. What doesn't fit is cut by the clipped area.
    line.Get<UiText>().Style = {.Size = theme::BodyText, .Alignment = Align::Left, .Wrap = false};
    return line;
}

// A square-cornered bar, 3 by 44, for both the selection and the caret. `Background` makes it take
// hits, so that is turned off afterwards to let touches reach the field.
UiBuilder FieldMark(const UiBuilder& area, std::string name, Color color) {
    return area.Child(std::move(name)).Size(3, 44).At(Align::Left).Background(color, 0).TakesHits(false).Hidden();
}

}  // namespace

UiBuilder UiBuilder::TextCell(std::string name, std::string_view text, Color color) const {
    const UiBuilder cell = Child(std::move(name)).Size(ButtonWidth, theme::TouchSize).Background(color);
    // On a plain cell the lip would vanish into the panel, and the cell would only look shorter than its neighbours.
    if (color != theme::Cell) {
        ShowRounded(cell.Get<UiImage>(), RoundedShape::Raised, theme::CellRadius);
    }
    cell.Label(text, theme::BodyText, theme::TextOn(color)).Fill({theme::Gap, theme::Gap, 0, 4});
    return cell;
}

// The icon spans 0.14 to 0.86 of the cell on both axes, or 72% of it. In a cell resized to 100 by
// 100 it has an area of 72 by 72, whatever size `Icon` was given.
UiBuilder UiBuilder::IconCell(std::string name, std::string_view icon, Color color) const {
    const UiBuilder cell = Child(std::move(name)).Size(theme::TouchSize, theme::TouchSize).Background(color);
    // By anchors, so that the icon grows with the cell.
    cell.Icon(icon, theme::IconSize, theme::TextOn(color)).Between(Vec2(IconInset), Vec2(1 - IconInset));
    return cell;
}

// Reuses a button that the node already has, so a repeated call is harmless. It adds no selection
// tints; `Button` and `IconButton` do that through `CellButton`.
UiBuilder UiBuilder::Clickable() const {
    _node->EnsureComponent<UiButton>().PressedScale = ButtonPressedScale;
    return TakesHits();
}

// Call it on a finished cell, since the colours of the cell and its label or icon are recorded
// here as the look for off. The state is set before the toggle joins its group.
UiBuilder UiBuilder::Selectable(bool on, ToggleGroup* group) const {
    auto& toggle = TakesHits().Add<UiToggle>();
    toggle.PressedScale = ButtonPressedScale;
    AccentWhenSelected(toggle, *this);
    toggle.SetOnSilently(on);
    toggle.SetGroup(group);
    return *this;
}

UiBuilder UiBuilder::Button(std::string name, std::string_view text, Color color) const {
    return CellButton(TextCell(std::move(name), text, color));
}

UiBuilder UiBuilder::IconButton(std::string name, std::string_view icon, Color color) const {
    return CellButton(IconCell(std::move(name), icon, color));
}

UiBuilder UiBuilder::Switch(std::string name, bool on) const {
    // The root is as high as a touch target and takes the hits, while the visible track inside is
    // only 64 high.
    const UiBuilder root = Child(std::move(name)).Size(112, theme::TouchSize).TakesHits();
    const UiBuilder track = root.Child("Track").Size(112, 64).Background(theme::Well, PillRadius);
    // An inset of 8 leaves "Travel" 96 by 48. The knob of 48 fills its height and has 48 left to
    // slide, starting from the off side.
    const UiBuilder knob = track.Child("Travel").Fill(8).Disc("Knob", 48, theme::Muted).At(Align::Left);
    auto& toggle = root.Add<UiToggle>();
    toggle.Knob = knob;
    TintWhenSelected(toggle, track, theme::Accent);
    TintWhenSelected(toggle, knob, theme::Ink);
    toggle.SetOnSilently(on);
    return root;
}

UiBuilder UiBuilder::Checkbox(std::string name, std::string_view caption, bool on) const {
    // The root takes the hits for its whole width, so a tap on the caption counts as well as one
    // on the box.
    const UiBuilder root = Child(std::move(name)).Size(WideControl, theme::TouchSize).TakesHits();
    const UiBuilder box = root.Child("Box").Size(56, 56).At(Align::Left).Background(theme::Well, 16);
    root.Label(caption).Fill({.Left = 56 + theme::Gap}).Aligned(Align::Left);
    auto& toggle = root.Add<UiToggle>();
    TintWhenSelected(toggle, box, theme::Accent);
    // The outline marks an empty box and fades to clear when the accent fills it.
    TintWhenSelected(toggle, box.Outline(theme::CellPressed, 16), colors::Clear);
    // The tick starts hidden and is handed over before the state is set, so that a box built as on
    // already has its mark.
    toggle.Mark = box.Icon("check", SmallIcon, theme::Ink).Hidden();
    toggle.SetOnSilently(on);
    return root;
}

UiBuilder UiBuilder::Slider(std::string name, float min, float max, float value) const {
    return BuildSlider(Child(std::move(name)).Size(WideControl, theme::TouchSize), Axis::Horizontal, min, max, value);
}

UiBuilder UiBuilder::VerticalSlider(std::string name, float min, float max, float value) const {
    return BuildSlider(Child(std::move(name)).Size(theme::TouchSize, WideControl), Axis::Vertical, min, max, value);
}

UiBuilder UiBuilder::Dropdown(std::string name, std::vector<std::string> options) const {
    const UiBuilder root = Child(std::move(name)).Size(WideControl, theme::TouchSize).Background(theme::Cell);
    auto& dropdown = root.Add<UiDropdown>();
    // The right inset has 40 more than the left, which keeps a long caption clear of the chevron.
    dropdown.Caption = root.Label("").Fill({theme::Margin, theme::Margin + SmallIcon}).Aligned(Align::Left);
    root.Icon("chevron_down", SmallIcon).At(Align::Right, {-theme::Gap, 0});
    OutlineWhenSelected(dropdown, root, colors::Clear);

    // The nested canvas lifts the list over whatever is drawn after the dropdown. The list is
    // hidden before its scroller is built: that scroller activates its own node, but stays asleep
    // under a hidden parent.
    const UiBuilder list = root.Child("List").Hidden().OnTop(DropdownOrder).Background(theme::Well);
    list.Outline(theme::CellPressed);
    const UiBuilder view = list.Scroller("Options").Fill(theme::Gap);
    view.Content().Column(ListPadding);
    dropdown.List = list;
    dropdown.ListView = view;
    dropdown.MaxListHeight = 544;
    // Set before the options, so the builder is there whenever the dropdown needs items. It
    // captures nothing, so it holds no reference to this builder or its nodes.
    dropdown.BuildItem = [](Node& content, const std::string& option) -> UiButton& {
        return UiBuilder(content).DropdownItem(option).Get<UiButton>();
    };
    dropdown.SetOptions(std::move(options));
    return root;
}

// Sets only a height, because the column in the list's content gives each item its width. The
// label must exist before the tints are recorded.
UiBuilder UiBuilder::DropdownItem(const std::string& option) const {
    const UiBuilder item =
        Child("Item").Height(theme::TouchSize).Background(theme::Cell, theme::CellRadius - ListPadding);
    item.Label(option).Fill(Padding::Sides(theme::Gap, 0)).Aligned(Align::Left);
    AccentWhenSelected(item.Add<UiButton>(), item);
    return item;
}

UiBuilder UiBuilder::Field(std::string name, std::string_view placeholder, size_t limit) const {
    const UiBuilder root = Child(std::move(name)).Size(WideControl, theme::TouchSize).Background(theme::Well).Hidden();
    const UiBuilder area = root.Child("TextArea").Fill(Padding::Sides(theme::Margin, 0)).Clipped();
    auto& field = root.Add<TextField>();
    // Creation order is drawing order here: the selection lies behind the text and the caret in
    // front of it.
    field.Selection = FieldMark(area, "Selection", theme::Blue);
    field.Label = FieldLine(area, "", theme::Paper);
    // Both lines come from `Label` and would share its name. Renaming this one keeps
    // "TextArea/Label" pointing at the typed text.
    field.Placeholder = FieldLine(area, placeholder, theme::Muted).Named("Placeholder");
    field.Caret = FieldMark(area, "Caret", theme::Accent);
    field.SetLimit(limit);
    OutlineWhenSelected(field, root, theme::Cell);
    return Shown(root);
}

// Every disc is a fraction of the diameter, so the stick scales as a whole. At 288 the well is
// about 242 and the knob about 127. Rim and dimple are children of the knob and move with it,
// while the base takes the touch.
UiBuilder UiBuilder::Stick(std::string name, float diameter) const {
    const UiBuilder base = Disc(std::move(name), diameter, theme::Ink.WithAlpha(0.55f)).TakesHits();
    base.Disc("Well", diameter * 0.84f, theme::Ink.WithAlpha(0.45f));
    const UiBuilder knob = base.Disc("Knob", diameter * 0.44f, theme::Ink);
    knob.Disc("Rim", diameter * 0.41f, theme::Paper);
    knob.Disc("Dimple", diameter * 0.24f, theme::Muted.WithAlpha(0.3f));
    base.Add<UiStick>().Knob = knob;
    return base;
}

UiBuilder UiBuilder::Scroller(std::string name, Axis axis) const {
    const bool isLevel = axis == Axis::Horizontal;
    const UiBuilder root = Child(std::move(name)).Size(WideControl, WideControl).Hidden();
    // The viewport takes hits itself, so a touch in a gap between items still lands on the scroll
    // view.
    const UiBuilder viewport = root.Child("Viewport").Fill().Clipped().TakesHits();
    // Docked with no thickness, the content follows the viewport across the scrolling axis. Along
    // that axis its size comes from the fit set below, so it needs a layout to become longer than
    // zero.
    const UiBuilder content = viewport.Child("Content").Dock(isLevel ? Align::Left : Align::Top, 0);
    auto& view = root.Add<ScrollView>();
    view.Viewport = viewport;
    view.Content = isLevel ? content.FitWidth() : content.FitHeight();
    view.Horizontal = isLevel;
    view.Vertical = !isLevel;
    (isLevel ? view.HorizontalBar : view.VerticalBar) = BuildScrollbar(root, axis);
    return Shown(root);
}

// Goes through the `ScrollView` component, so it must be called on the node that `Scroller`
// returned and not on its viewport or content.
UiBuilder UiBuilder::Content() const {
    return UiBuilder(Get<ScrollView>().Content->GetNode());
}

}  // namespace plonx
