/*
 * Lists the register's saves as items, and loads or deletes the chosen one. A click goes from the
 * item's Select through OnSelected to the panel, which keeps at most one active item and shows its
 * preview. Both ways of deleting ask first in a popup. The list is rebuilt when the panel is
 * enabled and when the register reports a change, and each rebuild clears the selection.
 */
#include "game/saves/panels/load_panel.h"

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/common/consts.h"
#include "game/saves/panels/confirmation_popup.h"
#include "game/saves/registers/save_register.h"
#include "game/saves/service/save_service.h"

namespace plonx {

void LoadPanelItem::Initialize(std::shared_ptr<plonx::SaveMeta> saveMeta) {
    _saveMeta = std::move(saveMeta);
    if (_saveMeta) {
        saveName->SetText(_saveMeta->Name);
    }
}

void LoadPanelItem::Select() {
    bgImage->Color = selectedBgColor;
    selectionButton->SetSelected(true);
    OnSelected.Fire(*this);
}

void LoadPanelItem::Deselect() {
    bgImage->Color = _defaultBgColor;
    selectionButton->SetSelected(false);
}

void LoadPanelItem::Awake() {
    // Must run before the first Select, which overwrites the colour that Deselect later restores.
    _defaultBgColor = bgImage->Color;
    selectionButton->OnClick.Subscribe(this, &LoadPanelItem::Select);
}

void LoadPanel::ChangeIsEnabledState(bool state) {
    GetNode().SetActive(state);
    if (!state) {
        return;
    }
    UpdatePanelElements();
    if (!_spawnedItems.empty()) {
        _spawnedItems.front()->Select();
    }
}

void LoadPanel::Construct(Container& container) {
    container.Fill(_saveService, _saveRegister);
}

void LoadPanel::Awake() {
    deleteAllButton->OnClick.Subscribe(this, &LoadPanel::DeleteAllSaves);
    deleteButton->OnClick.Subscribe(this, &LoadPanel::DeleteActiveSave);
    loadButton->OnClick.Subscribe(this, &LoadPanel::LoadActiveSave);
    backButton->OnClick.Subscribe(this, &LoadPanel::HidePanel);
    _saveRegister->OnSaveFilesListUpdated.Subscribe(this, &LoadPanel::UpdatePanelElements);
}

void LoadPanel::UpdatePanelElements() {
    _activeItem = nullptr;
    // The exchange empties the member before the old items are torn down, so the new ones go into
    // an empty list.
    for (const Ref<LoadPanelItem>& item : std::exchange(_spawnedItems, {})) {
        item->OnSelected.Unsubscribe(this);
        item->GetNode().Destroy();
    }
    for (const std::shared_ptr<SaveMeta>& meta : _saveRegister->MetaDataList()) {
        auto& item = Instantiate(loadPanelItemPrefab, *spawnParent).RequireComponent<LoadPanelItem>();
        item.Initialize(meta);
        item.OnSelected.Subscribe(this, &LoadPanel::OnItemSelected);
        _spawnedItems.emplace_back(item);
    }
}

void LoadPanel::OnItemSelected(LoadPanelItem& item) {
    // Select has already highlighted the item. Without this return, a second click on the active
    // item would go on to Deselect and take the highlight off.
    if (_activeItem == &item) {
        return;
    }
    if (_activeItem) {
        _activeItem->Deselect();
    }
    _activeItem = item;
    previewImage->Sprite = item.SaveMeta()->PreviewImage();
}

Task<> LoadPanel::LoadActiveSave() {
    if (_activeItem) {
        co_await _saveService->LoadFromSaveFile(_activeItem->SaveMeta(), _saveRegister, true);
        // Reached once the load has finished; if the load throws, the panel stays open.
        HidePanel();
    }
}

void LoadPanel::DeleteActiveSave() {
    if (_activeItem) {
        Ask(DeleteActiveSaveTitleText,
            fmt::format(fmt::runtime(DeleteActiveSaveInfoText), _activeItem->SaveMeta()->Name),
            &LoadPanel::ConfirmedDeleteActiveItem);
    }
}

void LoadPanel::DeleteAllSaves() {
    Ask(DeleteAllSavesTitleText, DeleteAllSavesInfoText, &LoadPanel::ConfirmedDeleteAllItems);
}

void LoadPanel::ConfirmedDeleteActiveItem() {
    // Checked again, since the list may have been rebuilt, and the selection cleared, while the
    // question was open.
    if (_activeItem) {
        _saveRegister->DeleteSaveFile(_activeItem->SaveMeta());
    }
}

void LoadPanel::ConfirmedDeleteAllItems() {
    _saveRegister->DeleteAllSafeFiles();
}

void LoadPanel::Ask(std::string_view title, std::string_view question, void (LoadPanel::*onYes)()) {
    using Usual = Consts::ConfirmationPopupButton;
    // The popup sits under the outermost canvas, not under the panel, and may outlive it, so the
    // lambda holds a Ref instead of a bare pointer.
    const auto confirm = [panel = Ref(this), onYes] { (*panel.*onYes)(); };
    // The first button has an empty callback, so it does no more than close the popup.
    ConfirmationPopup::Open(confirmationPopupPrefab, GetNode())
        .Initialize(title, question, ConfirmationPopupButtonData(Usual::RevertText, {}, Usual::RevertColor),
                    ConfirmationPopupButtonData(Usual::ConfirmText, confirm, Usual::ConfirmColor));
}

}  // namespace plonx
