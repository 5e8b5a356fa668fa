/*
 * Keeps a chosen index into a list of options, and builds the visible list afresh at each opening.
 * `Open` adds a screen-wide blocker, builds one button for each option, shows the list and then
 * sizes and scrolls it. Clicking an item goes through `Pick`, and clicking the blocker goes
 * straight to `Close`. The blocker reference doubles as the open flag, so `Open` and `Close` do
 * nothing when the list is already in that state.
 */
#include "engine/ui/controls/ui_dropdown.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

/// Between the list and the control, and between the list and the screen's edge.
constexpr float ListGap = 8;
/// Larger than any screen.
constexpr float BlockerSide = 1e5f;

void Discard(const Ref<Node>& node) {
    if (node) {
        node->SetActive(false);
        node->Destroy();
    }
}

}  // namespace

void UiDropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    // Clamps the old index to the new options and refreshes the caption: index 5 becomes 2 when
    // three options remain.
    SetValueSilently(_value);
}

void UiDropdown::SetValue(int index) {
    const int before = _value;
    SetValueSilently(index);
    // Compares clamped values, so asking for 9 while the last of three options is chosen raises
    // nothing.
    if (_value != before) {
        OnValueChanged.Fire(_value);
    }
}

void UiDropdown::SetValueSilently(int index) {
    // With no options the upper limit is -1, and the outer `max` turns it into 0. `std::clamp`
    // must not be given such crossed limits.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    if (Caption) {
        Caption->SetText(_options.empty() ? "" : _options[static_cast<size_t>(_value)]);
    }
}

void UiDropdown::Open() {
    if (IsOpen() || _options.empty() || !IsActiveAndEnabled()) {
        return;
    }
    AddBlocker();
    // The items are built while the list is hidden, so that they wake complete.
    AddItems();
    List->GetNode().SetActive(true);
    // Needs the items in place and the list active, since it measures both.
    PlaceList();
    SetSelected(true);
}

void UiDropdown::Close() {
    if (!IsOpen()) {
        return;
    }
    // The members are emptied before their nodes go, so `IsOpen` is already false if anything
    // calls back into `Close`.
    Discard(std::exchange(_blocker, nullptr));
    std::ranges::for_each(std::exchange(_items, {}), Discard);
    List->GetNode().SetActive(false);
    SetSelected(false);
}

void UiDropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsUsable()) {
        Open();
    }
}

void UiDropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void UiDropdown::Pick(int index) {
    // Closing first lets listeners of the value find the list closed, free to change the options
    // or open it again.
    Close();
    SetValue(index);
}

void UiDropdown::AddBlocker() {
    _blocker = GetNode().AddChild("Blocker");
    _blocker->SetActive(false);
    UiRect::Of(*_blocker).SetSize(Vec2(BlockerSide));
    _blocker->AddComponent<LayoutHint>().Ignored = true;
    _blocker->AddComponent<HitArea>();
    _blocker->AddComponent<UiButton>().OnClick.Subscribe(this, &UiDropdown::Close);
    auto& canvas = _blocker->AddComponent<Canvas>();
    canvas.OverridesOrder = true;
    // One below the list, so that the blocker does not cover the items.
    canvas.SortingOrder = List->GetNode().RequireComponent<Canvas>().SortingOrder - 1;
    _blocker->SetActive(true);
}

void UiDropdown::AddItems() {
    for (int index = 0; std::cmp_less(index, _options.size()); ++index) {
        UiButton& item = BuildItem(ListView->Content->GetNode(), _options[static_cast<size_t>(index)]);
        item.SetSelected(index == _value);
        item.OnClick.Subscribe(this, [this, index] { Pick(index); });
        _items.emplace_back(item.GetNode());
    }
}

// The list stays within the scroll view that holds the control, such as a page of options, or else within the
// screen. It shows whole items only, and the chosen one among them.
void UiDropdown::PlaceList() {
    ListView->UpdateLayout();
    const UiRect& own = Rectangle();
    const Node* parent = GetNode().Parent();
    const ScrollView* page = parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
    const Rect bounds = page && page->Viewport ? page->Viewport->ScreenBounds() : Rect{{0, 0}, Screen::Size()};
    // Both rooms are measured in the control's own units, with y growing upwards. One gap parts
    // the list from the control and the other from the bounds.
    const float roomBelow = own.LocalRect().Min.y - own.ScreenToLocal(bounds.Min).y - (2 * ListGap);
    const float roomAbove = own.ScreenToLocal(bounds.Max).y - own.LocalRect().Max.y - (2 * ListGap);

    // The part of the list's height that lies outside its viewport, which scrolling does not
    // reduce.
    const float frame = List->Height() - ListView->Viewport->Height();
    const float content = ListView->Content->Height();
    const float wanted = std::min(MaxListHeight, content + frame);
    // Down is preferred whenever the list fits there. Otherwise the roomier side wins, and the
    // list shrinks to it.
    const bool opensDown = roomBelow >= wanted || roomBelow >= roomAbove;
    const float room = std::max(0.0f, std::min(wanted, opensDown ? roomBelow : roomAbove));

    // Items stand at equal steps, with the same margin above the first as below the last.
    const auto count = static_cast<float>(_items.size());
    // A single item has no second one to measure a step from.
    const float step = count > 1 ? ItemTop(1) - ItemTop(0) : content;
    const float margin = ItemTop(0);
    // The last item needs no spacing after it, hence the added step less item height. With room
    // 250, frame 20, margin 10, step 50 and items 40 high, 220 / 50 gives 4 items and a viewport
    // of 210. At least one item is shown even where the room is too small.
    const float shown =
        std::clamp(std::floor((room - frame - (2 * margin) + (step - ItemHeight())) / step), 1.0f, count);
    const float viewport = content + frame <= room ? content : (2 * margin) + ((shown - 1) * step) + ItemHeight();

    // Opening down hangs the list's top edge from the control's bottom edge; opening up stands its
    // bottom edge on the control's top.
    const float edge = opensDown ? 0 : 1;
    List->SetAnchors({0, edge}, {1, edge});
    List->SetPivot({0.5f, 1 - edge});
    List->SetAnchoredPosition({0, opensDown ? -ListGap : ListGap});
    List->SetSizeDelta({0, viewport + frame});
    ListView->UpdateLayout();

    const float hidden = content - viewport;
    if (hidden > 0) {
        // Puts the chosen item last among those shown, unless the list's start prevents it. With
        // 10 items, 4 shown and index 7 chosen, the first is 4. At a step of 50 and 300 hidden,
        // that is 200 / 300 of the way down, so the position is about 0.33, as 1 is the top.
        const float first = std::clamp(static_cast<float>(_value) - shown + 1, 0.0f, count - shown);
        ListView->SetNormalizedPosition(Axis::Vertical, 1 - std::clamp(first * step / hidden, 0.0f, 1.0f));
    } else {
        ListView->SetNormalizedPosition(Axis::Vertical, 1);
    }
}

float UiDropdown::ItemTop(std::size_t index) const {
    const Rect item = UiRect::Of(*_items.at(index)).ScreenBounds();
    const Rect content = ListView->Content->ScreenBounds();
    // Screen bounds are turned back into the content's units, because the canvas may be scaled.
    const float scale = content.Height() > 0 ? ListView->Content->Height() / content.Height() : 1;
    return (content.Max.y - item.Max.y) * scale;
}

float UiDropdown::ItemHeight() const {
    return UiRect::Of(*_items.front()).Height();
}

}  // namespace engine
