/*
 * Declares a list item that holds one save's meta record and reports itself through an event, and
 * a panel that keeps the spawned items and the active one. Loading is a task, while each deletion
 * has a separate confirmed counterpart whose signature fits the callback that `Ask` takes.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/common/prelude.h"

namespace engine {
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

class SaveMeta;
class SaveRegister;
class SaveService;

/// One save in the list of a `LoadPanel`.
class LoadPanelItem final : public Component {
public:
    Ref<UiText> saveName;
    Ref<UiButton> selectionButton;
    Ref<UiImage> bgImage;
    Color selectedBgColor = Color::FromHex(0xFFEB04);

    Event<LoadPanelItem&> OnSelected;

    // The type is written with its namespace because inside this class the plain name means the
    // accessor below.
    void Initialize(std::shared_ptr<plonx::SaveMeta> saveMeta);
    // Gives a reference to the item's own pointer, so copy it if the record must outlive the item.
    const std::shared_ptr<plonx::SaveMeta>& SaveMeta() const { return _saveMeta; }
    void Select();
    void Deselect();

private:
    void Awake() override;

    std::shared_ptr<plonx::SaveMeta> _saveMeta;
    Color _defaultBgColor;
};

/// For developers: lists the player's saves, and loads one into the open location or deletes it.
class LoadPanel final : public Component {
public:
    static constexpr const char* DeleteAllSavesTitleText = "Delete All Saves Data ?";
    static constexpr const char* DeleteAllSavesInfoText = "Delete All Saves Data ?";
    static constexpr const char* DeleteActiveSaveTitleText = "Delete save";
    // The placeholder takes one argument, so this text has to be formatted before it is shown.
    static constexpr const char* DeleteActiveSaveInfoText = "Delete save {0} ?";

    Ref<UiButton> loadButton;
    Ref<UiButton> deleteButton;
    Ref<UiButton> deleteAllButton;
    Ref<UiButton> backButton;
    Ref<UiImage> previewImage;
    TemplatePtr loadPanelItemPrefab;
    Ref<Node> spawnParent;
    TemplatePtr confirmationPopupPrefab;

    /// Showing it selects the first save.
    void ChangeIsEnabledState(bool state);
    void HidePanel() { ChangeIsEnabledState(false); }

private:
    void Construct(Container& container) override;
    void Awake() override;
    void Start() override { HidePanel(); }

    void UpdatePanelElements();
    void OnItemSelected(LoadPanelItem& item);
    Task<> LoadActiveSave();
    void DeleteActiveSave();
    void DeleteAllSaves();
    void ConfirmedDeleteActiveItem();
    void ConfirmedDeleteAllItems();
    // The callback takes no arguments, so whatever the confirmed method acts on must be found in
    // the panel's fields when the answer comes.
    void Ask(std::string_view title, std::string_view question, void (LoadPanel::*onYes)());

    SaveService* _saveService = nullptr;
    SaveRegister* _saveRegister = nullptr;
    std::vector<Ref<LoadPanelItem>> _spawnedItems;
    Ref<LoadPanelItem> _activeItem;
};

}  // namespace plonx
