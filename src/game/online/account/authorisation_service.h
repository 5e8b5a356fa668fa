#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/storage/date_time.h"
#include "game/common/prelude.h"
#include "game/online/account/discord_authorization.h"

namespace plonx {

/// The player's account: the chat-service login and the game server's token that it is traded for. Both records are
/// kept in the credential store, and no token is ever logged.
class AuthorisationService final : public Object {
public:
    static constexpr std::string_view AuthInfoKey = "AuthInfo";
    static constexpr std::string_view AuthInfoInternalKey = "AuthInfoInternal";
    /// A token that runs out sooner than this is not alive enough to start publishing with.
    static constexpr double AliveMarginSeconds = 15 * 60;

    struct AuthorizationInfo {
        std::string Token;
        std::string Name;
        /// The earliest moment there is, in a fresh record.
        DateTime Expires;

        std::string ToText() const;
        static AuthorizationInfo FromText(std::string_view text);
    };

    /// The game server's answer to a sign-in or a refresh: the token, and its expiry in milliseconds.
    struct ServerToken {
        std::string Token;
        std::int64_t ExpirationTime = 0;

        /// The expiry as ticks; one too large for them is the largest.
        std::int64_t ExpirationTicks() const;
        /// Throws `engine::JsonError` for an answer that lacks either.
        static ServerToken FromAnswer(std::string_view body);
    };

    explicit AuthorisationService(IDiscordAuthorization& discordAuthorization);

    /// Refreshes the game-server token, signs in again with the chat-service token, or opens the chat-service login.
    void Authorize();
    /// Goes on with a login whose code came back by link, if the link's state is that of the login started.
    void AuthorizeFromCode(const std::string& code, const std::string& state);
    /// Logs out: both records and the chat-service login go, waits end, and answers still under way are dropped.
    void Clear();

    const AuthorizationInfo& GetAuthInfo() const { return _authInfo; }
    const AuthorizationInfo& AuthInfo() const { return _authInfo; }
    const AuthorizationInfo& AuthInfoInternal() const { return _authInfoInternal; }
    /// The bearer of the player's requests to the game server; empty when logged out.
    const std::string& TokenInternal() const { return _authInfoInternal.Token; }
    bool TokenAlive() const;
    const std::optional<DiscordUserInfo>& ProfileInfo() const { return _discordAuthorization.DiscordInfo(); }

    /// Settles once the sign-in and refresh started so far have been answered.
    Task<> AwaitRequests();

private:
    Task<> SignIn(std::uint64_t session);
    Task<> Refresh(std::uint64_t session);
    Task<> AwaitToken(CancellationToken cancel);
    Task<> AwaitUserName(CancellationToken cancel);
    void HandOver();
    void Track(TaskHandle request);
    void Store(std::string_view key, const AuthorizationInfo& info);

    IDiscordAuthorization& _discordAuthorization;
    AuthorizationInfo _authInfo;
    AuthorizationInfo _authInfoInternal;
    bool _hasTokenAwaiter = false;
    /// Counts logouts, so that an answer to a request begun before one is dropped.
    std::uint64_t _session = 0;
    CancellationSource _waits;
    std::vector<TaskHandle> _requests;
};

}  // namespace plonx
