#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/http.h"
#include "game/common/prelude.h"
#include "game/online/mods/mod_data.h"
#include "game/online/publishing/window/publish_styles.h"

namespace engine {
class ScrollView;
class TextField;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

class AuthorisationService;
class IBundleLoader;
class ImagePicker;
class ModMeta;
class ModSaveRegister;
class ModViewButton;
class PictureCutter;
class PublishingService;

/// The checks of an upload's form, before anything is sent.
class ModInfoValidator {
public:
    static constexpr std::size_t MaximumNote = 256;

    /// False with the reason the player is shown, or true with an empty one.
    static bool ValidateMod(const IModData& data, std::string& reason);
};

/// Shows how much of a field's limit its text takes.
class InputFieldCounter final : public Component {
public:
    Ref<TextField> _inputField;
    Ref<UiText> _textCounter;

    void UpdateCounter(const std::string& text);

private:
    void Start() override;
};

/// The labels and panels of the upload form that differ by the state of the mod.
class AddModeScreenLabelController final : public Component {
public:
    Ref<UiText> _screnshotText;
    Ref<UiText> _reviewText;
    std::vector<PublishButtonStyles> _screnshotStyles;
    std::vector<PublishButtonStyles> _reviewStyles;
    Ref<Node> _updateDescriptionRoot;
    Ref<Node> _rejectDescriptionRoot;
    Ref<Node> _selectedModViewRoot;

    void UpdateView(EntityStatus status);
};

/// The tile of one of the player's saved constructions.
class PublishingModFileButton final : public Component {
public:
    Event<std::shared_ptr<ModMeta>> Callback;

    Ref<UiButton> _updateButton;
    Ref<UiImage> _fileIcon;
    Ref<UiText> _buttonText;
    Ref<UiText> _nameText;
    Ref<UiText> _dateText;
    Ref<UiText> _appVersionText;

    void Fillup(std::shared_ptr<ModMeta> meta, bool isNew);
    const std::shared_ptr<ModMeta>& Data() const { return _data; }

private:
    void Start() override;

    std::shared_ptr<ModMeta> _data;
};

/// The form that turns a saved construction into a mod on the store, or into a new revision of one of the
/// player's mods.
class AddModeScreen final : public Component {
public:
    static constexpr std::string_view CONNECTION_ERROR = "Something went wrong";
    static constexpr float ScrollThreshold = 3;
    static constexpr float ScreenshotSide = 512;

    Event<> OnSuccess;

    Ref<ScrollView> _rootRect;
    TemplatePtr _popupPrefab;
    Ref<UiText> _topText;
    Ref<UiText> _sizeText;
    Ref<UiText> _createData;
    Ref<UiText> _updateData;
    /// The tile of the mod on the server that is being updated.
    Ref<ModViewButton> _modViewButton;
    Ref<PublishingModFileButton> _publishingModFileView;
    Ref<UiButton> _actionButton;
    Ref<UiButton> _screenShotFocusButton;
    Color _inactiveScreenColor;
    Color _activeScreenColor;
    Ref<UiImage> _screenBorderImage;
    Ref<TextField> _inputName;
    Ref<TextField> _inputDescription;
    Ref<TextField> _updateDescription;
    Ref<TextField> _unblockDescription;
    Ref<ImagePicker> _screenShotPopup;
    Ref<PictureCutter> _pictureCutter;
    Ref<AddModeScreenLabelController> _labelController;

    void Open(IModDataPtr data, std::shared_ptr<ModMeta> modMeta);
    void Confirm();

    void SetName(const std::string& text);
    void SetDescription(const std::string& text);
    void SetUpdateDescription(const std::string& text);
    void SetUnblockDescription(const std::string& text);
    void SetTopPanelText(EntityStatus status);
    /// Starts editing the screenshot's frame, if the focus button is what the player pressed last.
    void FocusScreenSelection();

    const IModDataPtr& CurrentData() const { return _currentData; }
    bool IsUploading() const { return _loadProcess; }
    bool IsEditingScreenshot() const { return _editingScreenshot; }
    /// Settles once the chosen construction has been read.
    Task<> AwaitSelectedFile() const { return _fileLoad; }

private:
    void Construct(Container& container) override;
    void Start() override;

    void OpenCreateUI(IModDataPtr record);
    Task<> UpdateSelectedFile(std::shared_ptr<ModMeta> modMeta);
    Task<> SetServerScreenshot(IModDataPtr data);
    Task<> Upload(IModDataPtr record, TexturePtr screenshot, bool isRejected, bool isPublished);
    Task<bool> WaitUpload(engine::HttpRequest request);
    Routine AwaitEndOfScreenshotEditing();
    void ShowPopup(std::string_view title, std::string_view text);
    void EndScreenshotEditing();

    PublishingService* _publishingService = nullptr;
    ModSaveRegister* _saveRegister = nullptr;
    IBundleLoader* _bundleLoader = nullptr;
    AuthorisationService* _authorisationService = nullptr;
    IModDataPtr _currentData;
    std::string _currentSaveDataFile;
    bool _loadProcess = false;
    bool _editingScreenshot = false;
    Task<> _fileLoad;
    /// Counts openings, so that what arrives for an earlier one is dropped.
    int _opening = 0;
};

}  // namespace plonx
