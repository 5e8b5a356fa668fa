#include "game/input_ui/lists/list_view_object.h"

#include "game/app/common/the.h"
#include "game/input_ui/input/input_manager.h"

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

void ListViewObject::OnCellPressed(UIElement& /*sender*/) {
    _pressedAt = The::InputManager().Pointer.Position;
}

void ListViewObject::OnCellClicked(UIElement& sender) {
    // A cell travels with the finger that scrolls the list, and so is still under it at the lift.
    if (!ScrollRect || !IsFar(The::InputManager().Pointer.Position - _pressedAt)) {
        OnListViewItemClicked(sender);
    }
}

}  // namespace plonx
