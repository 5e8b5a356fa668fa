#pragma once

#include "game/functions_tools/tools/object_tools_libraries_container.h"
#include "game/objects/catalogue/objects_data_libraries.h"

namespace plonx {

/// The entries of the HUD's main list, by their places in it.
enum class MainListViewItem { None = -1, Library = 0, Tools = 1, Time = 2, Settings = 3, Exit = 4 };

/// What the HUD shows at the moment, for those who poll it. The panels write it, and it sends no notices.
class SandboxUiStateHandler {
public:
    MainListViewItem MenuState = MainListViewItem::None;
    /// The group that was opened last, even if it has been closed since.
    ObjectGroup LibraryGroup = ObjectGroup::CustomConstruction;
    bool ObjectMenuActive = false;
    ToolType ToolGroup = ToolType::none;

    void SetMenuState(MainListViewItem state) { MenuState = state; }
    void SetLibraryState(ObjectGroup group) { LibraryGroup = group; }
    void SetObjectMenuVisible(bool isVisible) { ObjectMenuActive = isVisible; }
    void SetToolGroup(ToolType group) { ToolGroup = group; }
};

}  // namespace plonx
