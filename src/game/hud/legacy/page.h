#pragma once

#include <vector>

#include "game/hud/legacy/item.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace plonx::legacy {

/// One page of the older spawn menu, with at most one of its items selected.
class Page final : public Component {
public:
    /// Has an `Item` on its root.
    TemplatePtr ItemTemplate;
    Ref<UiImage> Image;
    /// Shown while the page is open.
    Ref<Node> Arrow;
    bool UseButtonIcon = false;
    Ref<ScrollView> _scrollRect;

    void Initialize();

    bool IsOpen() const { return _isOpen; }
    void OpenWindow();
    void CloseWindow();

    Item* CurrentItem() const { return _currentItem.Get(); }
    /// Selects the item, or deselects it if it is selected.
    void ChangeItem(const ObjectDataContainerPtr& data, Item& item);
    void ClearItem() { _currentItem = nullptr; }

    const std::vector<Ref<Item>>& Items() const { return _items; }
    /// The new item is not initialized.
    void AddNewItem(const ObjectDataContainerPtr& data);

private:
    Ref<Node> _contentForItems;
    std::vector<Ref<Item>> _items;
    Ref<Item> _currentItem;
    bool _isOpen = false;
};

/// Opens the pages of the older spawn menu, one at a time. It has never filled them: its loading does nothing.
class LoadUILibraries final : public Component {
public:
    Ref<Page> _currentPage;
    /// Opening any page then opens or closes the current one.
    bool UseOnePage = false;

    void SetupData() {}
    void LoadLibrary() {}
    void LoadOneLibrary() {}
    static Page* Create(const ObjectDataContainerPtr& /*data*/, std::string_view /*nameObject*/) { return nullptr; }

    void Deselect() const { _currentPage->ClearItem(); }
    void OpenPage(Page& page);
};

}  // namespace plonx::legacy
