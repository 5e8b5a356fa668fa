#include "game/input_ui/lists/list_view_object.h"

namespace plonx {

ListViewObject::ListViewObject() {
    Handles("OnListViewItemPressed", &ListViewObject::OnCellPressed);
    Handles("OnListViewItemClicked", &ListViewObject::OnCellClicked);
}

void ListViewObject::OnDataContextChanged() {
    Clear();
    if (const auto list = DataContextAs<DataList>()) {
        for (const DataRef& data : list->Items) {
            ListViewItem& item = data.As<IFolderEntry>() ? InstantiateItem(FolderTemplate) : CreateViewItem();
            item.SetDataContext(data);
            _list.emplace_back(item);
        }
    }
    UpdateScrollRectPosition();
}

Vec2 ListViewObject::ScrolledBy() const {
    return ContentContainer->Position() - GetNode().Position();
}

void ListViewObject::OnCellPressed(UIElement& sender) {
    _scrolledAtPress = ScrolledBy();
    BubbleEvent("ListViewItemPressed", sender, From::Parent);
}

void ListViewObject::OnCellClicked(UIElement& sender) {
    // A cell travels with the finger that scrolls the list, and so is still under it at the lift.
    if (!IsFar(ScrolledBy() - _scrolledAtPress)) {
        OnListViewItemClicked(sender);
    }
}

}  // namespace plonx
