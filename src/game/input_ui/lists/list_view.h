#pragma once

#include <string>
#include <vector>

#include "game/input_ui/focus/focus_panel.h"
#include "game/input_ui/lists/list_view_item.h"

namespace engine {
class ScrollView;
}

namespace plonx {

/// Directions in degrees, from -180 to 180: 0 is up and 90 is to the right. Both ends are included.
struct Range {
    float Min = 0;
    float Max = 0;

    bool Include(float value) const { return Min <= value && value <= Max; }
};

/// The arguments of "SelectionChanged". The source is the list, and each vector holds one cell at most.
struct SelectionChangedEventArgs : RoutedEventArgs {
    std::vector<Ref<ListViewItem>> RemovedItems;
    std::vector<Ref<ListViewItem>> AddedItems;
};

/// List data that stands for objects of the library. Dragging it out of its list is reported to the analytics.
class ILibraryEntry {
public:
    virtual ~ILibraryEntry() = default;
    virtual std::string FirstObjectName() const = 0;
};

/// Shows a cell for each item of a `DataList`, or else the cells that were authored in its container, and keeps one of
/// them selected. Every new data context disposes all cells and makes new ones.
///
/// From its parent it bubbles "SelectionChanged" and, if it has a scroll view, "ShortClick" and "StartDragDrop" with
/// the pressed cell as sender. Those two need the update event, which arrives only if the list's own node was active
/// when its window last refreshed its focus content.
class ListView : public FocusPanel {
public:
    /// Has a `ListViewItem` on its root.
    TemplatePtr ItemTemplate;
    /// Has the element that follows the pointer on its root.
    TemplatePtr ItemDragTemplate;
    Ref<Node> ContentContainer;
    /// Optional.
    Ref<ScrollView> ScrollRect;
    bool CanDragItems = false;
    /// For a list that picks one page or tab: a second tap on the selected cell keeps it selected, where it would
    /// otherwise clear the selection.
    bool KeepsSelectionOnSecondTap = false;
    /// A move in these directions drags the cell out. Any other scrolls, but for the hidden ones, which do nothing.
    std::vector<Range> DragAngleRange;
    std::vector<Range> HideAngleRange;

    ListView();

    const std::vector<Ref<ListViewItem>>& List() const { return _list; }

    ListViewItem* SelectedItem() const { return _selectedItem.Get(); }
    /// A cell of another list clears the selection, as null does.
    void SetSelectedItem(ListViewItem* item);
    int SelectedIndex() const { return _selectedIndex; }
    /// -1 clears the selection, and an index past the end is ignored. A lower one throws.
    void SetSelectedIndex(int index);
    /// The data context of the selected cell.
    DataRef SelectedValue() const;
    void SetSelectedValue(const DataRef& value);

    /// The first cell whose data is a `T` that passes the test, or null.
    template <class T, class Test>
    ListViewItem* FindItem(Test test) const {
        for (const Ref<ListViewItem>& item : _list) {
            if (const auto data = item ? item->DataContextAs<T>() : nullptr; data && test(*data)) {
                return item.Get();
            }
        }
        return nullptr;
    }

    /// Deselects, then disposes every cell. The data context stays.
    void Clear();
    /// Scrolls to the bottom, or to the left.
    void UpdateScrollRectPosition() { ScrollTo(0); }
    /// Completes the layout of the cells now.
    void UpdateRectTransform();

    bool ProcessEvent(const InputEvent& event) override;

protected:
    virtual ListViewItem& CreateViewItem();
    /// Makes a cell from a template, in the container.
    ListViewItem& InstantiateItem(const TemplatePtr& itemTemplate) const;

    /// Whether a finger that has moved by so many pixels is no longer tapping.
    static bool IsFar(Vec2 move);

    void OnListViewItemClicked(UIElement& sender);
    void OnComponentEnable() override;
    void OnComponentDisable() override;
    void OnDataContextChanged() override;

    std::vector<Ref<ListViewItem>> _list;

private:
    void OnListViewItemPressed(UIElement& sender);
    void OnListViewItemContextEvent(UIElement& /*sender*/) {}
    void OnRecordButtonClick();

    void AddItem(const DataRef& data);
    void ScrollTo(float position);
    void DecideGesture();
    void FollowHeldPress();
    void StartDragDrop(UIElement& item);

    Ref<ListViewItem> _selectedItem;
    int _selectedIndex = -1;

    Ref<UIElement> _pressedItem;
    Vec2 _pointerPressedPosition;
    /// Which press of the click key pressed the item.
    int _pressNumber = 0;
    /// The press has become a scroll or a drag, and so will be no click.
    bool _isScrolling = false;
    /// The axes that a drag has frozen. The next press on a cell frees them.
    bool _isScrollRectVertical = false;
    bool _isScrollRectHorizontal = false;
    /// Real time of the last click on a cell that explains its gesture on a double click.
    double _lastShortClick = -1;
};

}  // namespace plonx
