/*
 * Builds cells from a data list, keeps at most one selected, and decides whether a press on a cell
 * is a short click, a scroll or a drag. A press stores the cell, the pointer position and the
 * press number; later updates compare them with the live input until the gesture is settled. A
 * drag switches the scroll rect's axes off, and the next press switches them back on.
 * `_isScrolling` marks a press that became a scroll or a drag, which keeps the click at its end
 * from changing the selection.
 */
#include "game/input_ui/lists/list_view.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/ui_button.h"
#include "game/common/signals.h"
#include "game/common/the.h"
#include "game/input_ui/drag/drag_area_layer.h"
#include "game/input_ui/input/input_manager.h"
#include "game/services/analytics/vmr/vmr_analytics_manager.h"
#include "game/services/analytics/vmr/vmr_events_helper.h"
#include "game/services/debug/debug_options.h"

namespace plonx {

namespace {

/// One percent of the screen's height.
constexpr float PointerDragThresholdNormalized = 0.01f;

bool PointsWithin(Vec2 move, const std::vector<Range>& ranges) {
    // With x passed first, 0 degrees points to positive y and the angle runs from -180 to 180: a
    // move of (10, 0) gives 90, (-10, 0) gives -90 and (0, -10) gives 180.
    const float angle = ToDegrees(std::atan2(move.x, move.y));
    return std::ranges::any_of(ranges, [angle](const Range& range) { return range.Include(angle); });
}

}  // namespace

ListView::ListView() {
    HandlesPrivately("OnListViewItemPressed", &ListView::OnListViewItemPressed);
    Handles("OnListViewItemClicked", &ListView::OnListViewItemClicked);
    Handles("OnListViewItemContextPressed", &ListView::OnListViewItemContextEvent);
    Handles("OnListViewItemContextClicked", &ListView::OnListViewItemContextEvent);
}

// An item that is not in the list ends as no selection with index -1, yet the previous one is
// still deselected. The event goes out last, when index and item already agree.
void ListView::SetSelectedItem(ListViewItem* item) {
    if (_selectedItem == item) {
        return;
    }
    SelectionChangedEventArgs args;
    if (ListViewItem* previous = _selectedItem.Get()) {
        args.RemovedItems.emplace_back(previous);
        previous->SetSelected(false);
    }
    const auto listed = item ? std::ranges::find(_list, Ref(item)) : _list.end();
    _selectedIndex = listed != _list.end() ? static_cast<int>(listed - _list.begin()) : -1;
    _selectedItem = listed != _list.end() ? item : nullptr;
    if (_selectedItem) {
        args.AddedItems.push_back(_selectedItem);
        item->SetSelected(true);
    }
    BubbleEvent("SelectionChanged", args, From::Parent);
}

// -1 clears the selection and an index past the end is ignored: with three cells, 2 selects the
// last and 3 does nothing.
void ListView::SetSelectedIndex(int index) {
    if (index < -1) {
        throw std::invalid_argument("SelectedIndex");
    }
    if (index < std::ssize(_list)) {
        SetSelectedItem(index < 0 ? nullptr : _list[static_cast<std::size_t>(index)].Get());
    }
}

DataRef ListView::SelectedValue() const {
    return _selectedItem ? _selectedItem->DataContext() : nullptr;
}

void ListView::SetSelectedValue(const DataRef& value) {
    const auto match =
        std::ranges::find_if(_list, [&](const auto& item) { return item && item->DataContext() == value; });
    SetSelectedItem(match != _list.end() ? match->Get() : nullptr);
}

void ListView::Clear() {
    if (ScrollRect) {
        ScrollRect->StopMotion();
        ScrollRect->Content->SetAnchoredPosition({});
    }
    // Deselects while the cell is still alive and listed.
    SetSelectedItem(nullptr);
    _pressedItem = nullptr;
    _isScrolling = false;
    // The list is emptied before the cells are disposed, so code run by a disposal cannot reach
    // them through it.
    for (const auto& item : std::exchange(_list, {})) {
        if (item) {
            item->Dispose();
            // The node stays until the end of the frame, and would be laid out and hit among the new cells.
            item->GetNode().SetActive(false);
        }
    }
}

void ListView::UpdateRectTransform() {
    if (ScrollRect) {
        ScrollRect->UpdateLayout();
    }
}

bool ListView::ProcessEvent(const InputEvent& event) {
    // InputManager sends the update ahead of the frame's key events but after counting them, so a
    // release is seen here before its key up arrives.
    if (event.IsUpdateEvent() && !_isScrolling && _pressedItem) {
        DecideGesture();
    }
    return FocusPanel::ProcessEvent(event);
}

ListViewItem& ListView::CreateViewItem() {
    return InstantiateItem(ItemTemplate);
}

ListViewItem& ListView::InstantiateItem(const TemplatePtr& itemTemplate) const {
    return Instantiate(itemTemplate, *ContentContainer).RequireComponent<ListViewItem>();
}

bool ListView::IsFar(Vec2 move) {
    // On a screen 1080 pixels high with `StartDragPercent` at 1, a move counts as far beyond 10.8
    // pixels.
    return Length(move) > Screen::Size().y * PointerDragThresholdNormalized * DebugOptions::Current().StartDragPercent;
}

void ListView::OnComponentEnable() {
    The::SignalBus().Subscribe<UiSignals::OnRecordButtonClick>(this, &ListView::OnRecordButtonClick);
    // A list without data adopts the cells already placed in its container. Those being destroyed
    // are skipped, since their nodes linger until the frame ends.
    if (DataContext() || !_list.empty() || !ContentContainer) {
        return;
    }
    for (const Node* child : ContentContainer->Children()) {
        auto* item = child->GetComponent<ListViewItem>();
        if (item && !item->IsBeingDestroyed()) {
            _list.emplace_back(item);
        }
    }
}

void ListView::OnComponentDisable() {
    The::SignalBus().Unsubscribe<UiSignals::OnRecordButtonClick>(this, &ListView::OnRecordButtonClick);
}

void ListView::OnDataContextChanged() {
    Clear();
    if (const auto list = DataContextAs<DataList>()) {
        for (const DataRef& data : list->Items) {
            AddItem(data);
        }
        ScrollTo(1);
    }
}

void ListView::OnListViewItemPressed(UIElement& sender) {
    // No press is tracked without a scroll rect, which is why the gesture methods below use it
    // unchecked.
    if (!ScrollRect) {
        return;
    }
    _pressedItem = sender;
    _pointerPressedPosition = The::InputManager().Pointer.Position;
    _pressNumber = The::InputManager().PressNumber(VirtualKey::Click);
    _isScrolling = false;
    ScrollRect->Vertical |= _isScrollRectVertical;
    ScrollRect->Horizontal |= _isScrollRectHorizontal;
}

void ListView::OnListViewItemClicked(UIElement& sender) {
    auto* item = sender.As<ListViewItem>();
    if (item && item->DoubleClicked.HasSubscribers()) {
        const double now = Time::UnscaledNow();
        if (now - _lastShortClick < ListViewItem::DoubleClickTime) {
            item->OnDoubleClick();
        }
        _lastShortClick = now;
    }
    // A second tap on the selected cell deselects it, unless `KeepsSelectionOnSecondTap` is set.
    if (item && !_isScrolling) {
        SetSelectedItem(_selectedItem == item && !KeepsSelectionOnSecondTap ? nullptr : item);
    }
}

void ListView::OnRecordButtonClick() {
    if (_selectedItem && _selectedItem->IsSlowMoButton) {
        SetSelectedItem(nullptr);
    }
}

void ListView::AddItem(const DataRef& data) {
    ListViewItem& item = CreateViewItem();
    try {
        item.SetDataContext(data);
        _list.emplace_back(item);
    } catch (const std::exception& error) {
        // An entry that fails to bind is logged and loses its cell, and the rest of the list is
        // still built.
        Log::Exception(error);
        item.GetNode().Destroy();
    }
}

void ListView::ScrollTo(float position) {
    if (!ScrollRect) {
        return;
    }
    if (ScrollRect->Vertical) {
        ScrollRect->SetNormalizedPosition(Axis::Vertical, position);
    }
    if (ScrollRect->Horizontal) {
        ScrollRect->SetNormalizedPosition(Axis::Horizontal, position);
    }
}

void ListView::DecideGesture() {
    const InputManager& input = The::InputManager();
    if (input.PressNumber(VirtualKey::Click) != _pressNumber) {
        // The focus was elsewhere when that press ended. Taking this one for it would drag the wrong cell.
        _pressedItem = nullptr;
    } else if (input.IsPressed(VirtualKey::Click)) {
        FollowHeldPress();
    } else {
        // The pressed item is cleared before the event is raised, so one press gives one
        // ShortClick.
        BubbleEvent("ShortClick", *std::exchange(_pressedItem, nullptr), From::Parent);
    }
}

void ListView::FollowHeldPress() {
    const InputManager& input = The::InputManager();
    const Vec2 move = input.Pointer.Position - _pointerPressedPosition;
    if (!ScrollRect->Viewport->ContainsScreenPoint(input.Pointer.Position) ||
        (IsFar(move) && PointsWithin(move, HideAngleRange))) {
        // The press stays undecided and is judged again at the next update.
        return;
    }
    // A far move outside `DragAngleRange` settles as a scroll, while a near one can still become a
    // drag once held long enough.
    _isScrolling = IsFar(move);
    const bool isHeldLong = input.GetPressedTime(VirtualKey::Click) > DebugOptions::Current().ShortTapTimeInSecondVar;
    if (CanDragItems && (_isScrolling ? PointsWithin(move, DragAngleRange) : isHeldLong)) {
        StartDragDrop(*_pressedItem);
    }
}

void ListView::StartDragDrop(UIElement& item) {
    _isScrolling = true;
    _isScrollRectVertical = std::exchange(ScrollRect->Vertical, false);
    _isScrollRectHorizontal = std::exchange(ScrollRect->Horizontal, false);
    // A locked item offers its unlock in place of a drag.
    if (const auto* listItem = item.As<ListViewItem>(); listItem && listItem->OffersUnlock()) {
        listItem->AdsButton->OnClick.Fire();
        return;
    }

    auto& preview = Instantiate(ItemDragTemplate, *GetNode().GetScene()).RequireComponent<UIElement>();
    VmrAnalyticsManager::FirstObjectPull();
    if (const auto entry = item.DataContextAs<ILibraryEntry>()) {
        VMREventsHelper::SendObjectPull(entry->FirstObjectName());
    }
    preview.SetDataContext(item.DataContext());
    preview.GetNode().SetActive(false);
    if (DragDrop::DoDragDrop(&item, item.DataContext(), DragPreview::Create(preview), DragDropEffects::None)) {
        BubbleEvent("StartDragDrop", item, From::Parent);
    } else {
        // The preview was made without `DestroyWidgetOnDispose`, so after a refused drag its
        // widget has to be disposed here.
        preview.Dispose();
    }
}

}  // namespace plonx
