#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "authored/screens/kit/theme.h"
#include "engine/render/textures/sprite.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/controls/ui_dropdown.h"
#include "engine/ui/controls/ui_slider.h"
#include "engine/ui/controls/ui_stick.h"
#include "engine/ui/controls/ui_toggle.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/stack_layout.h"
#include "engine/ui/ui_rect.h"

namespace plonx {

/// Builds a screen in the game's look. It is a cheap handle to one interface node: a noun adds a child and
/// returns that child, and everything else changes the node and returns it again. It converts to a `Ref` of
/// the node or of any component on it.
///
///     auto panel = UiBuilder::Screen(root).Panel("Pause").Width(640).Column(theme::Gap, 32).FitHeight();
///     panel.Title("Paused");
///     menu.Volume = panel.Setting("Volume").Slider("VolumeSlider", 0, 1, 0.5f).Width(320);
///     menu.Resume = panel.Button("ResumeButton", "Resume", theme::Accent);
class UiBuilder {
public:
    /// Gives the node a rectangle and puts it on the interface layer.
    explicit UiBuilder(Node& node);

    /// Makes the node an overlay canvas that is `theme::ReferenceHeight` units high.
    static UiBuilder Screen(Node& node, int sortingOrder = 0);

    Node& GetNode() const { return *_node; }
    UiRect& Rectangle() const { return UiRect::Of(*_node); }
    /// The descendant at a path such as "Label" or "Viewport/Content". Throws when there is none.
    UiBuilder Find(std::string_view path) const;

    template <class T>
    T& Get() const {
        return _node->RequireComponent<T>();
    }

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return _node->AddComponent<T>(std::forward<Args>(args)...);
    }

    template <class T>
    operator Ref<T>() const {
        if constexpr (std::is_same_v<T, Node>) {
            return _node;
        } else {
            return Get<T>();
        }
    }

    // Placing. A new child is centred in its parent. Within a row, a column or a grid only its size counts.

    UiBuilder Size(float width, float height) const;
    UiBuilder Width(float width) const;
    UiBuilder Height(float height) const;
    /// Puts one of its nine places on the same place of its parent, then moves it by the offset, y up.
    UiBuilder At(Align place, Vec2 offset = {}) const;
    /// Stretches over the parent.
    UiBuilder Fill(float inset = 0) const;
    UiBuilder Fill(const Padding& insets) const;
    /// Lies along the whole of the parent's `Left`, `Right`, `Top` or `Bottom` edge.
    UiBuilder Dock(Align edge, float thickness, float margin = 0) const;
    /// Stretches between two anchors.
    UiBuilder Between(Vec2 anchorMin, Vec2 anchorMax, const Padding& insets = {}) const;
    /// Moves the pivot and leaves the rectangle where it is.
    UiBuilder Pivot(Vec2 pivot) const;
    UiBuilder Named(std::string name) const;
    UiBuilder Hidden() const;

    // Laying children out.

    /// Children from the top, each as wide as the column.
    UiBuilder Column(float spacing = theme::Gap, float padding = 0) const;
    /// Children from the left, each of its own size and centred in the row's height.
    UiBuilder Row(float spacing = theme::Gap, float padding = 0) const;
    /// With 0 columns a row has as many cells as fit.
    UiBuilder Grid(Vec2 cellSize, int columns = 0, float spacing = theme::Gap, float padding = 0) const;
    UiBuilder Padded(const Padding& padding) const;
    /// Whether a row or column gives its children its own height or width.
    UiBuilder StretchChildren(bool stretch = true) const;
    /// Aligns the node's text or, without one, the children of its layout.
    UiBuilder Aligned(Align alignment) const;
    /// Takes a share of the room left in the parent's row or column.
    UiBuilder Flex(float share = 1) const;
    /// Keeps out of the parent's layout.
    UiBuilder Floating() const;
    /// Follows the size of its text or of its layout's children.
    UiBuilder FitWidth() const;
    UiBuilder FitHeight() const;

    // Dressing the node itself.

    /// A rounded fill that takes hits.
    UiBuilder Background(Color color, float radius = theme::CellRadius) const;
    /// Colours its graphic.
    UiBuilder Tint(Color color) const;
    /// Makes it stop rays, with an invisible area if it has no graphic, or let them pass.
    UiBuilder TakesHits(bool takesHits = true) const;
    UiBuilder Clipped() const;
    /// Adds a `FadeGroup`.
    UiBuilder Fading(float alpha = 1) const;
    /// Adds a nested canvas, drawn in its own order.
    UiBuilder OnTop(int sortingOrder) const;
    /// Lets its text carry tags. Never for what a player wrote.
    UiBuilder Tagged() const;

    // Plain children. Only panels and backdrops take hits.

    /// An empty rectangle, to group or to lay out.
    UiBuilder Child(std::string name) const;
    UiBuilder Panel(std::string name) const;
    /// Dims and blocks all of its parent.
    UiBuilder Backdrop(std::string name = "Backdrop") const;
    /// Named "Label", centred and one line high. It wraps, shrinks down to the small size, then ends in dots.
    UiBuilder Label(std::string_view text, float size = theme::BodyText, Color color = theme::Paper) const;
    UiBuilder Title(std::string_view text) const;
    /// Left-aligned text that is as high as its lines.
    UiBuilder Paragraph(std::string_view text, float size = theme::BodyText, Color color = theme::Paper) const;
    /// Named "Icon". `icon` is a name in `assets/art/icons`; an empty one leaves the sprite to be set later.
    UiBuilder Icon(std::string_view icon, float size = theme::IconSize, Color color = theme::Paper) const;
    /// A sprite in its own colours and proportions, at its size in pixels.
    UiBuilder Picture(std::string name, SpritePtr sprite = nullptr) const;
    UiBuilder Disc(std::string name, float diameter, Color color) const;
    /// A rounded line along the inside of the parent's edge.
    UiBuilder Outline(Color color = theme::Accent, float radius = theme::CellRadius) const;
    UiBuilder Divider() const;
    /// Empty room that pushes its neighbours in a row or column apart.
    UiBuilder Spacer() const;
    /// A column of settings under a small heading.
    UiBuilder Section(std::string name, std::string_view heading) const;
    /// A row with a caption on the left, to which a control is added on the right.
    UiBuilder Setting(std::string_view caption) const;
    /// A track whose child "Fill" is an image with a fill amount.
    UiBuilder ProgressBar(std::string name, Color color = theme::Accent) const;

    // Children that only look like buttons, with a child "Label" or "Icon", for the game's own widgets.

    UiBuilder TextCell(std::string name, std::string_view text, Color color = theme::Cell) const;
    UiBuilder IconCell(std::string name, std::string_view icon, Color color = theme::Cell) const;

    // The toolkit's controls.

    /// Makes the node itself a button, whatever it looks like.
    UiBuilder Clickable() const;
    /// Makes a cell a toggle that takes the accent while it is on.
    UiBuilder Selectable(bool on = false, ToggleGroup* group = nullptr) const;

    UiBuilder Button(std::string name, std::string_view text, Color color = theme::Cell) const;
    UiBuilder IconButton(std::string name, std::string_view icon, Color color = theme::Cell) const;
    /// A `UiToggle` with a sliding knob.
    UiBuilder Switch(std::string name, bool on = false) const;
    /// A `UiToggle` with a tick and a caption.
    UiBuilder Checkbox(std::string name, std::string_view caption, bool on = false) const;
    UiBuilder Slider(std::string name, float min = 0, float max = 1, float value = 0) const;
    /// Its minimum is at the bottom.
    UiBuilder VerticalSlider(std::string name, float min = 0, float max = 1, float value = 0) const;
    UiBuilder Dropdown(std::string name, std::vector<std::string> options = {}) const;
    /// The item that a dropdown builds for an option: a button with a child "Label". For a richer `BuildItem`.
    UiBuilder DropdownItem(const std::string& option) const;
    /// The limit counts UTF-16 units; 0 is none.
    UiBuilder Field(std::string name, std::string_view placeholder = {}, size_t limit = 0) const;
    UiBuilder Stick(std::string name, float diameter = 288) const;
    /// A `ScrollView` with a thin bar just outside its edge. Lay out and fill its `Content()`.
    UiBuilder Scroller(std::string name, Axis axis = Axis::Vertical) const;
    /// The content of this scroll view, which grows with its layout along the scrolling axis.
    UiBuilder Content() const;

private:
    Node* _node;
};

}  // namespace plonx
