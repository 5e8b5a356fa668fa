#pragma once

#include <vector>

#include "game/hud/library/library_item_view_model.h"
#include "game/hud/panels/side_panel.h"
#include "game/input_ui/buttons/button.h"

namespace plonx {

enum class ObjectGroup;
struct LibraryGroupViewModel;
class ModMeta;
class BundleManager;
class ModSaveRegister;
class ObjectsDataLibraries;
class SandboxUiStateHandler;
class SaveData;
class BaseOpenTutorialButton;

/// The library, out of which objects are dragged: the groups of the catalogue, which is its data context, and last the
/// player's own constructions. It is filled again whenever those change.
class LibraryPanel final : public SidePanel {
public:
    Ref<UiRect> LibraryItemsPanel;
    Ref<ListView> LibraryGroup;
    Ref<ListView> LibraryItems;
    Ref<Button> LibraryFlipButton;
    Ref<Button> LibrarySizeButton;
    /// Optional: the knowledge-base button, which opens the page of the chosen group.
    Ref<BaseOpenTutorialButton> TutorialButton;
    /// Says how an item is placed. Hidden for a group without any.
    Ref<Node> DragHint;
    SpritePtr LibraryFullSizeSprite;
    SpritePtr LibraryShortSizeSprite;
    SpritePtr CustomConstructionSprite;
    /// Ends the custom constructions with the way to the mod store. None where there is no store.
    TemplatePtr LibraryMoreModsButton;

    FlipModelPtr FlipButtonViewModel;
    /// The group that was selected last.
    std::shared_ptr<LibraryGroupViewModel> CurrentViewModel;
    /// Its cell, for as long as its items are shown.
    Ref<ListViewItem> CurrentItem;

    LibraryPanel();

    /// Deselects the group, and slides its items out.
    void CloseListView();
    SpawnContainer CreateSpawnContainer(const SaveData& saves) const;

    // For guiding a player.

    /// While it is locked, a selected group is highlighted and nothing more.
    void LockGroup(bool isLocked) { _lockedLibraryGroup = isLocked; }
    void IgnoreGroupExcept(ObjectGroup group) const;
    void ClearIgnorance() const;
    /// Null for a group that is not shown.
    ListViewItem* GetObjectGroupView(ObjectGroup group) const;
    /// The cell of the open group whose first object has this id, or null.
    ListViewItem* GetItemView(std::string_view id) const;

private:
    void Construct(Container& container) override;
    void OnDataContextChanged() override;
    void OnVisibleChanged() override;
    void OnCustomConstructionsUpdated() { OnDataContextChanged(); }
    void LibraryItems_IsVisibleChanged();

    std::vector<LibraryItemPtr> ConstructionItems() const;
    LibraryItemPtr ConstructionItem(const ModMeta& meta) const;

    void OnSelectionChanged(UIElement& sender, SelectionChangedEventArgs& e);
    /// Gives the knowledge-base button the page of the chosen group.
    void GetCurrentModel() const;
    void SelectGroup(std::shared_ptr<LibraryGroupViewModel> group);
    Routine ChangeDataContext(std::shared_ptr<LibraryGroupViewModel> model);

    void OnLibrarySizeButtonClicked(UIElement& /*sender*/) { ToggleSize(); }
    void OnFlipButtonClicked(UIElement& sender);
    void OnStartDragDrop(UIElement& sender);
    void OnShortClick(UIElement& sender);

    ModSaveRegister* _localModRegister = nullptr;
    // Handed to the item models for their locks.
    IDailyRewardService* _dailyRewardService = nullptr;
    RewardScroller* _rewardScroller = nullptr;
    ObjectLockService* _objectLockService = nullptr;
    ObjectAvailabilityService* _objectAvailabilityService = nullptr;
    AdsSpecialOfferService* _specialOfferService = nullptr;
    OnSceneWindowsController* _onSceneWindowsController = nullptr;
    /// The installed mods, which follow the player's own constructions. Absent where no mods are kept.
    BundleManager* _bundleManager = nullptr;
    SandboxUiStateHandler* _uiStateHandler = nullptr;
    /// A list of `LibraryItemViewModel`s for each group.
    std::map<ObjectGroup, DataRef> _libraryItemViewModels;
    bool _lockedLibraryGroup = false;
    /// The mod store's button, while the custom constructions are shown.
    Ref<Node> _cachedModsScreenButton;
};

}  // namespace plonx
