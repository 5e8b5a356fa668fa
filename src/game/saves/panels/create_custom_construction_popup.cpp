/*
 * Takes a request to store chosen objects as a construction, shows its picture with a proposed
 * name, and writes it once the player submits a name that passes the register's check. The request
 * stays in _request from the signal until the save, and _write holds the running save so that a
 * second submit is ignored. A failed check or write shows an error and returns before the popup is
 * closed; a success closes it and shows a confirmation.
 */
#include "game/saves/panels/create_custom_construction_popup.h"

#include "engine/injection/container.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/common/consts.h"
#include "game/common/utilities/mobile_keyboard_utils.h"
#include "game/saves/panels/confirmation_popup.h"
#include "game/saves/panels/name_prompt.h"
#include "game/saves/registers/mod_save_register.h"
#include "game/saves/service/save_service.h"

namespace plonx {
namespace {

std::shared_ptr<ModMeta> MetaFor(const std::string& name, const UiSignals::CreateNewModRequest& request) {
    const DateTime now = DateTime::UtcNow();
    // One reading of the clock serves both the time and the text built from it, so the two agree.
    return std::make_shared<ModMeta>(name, now, SavableTexture2D(request.ScreenTexture),
                                     SavableTexture2D(request.IconTexture),
                                     "CustomConstructions" + now.Format("%Y-%m-%dT%H:%M:%S"));
}

}  // namespace

void CreateCustomConstructionPopup::OnCreateModFileRequest(const UiSignals::CreateNewModRequest& request) {
    _request = request;
    SetActive(true);
    const int side = request.ScreenTexture->Width();
    // A square as wide as the texture, from 0, 0: a texture of 1080 by 1920 shows 1080 by 1080 of
    // it.
    _imageMod->Sprite = Sprite::FromTexture(request.ScreenTexture, PixelRect{0, 0, side, side});
    NamePrompt::Propose(*_inputField, InitialInputText);
}

Task<> CreateCustomConstructionPopup::OnSaveClicked() {
    if (_write.IsRunning()) {
        co_return;
    }
    const std::string name = _inputField->Text();
    if (const auto verdict = _modSaveRegister->CustomConstructionCheckIsFileNameFree(name);
        verdict != ValidationErrorType::ValidationCorrect) {
        NamePrompt::ShowSaveError(_popupPrefab, *_inputField, ValidationStatus::GetConstructionNameStatusInfo(verdict));
        co_return;
    }
    try {
        // Held in a member, not a local, so that the check at the top sees the write while this
        // coroutine is suspended.
        _write = _saveService->SaveToCustomConstructions(MetaFor(name, _request), _request.RootObjects);
        co_await _write;
    } catch (const std::exception& error) {
        Log::Exception(error);
        NamePrompt::ShowSaveError(_popupPrefab, *_inputField, NamePrompt::Explain(error));
        co_return;
    }
    SetActive(false);
    ShowSaved(name);
}

void CreateCustomConstructionPopup::Construct(Container& container) {
    container.Fill(_saveService, _modSaveRegister);
    container.Resolve<SignalBus>().Subscribe<UiSignals::CreateNewModRequest>(
        this, &CreateCustomConstructionPopup::OnCreateModFileRequest);
}

void CreateCustomConstructionPopup::Awake() {
    _inputField->OnSubmit.Subscribe(this, &CreateCustomConstructionPopup::OnSaveClicked);
    // Only hides the popup; a write that is already running is not cancelled here.
    _inputField->OnFocusLost.Subscribe(this, [this] { SetActive(false); });
    SetActive(false);
}

void CreateCustomConstructionPopup::Update() {
    // The keyboard's share of the screen height becomes the zone's lower anchor: 900 of 1800 gives
    // 0.5. Set on each update, as the keyboard can come and go.
    _flexibleZone->SetAnchorMin(
        {0, static_cast<float>(MobileKeyboardUtils::GetKeyboardHeight(true)) / Screen::Size().y});
}

void CreateCustomConstructionPopup::ShowSaved(const std::string& name) {
    using Usual = Consts::ConfirmationPopupButton;
    ConfirmationPopup::Open(_popupPrefab, GetNode())
        .Initialize("Custom construction saved", "you can find it in library menu > custom construction > " + name,
                    ConfirmationPopupButtonData(Usual::OkText, {}, Usual::ConfirmColor));
}

}  // namespace plonx
