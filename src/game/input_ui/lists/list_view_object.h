#pragma once

#include "game/input_ui/lists/list_view.h"

namespace plonx {

/// Marks list data for which a `ListViewObject` makes a folder cell.
class IFolderEntry {
public:
    virtual ~IFolderEntry() = default;
};

/// A list that mixes ordinary cells and folders, and starts at its bottom or left end. Its cells can be selected, but
/// it never drags them and reports no short click: their presses climb on past it.
class ListViewObject : public ListView {
public:
    TemplatePtr FolderTemplate;

    ListViewObject();

protected:
    void OnDataContextChanged() override;

private:
    /// In screen pixels, from any fixed point.
    Vec2 ScrolledBy() const;
    void OnCellPressed(UIElement& sender);
    void OnCellClicked(UIElement& sender);

    Vec2 _scrolledAtPress;
};

}  // namespace plonx
