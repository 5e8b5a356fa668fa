/*
 * Carries one save from the proposed name to the written files. Showing the panel takes a small
 * picture for the save and a screen-sized one for the preview; submitting the field checks the
 * name and writes, and losing the focus discards. A failure leaves the panel open with its picture
 * kept, so the next submit can use it again.
 */
#include "game/saves/panels/save_panel.h"

#include "engine/injection/container.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/saves/panels/name_prompt.h"
#include "game/saves/registers/save_register.h"
#include "game/saves/service/save_service.h"
#include "game/saves/service/screenshot_service.h"

namespace plonx {

void SavePanel::ChangeIsEnabledState(bool state) {
    GetNode().SetActive(state);
    OnEnabledStateChanged.Fire(state);
    // Hiding drops only the preview. The picture for the save stays until the next showing
    // replaces it.
    if (!state) {
        previewImage->Sprite = nullptr;
        return;
    }
    NamePrompt::Propose(*nameField, DefaultFileName);
    _savedScreenshotTexture = _screenshotService->TakeScreenshot(ScreenshotWidth, ScreenshotHeight);
    previewImage->Sprite = Sprite::FromTexture(_screenshotService->TakeScreenshot(Screen::Width(), Screen::Height()));
}

Task<> SavePanel::TryToSaveData() {
    // The write is kept in a field, not a local, so that a later submit can see it running.
    if (_write.IsRunning()) {
        co_return;
    }
    const std::string name = nameField->Text();
    if (const auto verdict = _saveRegister->CheckIsFileNameFree(name);
        verdict != ValidationErrorType::ValidationCorrect) {
        ReportFailure(ValidationStatus::GetNameStatusInfo(verdict));
        co_return;
    }
    try {
        _write = _saveService->SaveToSaveFile(name, _savedScreenshotTexture, false);
        co_await _write;
    } catch (const std::exception& error) {
        Log::Exception(error);
        ReportFailure(NamePrompt::Explain(error));
        co_return;
    }
    // Hiding comes first, so listeners hear `OnEnabledStateChanged` with false before they hear of
    // the success.
    HidePanel();
    OnSaveSucceeded.Fire();
}

void SavePanel::Discard() {
    HidePanel();
    OnSaveDiscarded.Fire();
}

void SavePanel::Construct(Container& container) {
    container.Fill(_saveRegister, _saveService, _screenshotService);
}

void SavePanel::Awake() {
    nameField->OnSubmit.Subscribe(this, &SavePanel::TryToSaveData);
    nameField->OnFocusLost.Subscribe(this, &SavePanel::Discard);
}

void SavePanel::Start() {
    // This raises `OnEnabledStateChanged` with false, so listeners already subscribed hear of a
    // hiding at the start.
    HidePanel();
}

void SavePanel::ReportFailure(std::string_view message) {
    OnSaveFailed.Fire();
    NamePrompt::ShowSaveError(_popupPrefab, *nameField, message);
}

}  // namespace plonx
