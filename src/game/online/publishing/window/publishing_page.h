#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/common/prelude.h"
#include "game/input_ui/menus/window_base.h"
#include "game/online/mods/mod_data.h"
#include "game/online/publishing/window/publish_styles.h"

namespace engine {
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

class AddModeScreen;
class AuthorisationService;
class IBundleLoader;
class ModMeta;
class ModSaveRegister;
class PublishingModFileButton;
class PublishingService;

/// The tile of one of the player's mods on the server, in the colours of its state.
class PublishingModButton final : public Component {
public:
    /// The update button was pressed: the state and the mod's id.
    Event<EntityStatus, std::string> Callback;
    /// The status button was pressed: the state, the mod's id and why it is not published.
    Event<EntityStatus, std::string, std::string> StatusCallback;

    std::vector<PublishButtonStyles> _styles;
    Ref<UiButton> _updateButton;
    Ref<UiButton> _statusButton;
    Ref<UiImage> _backImage;
    Ref<UiImage> _modImage;
    Ref<UiText> _statusText;
    Ref<UiText> _nameText;
    Ref<UiText> _descriptionText;
    Ref<UiText> _statisticText;

    void SetModeView(const IModData& mod);
    void SetStatus(EntityStatus status);
    /// Shows the screenshot once it comes; a failed one leaves the template's picture.
    Task<> DelayedSetImage(Task<SpritePtr> screenshot);

    const std::string& ID() const { return _id; }
    EntityStatus Status() const { return _status; }

private:
    void Start() override;

    EntityStatus _status = EntityStatus::Created;
    std::string _id;
    std::string _blockReason;
    /// Counts the mods shown, so that a late screenshot of an earlier one is dropped.
    int _shown = 0;
};

/// The player's own mods on the store, and the way to put up a saved construction or a new revision of a mod.
class PublishingPage final : public menu::Window<PublishingWindowData> {
public:
    Ref<Node> _buttonRoot;
    TemplatePtr _buttonPrefab;
    TemplatePtr _publishingModFilePrefab;
    Ref<Node> _emptyList;
    Ref<AddModeScreen> _screen;
    Ref<UiButton> _addModeButton;
    Ref<UiButton> _selectFileButton;
    Ref<UiButton> _myModeButton;
    Ref<UiButton> _selectModeButton;
    Ref<UiButton> _closeButton;
    TemplatePtr _infoPopup;

    void ClearButtons();
    void OnAddModeClicked();
    void OpenFileSelection();
    void OnFileButtonClicked(std::shared_ptr<ModMeta> meta);
    void OnButtonClicked(EntityStatus status, const std::string& elementId);
    void OnButtonStatusClicked(EntityStatus status, const std::string& id, const std::string& reason);
    /// Shows the mod hidden at once, and puts it back if the server does not take it.
    Task<> SetHideStatus(std::string id);
    Task<> ReturnToStore(std::string id);

    const std::vector<IModDataPtr>& CashedModes() const { return _cashedModes; }
    const IModDataPtr& SelectedMode() const { return _selectedMode; }
    /// Settles once the list asked for last has been shown.
    Task<> AwaitList() const { return _listing; }

protected:
    void OnOpened() override;

private:
    void Construct(Container& container) override;
    void Start() override;

    Task<> GetMyMods();
    void SetTiles(const std::string& id, EntityStatus status);

    std::vector<Ref<PublishingModButton>> _poolModButtons;
    std::vector<Ref<PublishingModFileButton>> _poolModFileButtons;
    PublishingService* _publishingService = nullptr;
    ModSaveRegister* _modSaveRegister = nullptr;
    IBundleLoader* _bundleLoader = nullptr;
    AuthorisationService* _authorisationService = nullptr;
    std::vector<IModDataPtr> _cashedModes;
    IModDataPtr _selectedMode;
    Task<> _listing;
    /// Counts refreshes, so that a list that comes after a newer refresh began is dropped.
    int _refresh = 0;
};

}  // namespace plonx
