/*
 * A chainable layer over interface nodes: a method changes a component of the wrapped node and
 * returns a builder for the same node, or adds a child and returns a builder for that. A builder
 * holds a bare pointer and owns nothing, so the node must outlive it. Order matters in a chain:
 * methods that use EnsureComponent can come at any point, while those that use Get, such as Tint,
 * Padded and StretchChildren, need a component that an earlier call has added.
 */
#include "authored/screens/kit/ui_builder.h"

#include <stdexcept>

#include "authored/screens/kit/shapes.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/clip_mask.h"

namespace plonx {
namespace {

/// The height of a one-line label, in font sizes.
constexpr float LabelHeight = 1.25f;
/// What a label or a row is given before it is placed.
constexpr float DefaultWidth = 480;
constexpr float DividerThickness = 4;
constexpr float BarThickness = 32;

// Called again on the same node, it rewrites the one stack instead of adding another.
// StretchesAcross is left alone, so a Row made from a Column keeps stretching its children.
StackLayout& AddStack(const UiBuilder& ui, Axis direction, float spacing, float padding) {
    auto& stack = ui.GetNode().EnsureComponent<StackLayout>();
    stack.Direction = direction;
    stack.Spacing = spacing;
    stack.Padding = Padding::All(padding);
    return stack;
}

UiImage& AddDecoration(const UiBuilder& ui, SpritePtr sprite, Color color) {
    auto& image = ui.Add<UiImage>();
    image.Sprite = std::move(sprite);
    image.Color = color;
    image.TakesHits = false;
    return image;
}

}  // namespace

UiBuilder::UiBuilder(Node& node) : _node(&node) {
    node.SetLayer(theme::Layer);
    UiRect::Of(node);
}

UiBuilder UiBuilder::Screen(Node& node, int sortingOrder) {
    const UiBuilder screen(node);
    auto& canvas = node.EnsureComponent<Canvas>();
    canvas.SortingOrder = sortingOrder;
    // A screen 2160 pixels high gives a scale of 2. The size is read once, at the time of this
    // call.
    canvas.SetScaleFactor(engine::Screen::Size().y / theme::ReferenceHeight);
    return screen;
}

UiBuilder UiBuilder::Find(std::string_view path) const {
    Node* found = _node->Find(path);
    if (!found) {
        // Fails at once and names the parent's path, so callers can use the result without a null
        // check.
        throw std::invalid_argument(_node->Path() + " has no child " + std::string(path));
    }
    return UiBuilder(*found);
}

UiBuilder UiBuilder::Size(float width, float height) const {
    return Width(width).Height(height);
}

UiBuilder UiBuilder::Width(float width) const {
    Rectangle().SetSize(Axis::Horizontal, width);
    return *this;
}

UiBuilder UiBuilder::Height(float height) const {
    Rectangle().SetSize(Axis::Vertical, height);
    return *this;
}

UiBuilder UiBuilder::At(Align place, Vec2 offset) const {
    UiRect& rect = Rectangle();
    // Read before the anchors change, since the size of a stretched rectangle depends on them.
    // With both anchors on one point the size delta is the whole size, so the rectangle keeps its
    // width and height.
    const Vec2 size = rect.Size();
    rect.SetAnchors(FractionOf(place), FractionOf(place));
    rect.SetPivot(FractionOf(place));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return *this;
}

UiBuilder UiBuilder::Fill(float inset) const {
    return Fill(Padding::All(inset));
}

UiBuilder UiBuilder::Fill(const Padding& insets) const {
    return Between({0, 0}, {1, 1}, insets);
}

// Stretches along the edge and keeps a fixed thickness across it. Docking to the right with
// thickness 100 and margin 24 gives anchors (1, 0) to (1, 1), a size delta of (100, -48) and a
// position of (-24, 0): the margin is kept at the edge and at both ends.
UiBuilder UiBuilder::Dock(Align edge, float thickness, float margin) const {
    const Vec2 place = FractionOf(edge);
    const Axis along = edge == Align::Left || edge == Align::Right ? Axis::Vertical : Axis::Horizontal;
    Vec2 min = place;
    Vec2 max = place;
    Vec2 sizeDelta(thickness);
    Along(min, along) = 0;
    Along(max, along) = 1;
    Along(sizeDelta, along) = -2 * margin;

    UiRect& rect = Rectangle();
    rect.SetAnchors(min, max);
    rect.SetPivot(place);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition((1.0f - (2.0f * place)) * margin);
    return *this;
}

UiBuilder UiBuilder::Between(Vec2 anchorMin, Vec2 anchorMax, const Padding& insets) const {
    Rectangle().SetAnchors(anchorMin, anchorMax);
    Rectangle().SetInsets(insets);
    return *this;
}

// Moves the pivot but not the rectangle, by shifting the position as far as the pivot travels: at
// a width of 100, going from 0 to 0.5 adds 50. Call it after At or Dock, which set a pivot of
// their own.
UiBuilder UiBuilder::Pivot(Vec2 pivot) const {
    UiRect& rect = Rectangle();
    const Vec2 position = rect.AnchoredPosition() + ((pivot - rect.Pivot()) * rect.SizeDelta());
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    return *this;
}

UiBuilder UiBuilder::Named(std::string name) const {
    _node->SetName(std::move(name));
    return *this;
}

UiBuilder UiBuilder::Hidden() const {
    _node->SetActive(false);
    return *this;
}

UiBuilder UiBuilder::Column(float spacing, float padding) const {
    AddStack(*this, Axis::Vertical, spacing, padding).Alignment = Align::Top;
    return StretchChildren();
}

UiBuilder UiBuilder::Row(float spacing, float padding) const {
    AddStack(*this, Axis::Horizontal, spacing, padding).Alignment = Align::Left;
    return *this;
}

UiBuilder UiBuilder::Grid(Vec2 cellSize, int columns, float spacing, float padding) const {
    auto& grid = _node->EnsureComponent<GridLayout>();
    grid.CellSize = cellSize;
    grid.Columns = columns;
    grid.Spacing = Vec2(spacing);
    grid.Alignment = Align::Top;
    return Padded(Padding::All(padding));
}

// Needs a layout that is already there, so Row, Column or Grid must come first.
UiBuilder UiBuilder::Padded(const Padding& padding) const {
    Get<ChildLayout>().Padding = padding;
    return *this;
}

UiBuilder UiBuilder::StretchChildren(bool stretch) const {
    Get<StackLayout>().StretchesAcross = stretch;
    return *this;
}

UiBuilder UiBuilder::Aligned(Align alignment) const {
    // Text takes precedence: on a node that has both, this aligns the text and leaves the layout
    // of the children as it is.
    if (auto* text = _node->GetComponent<UiText>()) {
        text->Style.Alignment = alignment;
    } else {
        Get<ChildLayout>().Alignment = alignment;
    }
    return *this;
}

UiBuilder UiBuilder::Flex(float share) const {
    _node->EnsureComponent<LayoutHint>().Flex = share;
    return *this;
}

UiBuilder UiBuilder::Floating() const {
    _node->EnsureComponent<LayoutHint>().Ignored = true;
    return *this;
}

UiBuilder UiBuilder::FitWidth() const {
    _node->EnsureComponent<SizeFitter>().FitsWidth = true;
    return *this;
}

UiBuilder UiBuilder::FitHeight() const {
    _node->EnsureComponent<SizeFitter>().FitsHeight = true;
    return *this;
}

UiBuilder UiBuilder::Background(Color color, float radius) const {
    ShowRounded(_node->EnsureComponent<UiImage>(), RoundedShape::Flat, radius);
    return Tint(color);
}

UiBuilder UiBuilder::Tint(Color color) const {
    Get<Graphic>().Color = color;
    return *this;
}

// Without a graphic, true adds a HitArea to catch touches and false changes nothing. A graphic
// added later brings its own setting, so call this after Background.
UiBuilder UiBuilder::TakesHits(bool takesHits) const {
    if (auto* graphic = _node->GetComponent<Graphic>()) {
        graphic->TakesHits = takesHits;
    } else if (takesHits) {
        Add<HitArea>();
    }
    return *this;
}

UiBuilder UiBuilder::Clipped() const {
    _node->EnsureComponent<ClipMask>();
    return *this;
}

UiBuilder UiBuilder::Fading(float alpha) const {
    _node->EnsureComponent<FadeGroup>().Alpha = alpha;
    return *this;
}

UiBuilder UiBuilder::OnTop(int sortingOrder) const {
    auto& canvas = _node->EnsureComponent<Canvas>();
    canvas.OverridesOrder = true;
    canvas.SortingOrder = sortingOrder;
    return *this;
}

UiBuilder UiBuilder::Tagged() const {
    Get<UiText>().ReadsTags = true;
    return *this;
}

UiBuilder UiBuilder::Child(std::string name) const {
    const UiBuilder child(_node->AddChild(std::move(name)));
    child.Rectangle().SetAnchoredPosition({});
    return child;
}

UiBuilder UiBuilder::Panel(std::string name) const {
    return Child(std::move(name)).Background(theme::Panel, theme::PanelRadius);
}

UiBuilder UiBuilder::Backdrop(std::string name) const {
    return Child(std::move(name)).Fill().Floating().Background(theme::Dim, 0);
}

UiBuilder UiBuilder::Label(std::string_view text, float size, Color color) const {
    const UiBuilder label = Child("Label").Size(DefaultWidth, size * LabelHeight);
    auto& graphic = label.Add<UiText>();
    graphic.Style = {.Size = size, .MinSize = theme::SmallText, .Ellipsis = true};
    graphic.SetText(text);
    return label.Tint(color);
}

UiBuilder UiBuilder::Title(std::string_view text) const {
    return Label(text, theme::TitleText).Named("Title");
}

UiBuilder UiBuilder::Paragraph(std::string_view text, float size, Color color) const {
    const UiBuilder paragraph = Label(text, size, color).Named("Paragraph").FitHeight();
    // Replaces the whole style, which drops the minimum size and the ellipsis that Label set: a
    // paragraph grows in height through FitHeight instead.
    paragraph.Get<UiText>().Style = {.Size = size, .Alignment = Align::TopLeft, .LineSpacing = 1.1f};
    return paragraph;
}

UiBuilder UiBuilder::Icon(std::string_view icon, float size, Color color) const {
    SpritePtr sprite = icon.empty() ? nullptr : Sprite::Load("icons/" + std::string(icon));
    // Size overrides the native size that Picture sets. An empty name gives an image without a
    // sprite, which can be filled in later.
    return Picture("Icon", std::move(sprite)).Size(size, size).Tint(color);
}

UiBuilder UiBuilder::Picture(std::string name, SpritePtr sprite) const {
    const UiBuilder picture = Child(std::move(name));
    UiImage& image = AddDecoration(picture, std::move(sprite), colors::White);
    image.PreserveAspect = true;
    image.SetNativeSize();
    return picture;
}

UiBuilder UiBuilder::Disc(std::string name, float diameter, Color color) const {
    return Picture(std::move(name), Sprite::Disc()).Size(diameter, diameter).Tint(color);
}

UiBuilder UiBuilder::Outline(Color color, float radius) const {
    // Floating keeps a layout on the parent from placing the outline among its other children.
    const UiBuilder outline = Child("Outline").Fill().Floating();
    ShowRounded(AddDecoration(outline, nullptr, color), RoundedShape::Outline, radius);
    return outline;
}

UiBuilder UiBuilder::Divider() const {
    // A dot of 4 by 4 until the parent's stack stretches it: in a Column it becomes a horizontal
    // line.
    return Child("Divider")
        .Size(DividerThickness, DividerThickness)
        .Background(theme::Cell, PillRadius)
        .TakesHits(false);
}

UiBuilder UiBuilder::Spacer() const {
    // Has no size of its own and takes up the free space of a stack, which pushes its neighbours
    // apart.
    return Child("Spacer").Size(0, 0).Flex();
}

UiBuilder UiBuilder::Section(std::string name, std::string_view heading) const {
    const UiBuilder section = Child(std::move(name)).Column().FitHeight();
    section.Label(heading, theme::SmallText, theme::Muted).Aligned(Align::Left);
    return section;
}

UiBuilder UiBuilder::Setting(std::string_view caption) const {
    const UiBuilder row = Child(std::string(caption) + " setting").Size(DefaultWidth, theme::TouchSize).Row();
    // The caption takes the free width, so a control added to the returned row ends up at its
    // right end.
    row.Label(caption).Height(theme::TouchSize).Aligned(Align::Left).Flex();
    return row;
}

UiBuilder UiBuilder::ProgressBar(std::string name, Color color) const {
    const UiBuilder bar = Child(std::move(name)).Size(DefaultWidth, BarThickness).Background(theme::Well, PillRadius);
    // Inset by 4 in a bar 32 high, the fill is 24 high, and it starts at full length.
    bar.Child("Fill").Fill(4).Background(color, PillRadius).TakesHits(false);
    return bar.TakesHits(false);
}

}  // namespace plonx
