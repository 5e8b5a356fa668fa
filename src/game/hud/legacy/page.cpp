/*
 * Keeps a page's open flag, arrow and selection in step, and closes the current page before
 * another opens. `Initialize` has to run before `AddNewItem`, which puts new items under the node
 * stored there.
 */
#include "game/hud/legacy/page.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace plonx::legacy {

void Page::Initialize() {
    _contentForItems = _scrollRect->Content->GetNode();
}

void Page::OpenWindow() {
    _isOpen = true;
    Arrow->SetActive(true);
}

void Page::CloseWindow() {
    _isOpen = false;
    Arrow->SetActive(false);
    ClearItem();
}

void Page::ChangeItem(const ObjectDataContainerPtr& /*data*/, Item& item) {
    _currentItem = _currentItem == &item ? nullptr : &item;
}

void Page::AddNewItem(const ObjectDataContainerPtr& /*data*/) {
    _items.emplace_back(Instantiate(ItemTemplate, *_contentForItems).RequireComponent<Item>());
}

void LoadUILibraries::OpenPage(Page& page) {
    // Read before `CloseWindow` resets it. With `UseOnePage`, an open page ends up closed and a
    // closed one open.
    const bool wasOpen = _currentPage && _currentPage->IsOpen();
    if (_currentPage) {
        _currentPage->CloseWindow();
    }
    if (!UseOnePage) {
        _currentPage = page;
    }
    if (!UseOnePage || !wasOpen) {
        _currentPage->OpenWindow();
    }
}

}  // namespace plonx::legacy
