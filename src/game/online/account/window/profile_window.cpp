#include "game/online/account/window/profile_window.h"

#include "engine/core/jobs.h"
#include "engine/injection/container.h"
#include "engine/storage/file_queue.h"
#include "engine/storage/preferences.h"
#include "engine/storage/record.h"
#include "engine/storage/record_json.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/controls/ui_toggle.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/common/consts.h"
#include "game/hud/menu/account/popup_with_check_box.h"
#include "game/hud/menu/account/popup_with_slider.h"
#include "game/hud/menu/windows/windows_facade.h"
#include "game/online/account/authorisation_service.h"
#include "game/online/requests/network_consts.h"
#include "game/online/requests/network_utils.h"
#include "game/saves/format/savable_texture_2d.h"
#include "game/services/consent/gdpr_service.h"

namespace plonx {
namespace {

constexpr Color LogoutColor = Color::FromBytes(163, 38, 39, 255);
constexpr Color LoginColor = Color::FromBytes(251, 195, 55, 255);

/// The chat-service user as the device keeps it, without the avatar.
class SavedProfile final : public Record {
public:
    std::string Email;
    std::string username;
    std::string discriminator;

    void Members(Archive& saved) override {
        saved("Email", Email);
        saved("username", username);
        saved("discriminator", discriminator);
    }
};

/// The avatar as the device keeps it.
class SavedAvatar final : public Record {
public:
    SavableTexture2D Texture;

    void Members(Archive& saved) override { Texture.Members(saved); }
    void BeforeWrite() override { Texture.BeforeWrite(); }
    void AfterRead() override { Texture.AfterRead(); }
};

void SetColor(const Ref<UiButton>& button, Color color) {
    if (auto* graphic = button->GetNode().GetComponent<Graphic>()) {
        graphic->Color = color;
    }
}

}  // namespace

std::string ProfileWindow::MaskedEmail(std::string_view email) {
    if (email.size() < 5) {
        return std::string(email.size(), '*');
    }
    return std::string(email.substr(0, 3)) + std::string(email.size() - 5, '*') +
           std::string(email.substr(email.size() - 2));
}

void ProfileWindow::Construct(Container& container) {
    container.Fill(_authorisationService, _gdprService);
    loginButton->OnClick.Subscribe(this, &ProfileWindow::SetState);
    _closeButton->OnClick.Subscribe(this, [this] {
        if (WindowsFacade* facade = Facade()) {
            facade->Close();
        }
    });
    deleteAcctountButton->OnClick.Subscribe(this, &ProfileWindow::OnDeleteProfileButtonClicked);
    if (_authorisationService->GetAuthInfo().Expires < DateTime::UtcNow()) {
        _loginState = LogoutType::NotLoggedIn;
        deleteAcctountButton->GetNode().SetActive(false);
    } else {
        _loginState = LogoutType::LoggedIn;
        _cacheLoad = LoadCachedInfo();
        LoginClicked();
        deleteAcctountButton->GetNode().SetActive(true);
    }
    _personalAds->SetOnSilently(_gdprService->PersonalAds());
    _personalAds->OnValueChanged.Subscribe(this, [this](bool on) { _gdprService->SetPersonalAds(on); });
}

void ProfileWindow::OnOpened() {
    _personalAds->SetOnSilently(_gdprService->PersonalAds());
    if (_loginState == LogoutType::LoggedIn) {
        LoginClicked();
        return;
    }
    if (_windowData && !NetworkUtils::IsBlank(_windowData->OpenIdElement)) {
        const auto* link = dynamic_cast<const AuthorisationWindowData*>(_windowData.get());
        _authorisationService->AuthorizeFromCode(_windowData->OpenIdElement, link ? link->State : std::string());
        SrtProfile();
    }
}

void ProfileWindow::SetState() {
    if (_loginState == LogoutType::LoggedIn) {
        Logout();
    } else {
        LoginClicked();
    }
}

void ProfileWindow::LoginClicked() {
    _authorisationService->Authorize();
    SrtProfile();
    deleteAcctountButton->GetNode().SetActive(true);
}

Task<> ProfileWindow::SrtProfile() {
    co_await Until([this] { return _authorisationService->ProfileInfo().has_value(); });
    const DiscordUserInfo info = *_authorisationService->ProfileInfo();
    SetUserInfo(info.username, info.Email);
    SavedProfile saved;
    saved.Email = info.Email;
    saved.username = info.username;
    saved.discriminator = info.discriminator;
    Preferences::SetString(ProfileInfoKey, ToJson(saved, PlainJson));
    _loginState = LogoutType::LoggedIn;

    co_await Until([this] {
        const auto& profile = _authorisationService->ProfileInfo();
        return profile && profile->avatar;
    });
    const SpritePtr avatar = _authorisationService->ProfileInfo()->avatar;
    SetLogo(avatar);
    if (const TexturePtr& picture = avatar->SourceTexture()) {
        SavedAvatar cached;
        cached.Texture = SavableTexture2D(picture);
        const RecordTape tape = ToJsonTape(cached, PlainJson);
        co_await FileQueue::Write(Consts::Profile::ProfilePath(), tape.Text());
    }
}

Task<> ProfileWindow::LoadCachedInfo() {
    if (Preferences::HasKey(ProfileInfoKey)) {
        try {
            const auto saved = FromJson<SavedProfile>(Preferences::GetString(ProfileInfoKey), PlainJson);
            SetUserInfo(saved.username, saved.Email);
        } catch (const std::exception& error) {
            Log::Warning("The cached profile cannot be read");
        }
    }
    const std::optional<std::string> text = co_await FileQueue::Read(Consts::Profile::ProfilePath());
    if (!text) {
        co_return;
    }
    TexturePtr picture;
    try {
        picture = co_await RunInBackground(
            this, [text = *text] { return FromJson<SavedAvatar>(text, PlainJson).Texture.Texture; });
    } catch (const std::exception& error) {
        Log::Warning("The cached avatar cannot be read");
        co_return;
    }
    // The live avatar wins over the cached one.
    if (picture && !logo->Sprite) {
        SetLogo(Sprite::FromTexture(picture));
    }
}

void ProfileWindow::SetUserInfo(const std::string& username, const std::string& email) {
    loginName->SetText(username);
    description->SetText(MaskedEmail(email));
    SetColor(loginButton, LogoutColor);
    buttonName->Color = logoutTextColor;
    buttonName->SetText("LOGOUT");
}

void ProfileWindow::SetLogo(SpritePtr avatar) {
    logo->Color = Color{1, 1, 1, 1};
    logo->Sprite = std::move(avatar);
}

void ProfileWindow::Logout() {
    _loginState = LogoutType::NotLoggedIn;
    _authorisationService->Clear();
    logo->Color = Color{1, 1, 1, 0};
    logo->Sprite = nullptr;
    SetColor(loginButton, LoginColor);
    buttonName->Color = loginTextColor;
    description->SetText("and then you can use the mod-store");
    loginName->SetText("authorize by discord");
    buttonName->SetText("LOGIN");
    deleteAcctountButton->GetNode().SetActive(false);
}

void ProfileWindow::OnDeleteProfileButtonClicked() {
    if (_popupWithCheckbox) {
        return;
    }
    auto& popup = Instantiate(popupWithCheckBoxPrefab, *_container).RequireComponent<PopupWithCheckBox>();
    _popupWithCheckbox = popup;
    popup._deleteButton->OnClick.Subscribe(this, &ProfileWindow::DeleteProfileStep1);
    popup._closeButton->OnClick.Subscribe(this, &ProfileWindow::OnCloseButtonClicked);
}

void ProfileWindow::OnCloseButtonClicked() {
    if (_popupWithCheckbox) {
        _popupWithCheckbox->GetNode().Destroy();
    }
    _popupWithCheckbox = nullptr;
}

void ProfileWindow::DeleteProfileStep1() {
    OnCloseButtonClicked();
    auto& popup = Instantiate(popupWithSliderPrefab, *_container).RequireComponent<PopupWithSlider>();
    _popupWithSlider = popup;
    popup._logoutButton->OnClick.Subscribe(this, &ProfileWindow::OnLogoutButtonClicked);
    popup._deleteButton->OnClick.Subscribe(this, &ProfileWindow::DeleteCallBack);
}

void ProfileWindow::OnLogoutButtonClicked() {
    Logout();
    if (_popupWithSlider) {
        _popupWithSlider->GetNode().Destroy();
    }
    _popupWithSlider = nullptr;
}

void ProfileWindow::DeleteCallBack() {
    DeleteProfileStep2();
}

Task<> ProfileWindow::DeleteProfileStep2() {
    if (_popupWithSlider) {
        _popupWithSlider->GetNode().Destroy();
    }
    _popupWithSlider = nullptr;
    try {
        co_await NetworkUtils::DeleteRequest(this,
                                             NetworkConsts::ServerRoot() + std::string(NetworkConsts::DeleteProfile),
                                             _authorisationService->TokenInternal());
    } catch (const RequestError& error) {
        // The account is still there, and the player stays logged in to it.
        Log::Warning("The account could not be deleted: {}", error.ClientError());
        co_return;
    }
    Logout();
}

}  // namespace plonx
