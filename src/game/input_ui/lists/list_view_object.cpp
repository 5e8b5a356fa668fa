#include "game/input_ui/lists/list_view_object.h"

namespace plonx {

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

}  // namespace plonx
