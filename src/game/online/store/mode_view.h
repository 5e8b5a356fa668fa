#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/online/mods/bundle_manager.h"
#include "game/online/store/base_mod_store_view.h"

namespace engine {
class Graphic;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

class AbstractLocationDataContainer;
class AuthorisationService;
class ISceneSwitcher;

/// How the status button looks in one state.
struct ModStatusButtonData {
    ModeLoadStatus Status = ModeLoadStatus::Unloaded;
    engine::Color Color;
    std::string Text;
};

/// Shows how far the mod is installed, by colour and label.
class ModStatusButton final : public Component {
public:
    std::vector<ModStatusButtonData> _styles;
    Ref<Graphic> _image;
    Ref<UiText> _text;

    /// Throws for a state that has no style.
    void SetStyle(ModeLoadStatus status);
};

/// One mod of the store in full: its details, and a button that installs, updates or plays it.
class ModeView final : public BaseModStoreView {
public:
    static constexpr std::string_view _authorTemplateIdText = "Author ID: ";
    static constexpr std::string_view _modTemplateIdText = "Mod ID: ";
    /// The first line of what sharing a mod hands on, before its link.
    static constexpr std::string_view ShareText = "Check my mod for epic P.L.O.N.X. Game ";

    Ref<UiImage> _modPreviewImage;
    Ref<ModStatusButton> _modStatusButton;
    Ref<UiButton> _deleteButton;
    Ref<UiButton> _shareButton;
    /// Leads back to the list.
    Ref<UiButton> _backButton;
    Ref<UiText> _nameText;
    Ref<UiText> _descriptionText;
    Ref<UiText> _sizeText;
    Ref<UiText> _releaseDateText;
    Ref<UiText> _lastUpdateText;
    Ref<UiText> _updateDescriptionText;
    Ref<UiText> _authorIdText;
    Ref<UiText> _modIdText;
    /// Where a mod is played.
    std::shared_ptr<AbstractLocationDataContainer> _locationDataContainer;

    Task<> SetupModInfo(std::string elementID);
    void FillupUI();
    void UpdateButtonStatus(ModeLoadStatus status);

    void StatusButtonClicked();
    void ShareButtonClicked();
    void DeleteCurrentMode();
    void PreviewMode();
    void OnBundleLoadFinished(bool hasLoaded);

    ModeLoadStatus LoadStatus() const { return _loadStatus; }
    /// The record of the mod that the page shows, once it is in; null before.
    const ModDataPtr& Record() const { return _modData; }

protected:
    void OnOpen(const std::string& elementID) override;
    void OnClose() override;

private:
    void Construct(Container& container) override;
    void Awake() override;

    Task<> Opening(std::string elementID, int opening);
    Task<> HiddenWait();
    Task<> ShowScreenshot(Task<SpritePtr> screen, std::string id);
    Task<> Download(ModDataPtr record);
    /// Whether the page shows the record of the mod it was opened on, so that its buttons act on that.
    bool HasRecord() const { return _modData && _modData->Id == _openedId; }
    void SetButtonsLive(bool live);

    BundleManager* _bundleManager = nullptr;
    AuthorisationService* _authorisationService = nullptr;
    ISceneSwitcher* _customSceneManager = nullptr;
    ModeLoadStatus _loadStatus = ModeLoadStatus::Unloaded;
    ModDataPtr _modData;
    std::string _openedId;
    /// Counts the openings, so that a late one changes nothing.
    int _openings = 0;
    Task<> _screenshotLoad;
};

}  // namespace plonx
