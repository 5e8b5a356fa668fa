/*
 * Runs the upload form, from choosing a saved construction to sending it as a new mod or a
 * revision. Open fills the fields and starts two loads, the server's screenshot and the
 * construction's file text, while edits go straight into the current record. Confirm validates
 * that record, cuts the screenshot and starts Upload, which picks the kind of request and hands it
 * to WaitUpload. Two pieces of state hold this together: the opening number discards results of an
 * earlier opening, and the load flag blocks Open and Confirm while an upload runs.
 */
#include "game/online/publishing/window/add_mode_screen.h"

#include <fmt/format.h>

#include "engine/core/jobs.h"
#include "engine/core/utf8.h"
#include "engine/injection/container.h"
#include "engine/platform/platform.h"
#include "engine/render/textures/image_codec.h"
#include "engine/storage/base64.h"
#include "engine/storage/record_json.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/pointer/pointer_router.h"
#include "game/common/consts.h"
#include "game/common/utilities/format_extensions.h"
#include "game/online/account/authorisation_service.h"
#include "game/online/mods/bundle_loader.h"
#include "game/online/mods/mod_file.h"
#include "game/online/publishing/publishing_service.h"
#include "game/online/publishing/window/picture_editing.h"
#include "game/online/requests/network_utils.h"
#include "game/online/store/latest_release_view.h"
#include "game/saves/files/save_file.h"
#include "game/saves/format/json_constants.h"
#include "game/saves/format/mod_meta.h"
#include "game/saves/format/save_data.h"
#include "game/saves/panels/confirmation_popup.h"
#include "game/saves/registers/mod_save_register.h"
#include "game/saves/registers/validation_status.h"
#include "game/services/analytics/analytics_manager.h"

namespace plonx {
namespace {

constexpr std::string_view NoteReason = "What's new should be between {} and {} symbols count and not be white space";
constexpr std::string_view UnblockReason =
    "Unblock reason should be between {} and {} symbols count and not be white space";

/// Present, not white space only, and no longer than a note may be.
bool IsFittingNote(std::string_view note) {
    // Length is counted in UTF-16 units, as the field counter does, so a character outside the
    // basic plane, such as most emoji, takes two of the 256.
    return !NetworkUtils::IsBlank(note) && Utf16Length(note) <= ModInfoValidator::MaximumNote;
}

// Walks up from the node through its parents, so the root counts as containing itself. A null node
// is contained in nothing.
bool Contains(const Node& root, const Node* node) {
    for (; node; node = node->Parent()) {
        if (node == &root) {
            return true;
        }
    }
    return false;
}

/// The picture's PNG, and the save as the text of a mod file, made off the main thread.
struct BuiltFile {
    std::string IconText;
    std::string SaveText;
};

}  // namespace

// Stops at the first check that fails, so the player sees one reason at a time: name, description,
// update note, then unblock message.
bool ModInfoValidator::ValidateMod(const IModData& data, std::string& reason) {
    reason.clear();
    if (const ValidationErrorType name = ValidationStatus::NameValidation(data.Name);
        name != ValidationErrorType::ValidationCorrect) {
        reason = ValidationStatus::GetNameStatusInfo(name);
        return false;
    }
    if (const ValidationErrorType description = ValidationStatus::DescriptionValidation(data.Description);
        description != ValidationErrorType::ValidationCorrect) {
        reason = ValidationStatus::GetDescriptionStatusInfo(description);
        return false;
    }
    // Active mods need the update note, and rejected ones need both notes. In the other states
    // neither is checked, which matches the panels that UpdateView shows; change the two together,
    // or the form may refuse a field the player cannot see.
    if (data.Status == EntityStatus::Rejected || data.Status == EntityStatus::Active) {
        if (!IsFittingNote(data.UpdateDescription)) {
            reason = fmt::format(fmt::runtime(NoteReason), 0, MaximumNote);
            return false;
        }
    }
    if (data.Status == EntityStatus::Rejected && !IsFittingNote(data.UnblockDescription)) {
        reason = fmt::format(fmt::runtime(UnblockReason), 0, MaximumNote);
        return false;
    }
    return true;
}

void InputFieldCounter::Start() {
    _inputField->OnValueChanged.Subscribe(this, &InputFieldCounter::UpdateCounter);
    // Shows the count for the text already in the field, before the first edit raises an event.
    UpdateCounter(_inputField->Text());
}

void InputFieldCounter::UpdateCounter(const std::string& text) {
    // A text of 12 units in a field limited to 256 shows "12/256".
    _textCounter->SetText(fmt::format("{}/{}", Utf16Length(text), _inputField->Limit()));
}

void AddModeScreenLabelController::UpdateView(EntityStatus status) {
    _screnshotText->SetText(PublishButtonStyles::Of(_screnshotStyles, status).Text);
    _reviewText->SetText(PublishButtonStyles::Of(_reviewStyles, status).Text);
    // The tile of the server's mod makes sense only for a mod that is already there, so it stays
    // hidden for a new one.
    _selectedModViewRoot->SetActive(status != EntityStatus::Created);
    _updateDescriptionRoot->SetActive(status == EntityStatus::Rejected || status == EntityStatus::Active);
    _rejectDescriptionRoot->SetActive(status == EntityStatus::Rejected);
}

void PublishingModFileButton::Start() {
    // The data is read at the click, so a tile that has been filled again reports its latest
    // construction.
    _updateButton->OnClick.Subscribe(this, [this] { Callback.Fire(_data); });
}

// The meta must not be null, since its fields are read at once. Date and time come from the last
// save of the construction, while the version shown is that of the running app.
void PublishingModFileButton::Fillup(std::shared_ptr<ModMeta> meta, bool isNew) {
    _data = std::move(meta);
    _nameText->SetText(_data->Name);
    const DateTime saved = _data->LastModificationTime;
    _dateText->SetText(fmt::format("Saved At: {} {}", saved.ToShortDateText(), saved.Format("%H:%M")));
    _appVersionText->SetText("App Ver: " + Platform::VersionText());
    _fileIcon->Sprite = _data->IconImage();
    // The button's label is optional; a tile without one is filled all the same.
    if (_buttonText) {
        _buttonText->SetText(isNew ? "TO PUBLISHING" : "UPLOAD AS UPDATE");
    }
}

void AddModeScreen::Construct(Container& container) {
    container.Fill(_publishingService, _saveRegister, _bundleLoader, _authorisationService);
}

// Each text field is stored both on submit and when it loses focus, so a text is kept even if the
// player moves on without submitting.
void AddModeScreen::Start() {
    _actionButton->OnClick.Subscribe(this, &AddModeScreen::Confirm);
    _inputName->OnSubmit.Subscribe(this, &AddModeScreen::SetName);
    _inputName->OnFocusLost.Subscribe(this, &AddModeScreen::SetName);
    _inputDescription->OnSubmit.Subscribe(this, &AddModeScreen::SetDescription);
    _inputDescription->OnFocusLost.Subscribe(this, &AddModeScreen::SetDescription);
    _updateDescription->OnSubmit.Subscribe(this, &AddModeScreen::SetUpdateDescription);
    _updateDescription->OnFocusLost.Subscribe(this, &AddModeScreen::SetUpdateDescription);
    _unblockDescription->OnSubmit.Subscribe(this, &AddModeScreen::SetUnblockDescription);
    _unblockDescription->OnFocusLost.Subscribe(this, &AddModeScreen::SetUnblockDescription);
    _screenShotFocusButton->OnClick.Subscribe(this, &AddModeScreen::FocusScreenSelection);
}

// Writes into the record itself. For an existing mod that is the very object passed to Open, so
// edits are visible to whoever shares it, even if nothing is uploaded. Before the first Open there
// is no record and the text is ignored.
void AddModeScreen::SetName(const std::string& text) {
    if (_currentData) {
        _currentData->Name = text;
    }
}

void AddModeScreen::SetDescription(const std::string& text) {
    if (_currentData) {
        _currentData->Description = text;
    }
}

void AddModeScreen::SetUpdateDescription(const std::string& text) {
    if (_currentData) {
        _currentData->UpdateDescription = text;
    }
}

void AddModeScreen::SetUnblockDescription(const std::string& text) {
    if (_currentData) {
        _currentData->UnblockDescription = text;
    }
}

void AddModeScreen::SetTopPanelText(EntityStatus status) {
    switch (status) {
        case EntityStatus::Rejected:
            _topText->SetText("Update rejected mod");
            break;
        case EntityStatus::Active:
            _topText->SetText("Update your mod");
            break;
        // States other than rejected and active, including pending, moderated and blocked, share
        // the text for a new mod.
        default:
            _topText->SetText("Publish new mod");
            break;
    }
}

// Null data means a new mod, while the meta is required in both cases. Ignored during an upload,
// because a new opening would replace the record and file text that the upload started from.
void AddModeScreen::Open(IModDataPtr data, std::shared_ptr<ModMeta> modMeta) {
    if (_loadProcess) {
        return;
    }
    // Must come before the loads below start, as each one remembers this number to tell whether
    // its result is still wanted.
    ++_opening;
    EndScreenshotEditing();
    GetNode().SetActive(true);
    _screenShotPopup->Init(modMeta->PreviewImage());
    IModDataPtr record = data;
    if (data) {
        _modViewButton->Init(_bundleLoader->GetScreenSprite(data->ScreenPath, _authorisationService->TokenInternal()),
                             data->Name, data->Description, {});
        SetServerScreenshot(data);
    } else {
        record = std::make_shared<ModData>();
    }
    // Sets the current record, which UpdateSelectedFile reads right away for its status, so the
    // two calls cannot be swapped.
    OpenCreateUI(record);
    _fileLoad = UpdateSelectedFile(modMeta);
    _labelController->UpdateView(record->Status);
    SetTopPanelText(record->Status);
}

Task<> AddModeScreen::SetServerScreenshot(IModDataPtr data) {
    const int opening = _opening;
    SpritePtr screen;
    try {
        screen = co_await _bundleLoader->GetScreenSprite(data->ScreenPath, _authorisationService->TokenInternal());
    } catch (const RequestError& error) {
        Log::Warning("The screenshot of a mod could not be fetched: {}", error.ClientError());
        co_return;
    }
    // Suppose mod A is opened as number 1 and mod B as number 2 before A's picture arrives. A's
    // task then finds 1 against 2 and leaves B's form alone.
    if (opening != _opening) {
        co_return;
    }
    // A picture that the player has picked meanwhile stays.
    const bool showsDefault = _screenShotPopup->_image->Sprite == _screenShotPopup->_defaultSprite;
    if (showsDefault) {
        _screenShotPopup->Init(screen);
    } else {
        // The fetched picture still becomes the default, without replacing what is on show.
        _screenShotPopup->_defaultSprite = screen;
    }
}

void AddModeScreen::OpenCreateUI(IModDataPtr record) {
    _currentData = std::move(record);
    _inputName->SetTextSilently(_currentData->Name);
    // A record without a release date gets today's UTC date for both dates; one that has a release
    // date keeps both as they are.
    if (_currentData->ReleaseDate.empty()) {
        const std::string today = DateTime::UtcNow().ToShortDateText();
        _currentData->ReleaseDate = today;
        _currentData->UpdateDate = today;
    }
    _createData->SetText(_currentData->ReleaseDate);
    _updateData->SetText(_currentData->UpdateDate);
    _inputDescription->SetTextSilently(_currentData->Description);
    _updateDescription->SetTextSilently(_currentData->UpdateDescription);
    _unblockDescription->SetTextSilently({});
}

Task<> AddModeScreen::UpdateSelectedFile(std::shared_ptr<ModMeta> modMeta) {
    const int opening = _opening;
    // Cleared before the load so that Confirm cannot send the previous construction. Until the new
    // text is ready, and after a failed load, it stays empty and Confirm refuses.
    _currentSaveDataFile.clear();
    _sizeText->SetText({});
    _publishingModFileView->Fillup(modMeta, _currentData->Status == EntityStatus::Created);
    const std::shared_ptr<SaveFile<SaveData>> file = _saveRegister->TryToGetSaveDataFileFromMeta(*modMeta);
    const TexturePtr icon = modMeta->IconTexture ? modMeta->IconTexture->Texture : nullptr;
    // The order matters: the file must exist before it is loaded, and its data is asked for only
    // after the load succeeded.
    if (!file || !icon || !co_await file->TryLoadDataAsync() || !file->FileData()) {
        Log::Error("The construction \"{}\" cannot be read, so it cannot be published", modMeta->Name);
        co_return;
    }
    std::shared_ptr<SaveData> data = file->FileData();
    // The save is recorded here, and the background job receives only the tape and the icon. The
    // slow parts, PNG, Base64 and JSON text, are done there.
    RecordTape save = ToJsonTape(data, JsonConstants::DefaultSettings);
    const BuiltFile built = co_await RunInBackground(
        this, [icon, save = std::move(save)] { return BuiltFile{EncodeBase64(EncodePng(*icon)), save.Text()}; });
    // Without this check a slow load for an earlier opening would overwrite the newer
    // construction's text, and put its size on the wrong record.
    if (opening != _opening) {
        co_return;
    }
    // Filled through its text fields, because the constructor that takes a picture would encode it
    // again on this thread.
    ModFile modFile;
    modFile.Texture2DText = built.IconText;
    modFile.SaveDataText = built.SaveText;
    _currentSaveDataFile = modFile.ToText();
    // This is the size of the whole mod text, not of the save alone. Base64 turns 3 bytes into 4
    // characters, so an icon of 300,000 bytes adds 400,000.
    _currentData->Size = FormatExtensions::FormatFileSize(static_cast<std::int64_t>(_currentSaveDataFile.size()));
    _sizeText->SetText(_currentData->Size);
}

void AddModeScreen::ShowPopup(std::string_view title, std::string_view text) {
    using Usual = Consts::ConfirmationPopupButton;
    ConfirmationPopup::Open(_popupPrefab, GetNode())
        .Initialize(title, text, ConfirmationPopupButtonData("Close", {}, Usual::OkColor));
}

void AddModeScreen::Confirm() {
    if (_loadProcess || !_currentData) {
        return;
    }
    const TexturePtr screenshot = _pictureCutter->CutTexture({ScreenshotSide, ScreenshotSide});
    // Taken from the last list fetched, so the choice between an update and a new mod depends on
    // what GetMyMods returned last.
    const bool isPublished = _publishingService->GetPrepublishStatus(_currentData->Id) == PrepublishStatus::Published;
    std::string reason;
    if (!ModInfoValidator::ValidateMod(*_currentData, reason)) {
        ShowPopup("Form error", reason);
        return;
    }
    // An empty text means that the construction is still loading or could not be read. The player
    // gets the general message, and the log names the cause.
    if (_currentSaveDataFile.empty() || !screenshot) {
        Log::Error("An upload was not sent: its construction or its screenshot could not be read");
        ShowPopup("Form error", CONNECTION_ERROR);
        return;
    }
    // Not awaited: Confirm returns while the upload goes on, and further presses are turned away
    // by the load flag.
    Upload(_currentData, screenshot, _currentData->Status == EntityStatus::Rejected, isPublished);
}

// Each way out has to lower the load flag, here or in WaitUpload. Left raised, it would make the
// form ignore Open and Confirm from then on.
Task<> AddModeScreen::Upload(IModDataPtr record, TexturePtr screenshot, bool isRejected, bool isPublished) {
    _loadProcess = true;
    std::vector<std::uint8_t> png;
    try {
        png = co_await RunInBackground(this, [screenshot] { return EncodePng(*screenshot); });
    } catch (const std::exception& error) {
        Log::Exception(error);
        _loadProcess = false;
        ShowPopup("Connection error", CONNECTION_ERROR);
        co_return;
    }
    // A copy, so the file text is still there for another try if this upload fails.
    std::string text = _currentSaveDataFile;
    try {
        // Checked before isPublished because a rejected mod in the last list is both; the other
        // order would send it as a plain update without its change message.
        if (isRejected) {
            co_await WaitUpload(_publishingService->UpgradeMod(record, std::move(png), std::move(text)));
        } else if (isPublished) {
            co_await WaitUpload(_publishingService->UpdateMod(record, std::move(png), std::move(text)));
        } else {
            co_await WaitUpload(_publishingService->CreateMod(record, std::move(png), std::move(text)));
            AnalyticsManager::UploadMod();
        }
    } catch (const std::exception& error) {
        // Preparing the request failed, as for an id that cannot be part of an address.
        Log::Exception(error);
        _loadProcess = false;
        ShowPopup("Form error", CONNECTION_ERROR);
    }
}

// Reports failures with a popup and false instead of throwing, so the catch in Upload does not
// show a second popup for the same failure.
Task<bool> AddModeScreen::WaitUpload(engine::HttpRequest request) {
    _loadProcess = true;
    try {
        // The request carries its bearer already.
        co_await NetworkUtils::Send(this, std::move(request), {});
    } catch (const RequestError& error) {
        Log::Warning("An upload failed: {}", error.ClientError());
        _loadProcess = false;
        // The title separates a failed transfer from an answer that refused the upload; the text
        // is the same for both.
        ShowPopup(error.IsTransferFailure() ? "Connection error" : "Form error", CONNECTION_ERROR);
        co_return false;
    } catch (const std::exception& error) {
        // Whatever else went wrong, the upload did not complete.
        Log::Exception(error);
        _loadProcess = false;
        ShowPopup("Connection error", CONNECTION_ERROR);
        co_return false;
    }
    // The flag is lowered and the form hidden before the event fires, so a handler may open the
    // form again at once.
    _loadProcess = false;
    GetNode().SetActive(false);
    OnSuccess.Fire();
    co_return true;
}

void AddModeScreen::FocusScreenSelection() {
    // Acts only while the focus button is the current selection, because the routine below begins
    // by waiting for that selection to move away.
    if (PointerRouter::Get().CurrentSelected() != &_screenShotFocusButton->GetNode()) {
        return;
    }
    _screenShotPopup->SetEnabled(false);
    if (auto* graphic = _screenShotFocusButton->GetNode().GetComponent<Graphic>()) {
        // The button stops catching presses during editing, so they can reach what lies beneath
        // it.
        graphic->TakesHits = false;
    }
    _screenBorderImage->Color = _activeScreenColor;
    _editingScreenshot = true;
    AwaitEndOfScreenshotEditing();
}

Routine AddModeScreen::AwaitEndOfScreenshotEditing() {
    const Node* focus = &_screenShotFocusButton->GetNode();
    // The button is still selected when editing starts, so this first waits for the player to
    // select something else, or nothing.
    co_await Until([focus] { return PointerRouter::Get().CurrentSelected() != focus; });
    co_await Until([this] {
        const Node* selected = PointerRouter::Get().CurrentSelected();
        // Editing goes on while the form scrolls vertically slower than 3 and the selection is
        // empty or inside the popup. A velocity of -5 has a magnitude of 5 and ends it; a velocity
        // of 2 with nothing selected does not.
        const bool stays = std::abs(_rootRect->Velocity.y) < ScrollThreshold &&
                           (!selected || Contains(_screenShotPopup->GetNode(), selected));
        return !stays;
    });
    EndScreenshotEditing();
}

// Undoes what FocusScreenSelection sets, so a change to one needs its counterpart in the other.
// Open calls it too, whether or not editing was under way, so it must work from either state.
void AddModeScreen::EndScreenshotEditing() {
    _screenShotPopup->SetEnabled(true);
    if (auto* graphic = _screenShotFocusButton->GetNode().GetComponent<Graphic>()) {
        graphic->TakesHits = true;
    }
    _screenBorderImage->Color = _inactiveScreenColor;
    _editingScreenshot = false;
}

}  // namespace plonx
