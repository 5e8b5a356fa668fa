#pragma once

#include "game/input_ui/lists/list_view.h"

namespace plonx {

/// Marks list data for which a `ListViewObject` makes a folder cell.
class IFolderEntry {
public:
    virtual ~IFolderEntry() = default;
};

/// A list that mixes ordinary cells and folders, and starts at its bottom or left end. Its cells can be selected, but
/// it does not hear their presses, so it never drags and reports no short click.
class ListViewObject : public ListView {
public:
    TemplatePtr FolderTemplate;

protected:
    void OnDataContextChanged() override;
};

}  // namespace plonx
