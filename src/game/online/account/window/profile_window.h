#pragma once

#include <string>

#include "engine/render/textures/sprite.h"
#include "game/common/prelude.h"
#include "game/input_ui/menus/window_base.h"

namespace engine {
class UiButton;
class UiImage;
class UiText;
class UiToggle;
}  // namespace engine

namespace plonx {

class AuthorisationService;
class GDPRService;
class PopupWithCheckBox;
class PopupWithSlider;

/// What a code link brings to the profile window: the code, in `OpenIdElement`, and the state it answers.
struct AuthorisationWindowData : WindowData {
    std::string State;
};

/// The player's online account: the login through the chat service, the name, address and avatar it gives, the
/// logout, the deletion of the account, and the switch of personal advertising.
class ProfileWindow final : public menu::Window<WindowData> {
public:
    enum class LogoutType { DefaultState = 0, LoggedIn = 1, NotLoggedIn = 2 };

    static constexpr std::string_view ProfileInfoKey = "PROFILE_INFO_KEY";

    Ref<UiText> loginName;
    Ref<UiText> description;
    Ref<UiImage> logo;
    Ref<UiToggle> _personalAds;
    SpritePtr defaultLogo;
    Ref<UiButton> loginButton;
    Ref<UiText> buttonName;
    /// The label's colours on the login button's two colours.
    Color loginTextColor{0, 0, 0, 1};
    Color logoutTextColor{1, 1, 1, 1};
    Ref<UiButton> _closeButton;
    Ref<UiButton> deleteAcctountButton;
    TemplatePtr popupWithSliderPrefab;
    TemplatePtr popupWithCheckBoxPrefab;
    Ref<Node> _container;

    /// The address as the window shows it: the first three and the last two characters, a star for each between.
    static std::string MaskedEmail(std::string_view email);

    void SetState();
    void LoginClicked();
    void Logout();
    void LogoutClicked() { Logout(); }
    void OnDeleteProfileButtonClicked();
    void DeleteProfileStep1();
    void DeleteCallBack();
    Task<> DeleteProfileStep2();
    void OnCloseButtonClicked();
    void OnLogoutButtonClicked();
    void SetUserInfo(const std::string& username, const std::string& email);
    void SetLogo(SpritePtr avatar);

    LogoutType LoginState() const { return _loginState; }
    /// Settles once the cached profile has been read.
    Task<> AwaitCachedInfo() const { return _cacheLoad; }

protected:
    void OnOpened() override;

private:
    void Construct(Container& container) override;

    Task<> SrtProfile();
    Task<> LoadCachedInfo();

    AuthorisationService* _authorisationService = nullptr;
    GDPRService* _gdprService = nullptr;
    Ref<PopupWithSlider> _popupWithSlider;
    Ref<PopupWithCheckBox> _popupWithCheckbox;
    LogoutType _loginState = LogoutType::DefaultState;
    Task<> _cacheLoad;
    /// The link's state, once a link with a code has opened the window.
    std::string _linkState;
};

}  // namespace plonx
