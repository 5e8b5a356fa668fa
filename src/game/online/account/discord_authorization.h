#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/storage/date_time.h"
#include "game/common/prelude.h"

namespace plonx {

/// The chat service's answer to a code exchange or a refresh, and when its access token runs out.
struct AccessTokenResponse {
    std::string access_token;
    std::string refresh_token;
    std::string token_type;
    std::int64_t expires_in = 0;
    DateTime ExpireDate;

    std::string ToText() const;
    /// Throws `engine::JsonError` for a text that is not such a record.
    static AccessTokenResponse FromText(std::string_view text);
    /// The chat service's answer, which runs out `expires_in` seconds from now. Throws `engine::JsonError` for one
    /// without an access token or a lifetime.
    static AccessTokenResponse FromAnswer(std::string_view answer);
};

/// Who logged in, as the chat service tells it.
struct DiscordUserInfo {
    std::string Email;
    std::string username;
    std::string discriminator;
    SpritePtr avatar;
};

/// The login through the chat service's own pages in the system browser.
class IDiscordAuthorization {
public:
    virtual ~IDiscordAuthorization() = default;

    /// Opens the login page unless a token is alive, which is refreshed instead.
    virtual void Authorize() = 0;
    virtual const std::optional<DiscordUserInfo>& DiscordInfo() const = 0;
    virtual const std::optional<AccessTokenResponse>& tokenInfo() const = 0;
    virtual bool TokenAlive() const = 0;
    /// Forgets the tokens and the user, and drops the answers of requests begun before.
    virtual void Clear() = 0;
    /// Exchanges the code that came back, if the link carries the state of the login this game started. False, and
    /// logged without the code, when it does not.
    virtual bool FromCode(const std::string& code, const std::string& state) = 0;
};

/// The authorization-code login: its settings "ChatClientId", "ChatClientSecret", "ChatServiceAddress" and
/// "ChatAvatarAddress" are empty by default, and with them empty no request leaves the machine.
class DiscordAuthorization final : public Object, public IDiscordAuthorization {
public:
    static constexpr std::string_view TokenKey = "DiscordAuthToken";
    /// The state of the login page last opened, until a link brings it back.
    static constexpr std::string_view StateKey = "DiscordAuthState";
    static constexpr std::string_view Scope = "identify%20email";
    /// An authorization code is taken once by the chat service, so a failed exchange is not tried for long.
    static constexpr int ExchangeAttempts = 3;

    DiscordAuthorization();

    void Authorize() override;
    const std::optional<DiscordUserInfo>& DiscordInfo() const override { return _discordInfo; }
    const std::optional<AccessTokenResponse>& tokenInfo() const override { return _tokenInfo; }
    bool TokenAlive() const override;
    void Clear() override;
    bool FromCode(const std::string& code, const std::string& state) override;

    /// The address of the chat service's login page for this state.
    static std::string AuthorizationPage(const std::string& state);

private:
    Task<> Exchange(std::string code, std::uint64_t session);
    Task<> Refresh(std::uint64_t session);
    Task<> LoadUserInfo(std::string accessToken, std::uint64_t session);
    Task<> LoadAvatar(std::string address, std::uint64_t session);
    /// Keeps the answer as the token record, unless a logout came in between.
    void Accept(const std::string& answer, std::uint64_t session);

    std::optional<AccessTokenResponse> _tokenInfo;
    std::optional<DiscordUserInfo> _discordInfo;
    /// Counts logouts, so that an answer can tell whether it is still wanted.
    std::uint64_t _session = 0;
};

}  // namespace plonx
