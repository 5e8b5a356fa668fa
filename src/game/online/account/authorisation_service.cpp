/*
 * Trades a chat-service login for a game-server token and renews that token. Authorize takes the
 * shortest way that the stored expiries allow; when it has to open a login, AwaitToken polls until
 * the chat service has a token, and HandOver copies it and starts SignIn. SignIn and Refresh carry
 * the session number they began under and compare it after their wait, since Clear may have raised
 * it meanwhile. Both are put on the list that AwaitRequests waits for.
 */
#include "game/online/account/authorisation_service.h"

#include <algorithm>
#include <limits>

#include "engine/net/http.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/platform.h"
#include "engine/storage/json.h"
#include "game/online/requests/network_consts.h"
#include "game/online/requests/network_utils.h"
#include "game/services/analytics/analytics_manager.h"

namespace plonx {
namespace {

DateTime Epoch() {
    return DateTime(CalendarTime{.Year = 1970}, DateTimeKind::Utc);
}

// A missing, blank or unreadable record gives nothing, and the constructor then keeps a fresh one,
// whose early expiry makes Authorize pass it over. Parse errors are caught here because they would
// otherwise leave the constructor.
std::optional<AuthorisationService::AuthorizationInfo> Stored(std::string_view key) {
    const std::optional<std::string> text = CredentialStore::Get(key);
    if (!text || NetworkUtils::IsBlank(*text)) {
        return std::nullopt;
    }
    try {
        return AuthorisationService::AuthorizationInfo::FromText(*text);
    } catch (const std::exception&) {
        Log::Warning("The kept login \"{}\" cannot be read, and is dropped", key);
        return std::nullopt;
    }
}

}  // namespace

AuthorisationService::ServerToken AuthorisationService::ServerToken::FromAnswer(std::string_view body) {
    const Json json = Json::Parse(body);
    const Json* token = json.Find("token");
    const Json* expiration = json.Find("expirationTime");
    if (!token || !expiration) {
        throw JsonError("The game server's token answer lacks its token or its expiry");
    }
    return {token->AsString(), expiration->AsInteger()};
}

std::int64_t AuthorisationService::ServerToken::ExpirationTicks() const {
    constexpr std::int64_t TicksPerMillisecond = DateTime::TicksPerSecond / 1000;
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond;
    // The clamp comes before the multiplication, because signed overflow is undefined and could
    // not be put right afterwards.
    return std::clamp(ExpirationTime, -Largest, Largest) * TicksPerMillisecond;
}

std::string AuthorisationService::AuthorizationInfo::ToText() const {
    return Json(Json::Object{{"Token", Token}, {"Name", Name}, {"Expires", Expires.ToUtc().ToIsoText()}}).Text();
}

// Only text that is not a JSON object is refused. A field that is missing or of another type keeps
// its default.
AuthorisationService::AuthorizationInfo AuthorisationService::AuthorizationInfo::FromText(std::string_view text) {
    const Json json = Json::Parse(text);
    if (!json.IsObject()) {
        throw JsonError("A login record is an object");
    }
    AuthorizationInfo info;
    if (const Json* token = json.Find("Token"); token && token->IsString()) {
        info.Token = token->AsString();
    }
    if (const Json* name = json.Find("Name"); name && name->IsString()) {
        info.Name = name->AsString();
    }
    if (const Json* expires = json.Find("Expires"); expires && expires->IsString()) {
        // A date that cannot be read becomes the earliest moment, so the record counts as expired.
        info.Expires = DateTime::FromIsoText(expires->AsString()).value_or(DateTime());
    }
    return info;
}

AuthorisationService::AuthorisationService(IDiscordAuthorization& discordAuthorization)
    : _discordAuthorization(discordAuthorization) {
    if (auto info = Stored(AuthInfoKey)) {
        _authInfo = std::move(*info);
    }
    if (auto info = Stored(AuthInfoInternalKey)) {
        _authInfoInternal = std::move(*info);
    }
}

bool AuthorisationService::TokenAlive() const {
    // With the margin of 900 seconds, a token that expires at 12:15 is no longer alive at 12:00.
    // Authorize applies no margin and still refreshes such a token.
    return _authInfoInternal.Expires > DateTime::UtcNow().AddSeconds(AliveMarginSeconds);
}

void AuthorisationService::Authorize() {
    const DateTime now = DateTime::UtcNow();
    // The refresh request is authorised by the old token itself, so it needs one that has not run
    // out.
    if (!_authInfoInternal.Token.empty() && _authInfoInternal.Expires > now) {
        Track(Refresh(_session));
        return;
    }
    // A fresh record carries the earliest expiry and fails this test, which leads on to the login.
    if (_authInfo.Expires >= now) {
        Track(SignIn(_session));
        return;
    }
    _discordAuthorization.Authorize();
    // Set before the wait begins, because HandOver clears it when the wait is over.
    _hasTokenAwaiter = true;
    AwaitToken(_waits.Token());
    AwaitUserName(_waits.Token());
}

void AuthorisationService::AuthorizeFromCode(const std::string& code, const std::string& state) {
    // FromCode stands first because it has to check the link and start the exchange even when a
    // wait is running. That wait then picks up the token; a second one would sign in twice. With
    // no wait running, as when the game was restarted during the login, one is started below.
    if (!_discordAuthorization.FromCode(code, state) || _hasTokenAwaiter) {
        return;
    }
    _hasTokenAwaiter = true;
    AwaitToken(_waits.Token());
}

// Also called by SignIn when the server refuses the token. Raising the session makes late answers
// worthless, and the fresh records leave the next Authorize only the chat-service login.
void AuthorisationService::Clear() {
    ++_session;
    _waits.Cancel();
    _hasTokenAwaiter = false;
    _authInfo = {};
    _authInfoInternal = {};
    _discordAuthorization.Clear();
    CredentialStore::Delete(AuthInfoKey);
    CredentialStore::Delete(AuthInfoInternalKey);
}

void AuthorisationService::Track(TaskHandle request) {
    // Finished requests are dropped here, so the list does not grow with each sign-in or refresh.
    std::erase_if(_requests, [](const TaskHandle& earlier) { return earlier.IsDone(); });
    _requests.push_back(std::move(request));
}

Task<> AuthorisationService::AwaitRequests() {
    // The list is moved out before the first wait, since Track may change the member while this
    // coroutine is suspended. Requests tracked after that are not waited for.
    for (const TaskHandle& request : std::exchange(_requests, {})) {
        co_await AllOf({request});
    }
}

Task<> AuthorisationService::AwaitToken(CancellationToken cancel) {
    co_await Until([this] { return _discordAuthorization.TokenAlive(); }).Unless(cancel);
    HandOver();
}

// A wait of its own, because the user info is loaded only after the token has been accepted. The
// record is stored again once the name is known.
Task<> AuthorisationService::AwaitUserName(CancellationToken cancel) {
    co_await Until([this] { return _discordAuthorization.DiscordInfo().has_value(); }).Unless(cancel);
    _authInfo.Name = _discordAuthorization.DiscordInfo()->username;
    Store(AuthInfoKey, _authInfo);
}

void AuthorisationService::HandOver() {
    _hasTokenAwaiter = false;
    // AwaitToken calls this after TokenAlive has held, so there is a token to read.
    const AccessTokenResponse& token = *_discordAuthorization.tokenInfo();
    _authInfo.Token = token.access_token;
    _authInfo.Expires = token.ExpireDate;
    Track(SignIn(_session));
}

void AuthorisationService::Store(std::string_view key, const AuthorizationInfo& info) {
    // A store that fails costs only the record for the next run; the login in memory goes on.
    try {
        CredentialStore::Set(key, info.ToText());
    } catch (const std::exception& error) {
        Log::Error("The login \"{}\" could not be kept: {}", key, error.what());
    }
}

Task<> AuthorisationService::SignIn(std::uint64_t session) {
    engine::HttpRequest request{
        .Method = HttpMethod::Post,
        .Url = NetworkConsts::ServerRoot() + std::string(NetworkConsts::SignIn) + "?type=discord",
        .Headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}},
        .Body = Json(Json::Object{{"token", _authInfo.Token}}).Text(),
        .MaxBodySize = NetworkUtils::MaxAnswerSize};
    Task<HttpResponse> answer = NetworkUtils::Send(this, std::move(request), {});
    AnalyticsManager::LogLogin();
    Store(AuthInfoKey, _authInfo);
    try {
        const HttpResponse response = co_await answer;
        // A logout during the wait has emptied the records, and this answer must not fill them
        // again.
        if (session != _session) {
            co_return;
        }
        const ServerToken token = ServerToken::FromAnswer(response.Body);
        // The expiry counts from 1970 here: 86,400,000 milliseconds mean one day after Epoch.
        _authInfoInternal = {
            .Token = token.Token, .Name = _authInfo.Name, .Expires = Epoch().AddTicks(token.ExpirationTicks())};
        Store(AuthInfoInternalKey, _authInfoInternal);
    } catch (const HttpError& error) {
        // Without this check a late refusal would clear a login that was made after the logout.
        if (session != _session) {
            co_return;
        }
        // These statuses are taken as a refusal of the chat-service token and log the player out.
        // After other failures both records stay, so Authorize can try again.
        if (error.Status == 400 || error.Status == 401 || error.Status == 500) {
            Log::Error("Token unavailable");
            Clear();
        } else {
            Log::Warning("The game server's sign-in failed: {}", error.what());
        }
    } catch (const std::exception& error) {
        Log::Warning("The game server's sign-in failed: {}", error.what());
    }
}

Task<> AuthorisationService::Refresh(std::uint64_t session) {
    engine::HttpRequest request{.Url = NetworkConsts::ServerRoot() + std::string(NetworkConsts::RefreshToken),
                                .Headers = {{"authorization", "Bearer " + _authInfoInternal.Token}},
                                .MaxBodySize = NetworkUtils::MaxAnswerSize};
    try {
        const HttpResponse response = co_await NetworkUtils::Send(this, std::move(request), {});
        if (session != _session) {
            co_return;
        }
        const ServerToken token = ServerToken::FromAnswer(response.Body);
        _authInfoInternal = {.Token = token.Token,
                             .Name = _authInfo.Name,
                             .Expires = DateTime::UtcNow().AddTicks(token.ExpirationTicks())};
        Store(AuthInfoInternalKey, _authInfoInternal);
    } catch (const std::exception& error) {
        if (Platform::IsNetworkReachable()) {
            Log::Warning("The game server's token could not be refreshed: {}", error.what());
        } else {
            Log::Warning("No internet");
        }
    }
}

}  // namespace plonx
