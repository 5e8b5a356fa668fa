/*
 * Builds the library's groups from the catalogue and the saved constructions, then shows the items
 * of the selected group. `OnDataContextChanged` prepares an item list per group in
 * `_libraryItemViewModels`; a selection goes through `OnSelectionChanged` and `SelectGroup` to the
 * routine `ChangeDataContext`, which puts the prepared list into `LibraryItems`.
 * `CurrentViewModel` changes at once, but `CurrentItem` only after the routine's wait, so the two
 * can name different groups in between.
 */
#include "game/hud/library/library_panel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/injection/container.h"
#include "game/ads/availability/object_availability_service.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/ads/daily/reward_scroller.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/ads/offers/ads_special_offer.h"
#include "game/hud/library/library_group_view_item.h"
#include "game/hud/library/library_view_item.h"
#include "game/hud/sandbox_ui_state_handler.h"
#include "game/input_ui/windows/on_scene_windows_controller.h"
#include "game/online/mods/bundle_manager.h"
#include "game/saves/format/save_data.h"
#include "game/saves/registers/mod_save_register.h"
#include "game/services/analytics/analytics_first_time.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/tutorial/knowledge/open_buttons.h"

namespace plonx {

namespace {

constexpr const char* CustomConstructionsPath = "customconstructions";
constexpr const char* FirstDragStep = "010";

}  // namespace

LibraryPanel::LibraryPanel() {
    Handles("OnSelectionChanged", &LibraryPanel::OnSelectionChanged);
    Handles("OnLibrarySizeButtonClicked", &LibraryPanel::OnLibrarySizeButtonClicked);
    Handles("OnFlipButtonClicked", &LibraryPanel::OnFlipButtonClicked);
    Handles("OnStartDragDrop", &LibraryPanel::OnStartDragDrop);
    Handles("OnShortClick", &LibraryPanel::OnShortClick);
}

// Also drops `CurrentItem`, so the next group to be selected opens without the wait that a switch
// between groups needs.
void LibraryPanel::CloseListView() {
    LibraryGroup->SetSelectedIndex(-1);
    CloseItems(false);
    LibraryItems->Clear();
    LibraryItems->SetDataContext(nullptr);
    CurrentItem = nullptr;
}

// Keeps the two lists parallel: a part without an identity or a catalogue entry adds a null
// instead of being left out. Three parts with an unknown second one give object, null, object, so
// index 2 still means the third part in both lists.
SpawnContainer LibraryPanel::CreateSpawnContainer(const SaveData& saves) const {
    const auto catalogue = DataContextAs<ObjectsDataLibraries>();
    std::vector<SpawnContainer::ObjectDataPtr> objects;
    for (const ObjectModelPtr& model : saves.ObjectModels) {
        const auto& identity = model->IdentificationParams;
        const ObjectDataContainerPtr entry = identity ? catalogue->GetDataContainerById(identity->Id) : nullptr;
        objects.push_back(entry ? entry->ObjectData : nullptr);
    }
    return {std::move(objects), saves.ObjectModels};
}

void LibraryPanel::IgnoreGroupExcept(ObjectGroup group) const {
    // If no cell shows this group, the result matches none of them and the whole list is disabled.
    const ListViewItem* kept = GetObjectGroupView(group);
    for (const Ref<ListViewItem>& cell : LibraryGroup->List()) {
        cell->SetEnabled(cell == kept);
    }
}

// Enables the cells outright; it does not bring back a state they had before `IgnoreGroupExcept`.
void LibraryPanel::ClearIgnorance() const {
    for (const Ref<ListViewItem>& cell : LibraryGroup->List()) {
        cell->SetEnabled(true);
    }
}

ListViewItem* LibraryPanel::GetObjectGroupView(ObjectGroup group) const {
    return LibraryGroup->FindItem<LibraryGroupViewModel>([group](const auto& model) { return model.Group == group; });
}

// Searches only the list now loaded into `LibraryItems`, so the item's group has to be open. A
// construction is matched by its first object alone.
ListViewItem* LibraryPanel::GetItemView(std::string_view id) const {
    return LibraryItems->FindItem<LibraryItemViewModel>([id](const LibraryItemViewModel& item) {
        const auto first = item.SpawnContainer.First();
        return first && first->Id == id;
    });
}

void LibraryPanel::Construct(Container& container) {
    SidePanel::Construct(container);
    // These two are used without a null check, unlike the services below, which a scene may lack.
    container.Fill(_localModRegister, _uiStateHandler);
    _bundleManager = container.TryResolve<BundleManager>();
    _dailyRewardService = container.TryResolve<IDailyRewardService>();
    _rewardScroller = container.TryResolve<RewardScroller>();
    _objectLockService = container.TryResolve<ObjectLockService>();
    _objectAvailabilityService = container.TryResolve<ObjectAvailabilityService>();
    _specialOfferService = container.TryResolve<AdsSpecialOfferService>();
    _onSceneWindowsController = container.TryResolve<OnSceneWindowsController>();
    _localModRegister->OnSaveFilesListUpdated.Subscribe(this, &LibraryPanel::OnCustomConstructionsUpdated);
}

void LibraryPanel::OnDataContextChanged() {
    const auto catalogue = DataContextAs<ObjectsDataLibraries>();
    if (!catalogue) {
        return;
    }
    // Made before the items, because each item keeps these same two models for life. The buttons
    // get them too, so one click reaches the whole library.
    SizeButtonViewModel = std::make_shared<plonx::SizeButtonViewModel>(LibraryFullSizeSprite, LibraryShortSizeSprite);
    FlipButtonViewModel = std::make_shared<plonx::FlipButtonViewModel>(SizeButtonViewModel);
    LibrarySizeButton->SetDataContext(SizeButtonViewModel);
    LibraryFlipButton->SetDataContext(FlipButtonViewModel);

    _libraryItemViewModels.clear();
    std::vector<std::shared_ptr<LibraryGroupViewModel>> groups;
    // Fills the item list and the group cell together, so a group that can be selected has an
    // entry in `_libraryItemViewModels`.
    const auto addGroup = [&](SpritePtr icon, ObjectGroup group, const auto& items, std::string path) {
        for (const LibraryItemPtr& item : items) {
            item->InjectDependencies(_dailyRewardService, _rewardScroller, _objectLockService,
                                     _objectAvailabilityService, _specialOfferService, _onSceneWindowsController);
        }
        _libraryItemViewModels[group] = DataRef::ListOf(items);
        groups.push_back(std::make_shared<LibraryGroupViewModel>(std::move(icon), group, static_cast<int>(items.size()),
                                                                 std::move(path)));
    };
    for (const ObjectsDataLibraryPtr& library : catalogue->DataLibrariesList) {
        // The first library shown for a group wins. If two share a group, the second adds neither
        // items nor a cell.
        if (!library->ShowInSpawnPanel || _libraryItemViewModels.contains(library->Group)) {
            continue;
        }
        std::vector<LibraryItemPtr> items;
        for (const ObjectDataContainerPtr& entry : library->GetAllData()) {
            items.push_back(
                std::make_shared<LibraryItemViewModel>(entry->ObjectData, SizeButtonViewModel, FlipButtonViewModel));
        }
        addGroup(library->Sprite, library->Group, items, library->PathForTutorial);
    }
    // Added after the catalogue's groups, and even when there are no constructions; its count is
    // then 0.
    addGroup(CustomConstructionSprite, ObjectGroup::CustomConstruction, ConstructionItems(), CustomConstructionsPath);
    LibraryGroup->SetDataContext(DataRef::ListOf(groups));

    // The cells were just given new data, so no earlier cell may still count as the open group.
    ForceCloseItems();
    CurrentItem = nullptr;
}

void LibraryPanel::OnVisibleChanged() {
    if (IsVisible()) {
        LibraryItemsPanel->GetNode().SetActive(false);
        LibraryGroup->SetSelectedIndex(-1);
        OpenItems(false);
        // Listens only while the panel is shown, and starts after the set-up above, so that a
        // visibility change made there is not taken for a request to close the group.
        LibraryItems->IsVisibleChanged.Subscribe(this, &LibraryPanel::LibraryItems_IsVisibleChanged);
    } else {
        LibraryItems->IsVisibleChanged.Unsubscribe(this);
    }
    SidePanel::OnVisibleChanged();
}

void LibraryPanel::LibraryItems_IsVisibleChanged() {
    if (!LibraryItems->IsVisible()) {
        // Hiding the list serves as a request to close the group. The list itself is made visible
        // again at once, ready for the next group, and the check above keeps that second change
        // from closing anything.
        LibraryItems->SetVisible(true);
        CloseListView();
    }
}

std::vector<LibraryItemPtr> LibraryPanel::ConstructionItems() const {
    std::vector<std::shared_ptr<ModMeta>> metas = _localModRegister->MetaDataList();
    // Newest first: times 100, 300, 200 come out as 300, 200, 100. Equal times keep the register's
    // order.
    std::ranges::stable_sort(metas, std::greater{}, &ModMeta::LastModificationTime);

    std::vector<LibraryItemPtr> items;
    for (const std::shared_ptr<ModMeta>& meta : metas) {
        // Caught per construction, so a damaged one is logged and left out while the others still
        // appear. The group's count is taken from the finished list and leaves it out as well.
        try {
            items.push_back(ConstructionItem(*meta));
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    if (!_bundleManager) {
        return items;
    }
    // These follow the player's own constructions and are not sorted in with them.
    for (const LibraryModData& mod : _bundleManager->GetSpawnModData()) {
        try {
            items.push_back(std::make_shared<LibraryItemViewModel>(mod.Icon, mod.Title, CreateSpawnContainer(*mod.Save),
                                                                   SizeButtonViewModel, FlipButtonViewModel));
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    return items;
}

// Throws when the save cannot be read, so a caller that builds several items has to catch per
// item.
LibraryItemPtr LibraryPanel::ConstructionItem(const ModMeta& meta) const {
    const std::shared_ptr<SaveData> save = _localModRegister->GetSaveFromMeta(meta);
    if (!save) {
        // The name in a damaged record may be empty, or anything at all; the file is what the player can find.
        const auto file = _localModRegister->TryToGetMetaFileFromMeta(meta);
        throw std::runtime_error(fmt::format("The construction in {} cannot be read",
                                             file ? file->FilePath().filename().native() : meta.Name));
    }
    return std::make_shared<LibraryItemViewModel>(meta.IconImage(), meta.Name, CreateSpawnContainer(*save),
                                                  SizeButtonViewModel, FlipButtonViewModel);
}

void LibraryPanel::OnSelectionChanged(UIElement& /*sender*/, SelectionChangedEventArgs& e) {
    // Selections from other lists can arrive at this handler too; only those of the group list
    // switch groups.
    if (e.Source != LibraryGroup || _lockedLibraryGroup) {
        return;
    }
    // A group that is still waiting for its turn must not open after it has been deselected.
    StopRoutines();
    // The button was added to the content by hand and is not one of the list's data items, so it
    // is removed by hand too.
    if (_cachedModsScreenButton) {
        _cachedModsScreenButton->Destroy();
    }
    if (auto group = LibraryGroup->SelectedValue().As<LibraryGroupViewModel>()) {
        SelectGroup(std::move(group));
    } else {
        LibraryFlipButton->SetEnabled(true);
        HideBorder();
        CloseItems(false);
        CurrentItem = nullptr;
    }
    e.Handled = true;
}

void LibraryPanel::SelectGroup(std::shared_ptr<LibraryGroupViewModel> group) {
    CurrentViewModel = std::move(group);
    // Constructions cannot be flipped from here: both the button and its model are disabled, and
    // the next group of another kind enables them again.
    const bool canFlip = CurrentViewModel->Group != ObjectGroup::CustomConstruction;
    LibraryFlipButton->SetEnabled(canFlip);
    FlipButtonViewModel->SetIsEnabled(canFlip);
    // This routine may wait, so the state and the tutorial path below can already belong to the
    // new group while the old items are still closing.
    ChangeDataContext(CurrentViewModel);
    FitBorderToSize();
    _uiStateHandler->SetLibraryState(CurrentViewModel->Group);
    GetCurrentModel();
}

// Takes the pointer by value so that the group's model stays alive across the wait.
Routine LibraryPanel::ChangeDataContext(std::shared_ptr<LibraryGroupViewModel> model) {
    // `CurrentItem` still names the previous group's cell here. When one was open, its items are
    // closed and the routine waits `GroupChangeDelay()`; otherwise the delay is 0.
    if (CurrentItem) {
        CloseItems(false);
    } else {
        ForceCloseItems();
    }
    co_await RealSeconds(CurrentItem ? GroupChangeDelay() : 0);

    // Changed only after the wait. If another selection stops the routine before this, the old
    // cell stays recorded and the next routine waits for its closing as well.
    CurrentItem = LibraryGroup->SelectedItem();
    FitBorderToSize();
    // Undoes the deactivation in `OnVisibleChanged`, which keeps the item area hidden until a
    // group is chosen.
    LibraryItemsPanel->GetNode().SetActive(true);
    DragHint->SetActive(model->Count > 0);
    LibraryItems->SetDataContext(_libraryItemViewModels.at(model->Group));
    // The notice of the new title is also what gives the new cells their size.
    SizeButtonViewModel->SetText(ToObjectGroupName(model->Group));
    OpenItems(false);
    if (model->Group == ObjectGroup::CustomConstruction && LibraryMoreModsButton) {
        Node& button = Instantiate(LibraryMoreModsButton, *LibraryItems->ContentContainer);
        // The button goes in after the list has received its data, and is moved behind the items.
        button.SetAsLastSibling();
        _cachedModsScreenButton = button;
    }
}

void LibraryPanel::GetCurrentModel() const {
    if (TutorialButton && CurrentViewModel) {
        // Works on a copy, so the model keeps its spaces: "some group" becomes "some_group" in the
        // button's path only.
        std::string path = CurrentViewModel->PathForTutorial;
        std::ranges::replace(path, ' ', '_');
        TutorialButton->SetPath(path);
    }
}

void LibraryPanel::OnFlipButtonClicked(UIElement& /*sender*/) {
    FlipButtonViewModel->SetIsFlip(!FlipButtonViewModel->IsFlip());
}

void LibraryPanel::OnStartDragDrop(UIElement& sender) {
    AnalyticsFirstTime::CreateStepAwaiter(FirstDragStep);
    const auto item = sender.DataContextAs<LibraryItemViewModel>();
    // Only catalogue objects are logged by name. The step above is created for any drag,
    // constructions included.
    if (item && !item->SpawnContainer.IsConstruction()) {
        AnalyticsManager::LogItemSpawned(item->FirstObjectName());
    }
}

void LibraryPanel::OnShortClick(UIElement& sender) {
    const auto* cell = sender.As<ListViewItem>();
    // The sender may not be a cell, the cell may have no content yet, or the content may be of
    // another kind; in each case nothing shakes.
    if (auto* view = cell && cell->ContentTemplate ? cell->ContentTemplate->As<LibraryViewItem>() : nullptr) {
        view->ShakeAnimation();
    }
}

}  // namespace plonx
