/*
 * Runs the chat service's OAuth 2 login and holds its token and user info. Authorize refreshes a
 * live token or opens the login page with a new random state; the link that comes back enters
 * through FromCode, which checks the state and starts Exchange. Exchange and Refresh both end in
 * Accept, which keeps the token and loads the user, whose avatar follows. These requests carry the
 * session they began in, and Clear raises the number, so that their answers are dropped after a
 * logout.
 */
#include "game/online/account/discord_authorization.h"

#include <fmt/format.h>

#include "engine/net/http.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/platform.h"
#include "engine/render/textures/image_codec.h"
#include "engine/render/textures/sprite.h"
#include "engine/storage/cipher.h"
#include "engine/storage/json.h"
#include "engine/storage/settings_file.h"
#include "game/online/requests/network_consts.h"
#include "game/online/requests/network_utils.h"

namespace plonx {
namespace {

constexpr std::size_t StateBytes = 16;
/// The form escapes its values, so the space goes out as the chat service expects it.
constexpr std::string_view FormScope = "identify email";

std::string Setting(std::string_view name) {
    std::string value = SettingsFile::Get(name);
    // Callers append paths that begin with a slash, so a value that ends in one or more loses them
    // all. An empty value ends the loop.
    while (value.ends_with('/')) {
        value.pop_back();
    }
    return value;
}

std::string ServiceAddress() {
    return Setting("ChatServiceAddress");
}

std::string NewState() {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string state;
    // Each byte gives two digits, the high half first: 0xA7 becomes "a7", and 16 bytes make 32
    // characters. Hex digits need no escaping, so the state goes into the page's address as it is.
    for (const std::uint8_t byte : SecureRandomBytes(StateBytes)) {
        state += Digits[byte >> 4];
        state += Digits[byte & 0x0F];
    }
    return state;
}

/// Tells a stored state from a link's without leaking, by its time, how much of it matched.
bool SameState(std::string_view stored, std::string_view given) {
    if (stored.size() != given.size()) {
        return false;
    }
    unsigned difference = 0;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // A bit once set stays set: '5' (0x35) against '7' (0x37) leaves 2, and equal characters
        // after it add 0 and cannot clear it.
        difference |= static_cast<unsigned>(stored[i] ^ given[i]);
    }
    return difference == 0;
}

engine::HttpRequest TokenRequest(std::vector<HttpField> form) {
    return {.Method = HttpMethod::Post,
            .Url = ServiceAddress() + "/api/oauth2/token",
            .Headers = {{"Accept", "application/json"}},
            .Form = std::move(form),
            .MaxBodySize = NetworkUtils::MaxAnswerSize};
}

// For fields an answer must have: a missing one throws, and the coroutine that reads the answer
// logs it. The reference points into the object and lasts no longer than it does.
const Json& Member(const Json& object, std::string_view key) {
    const Json* member = object.Find(key);
    if (!member) {
        throw JsonError(fmt::format("The answer has no \"{}\"", key));
    }
    return *member;
}

// For fields an answer may lack: a missing one, a null or another type all give an empty text.
std::string TextOrEmpty(const Json& object, std::string_view key) {
    const Json* member = object.Find(key);
    return member && member->IsString() ? member->AsString() : std::string();
}

void StoreToken(const AccessTokenResponse& token) {
    // Accept has already set the token in memory, so a failed store does not end the login for
    // this run.
    try {
        CredentialStore::Set(DiscordAuthorization::TokenKey, token.ToText());
    } catch (const std::exception& error) {
        Log::Error("The chat-service login could not be kept: {}", error.what());
    }
}

}  // namespace

// The expiry is kept as a moment beside expires_in, which counts from the answer's arrival and
// could not be judged after a restart.
std::string AccessTokenResponse::ToText() const {
    return Json(Json::Object{{"access_token", access_token},
                             {"refresh_token", refresh_token},
                             {"token_type", token_type},
                             {"expires_in", expires_in},
                             {"ExpireDate", ExpireDate.ToIsoText()}})
        .Text();
}

// Reads the text that ToText writes, but leniently: fields that are missing or of another type
// keep their defaults. Only text that is not a JSON object is refused.
AccessTokenResponse AccessTokenResponse::FromText(std::string_view text) {
    const Json json = Json::Parse(text);
    if (!json.IsObject()) {
        throw JsonError("A token record is an object");
    }
    AccessTokenResponse token{.access_token = TextOrEmpty(json, "access_token"),
                              .refresh_token = TextOrEmpty(json, "refresh_token"),
                              .token_type = TextOrEmpty(json, "token_type")};
    if (const Json* lifetime = json.Find("expires_in"); lifetime && lifetime->IsInteger()) {
        token.expires_in = lifetime->AsInteger();
    }
    if (const std::optional<DateTime> expiry = DateTime::FromIsoText(TextOrEmpty(json, "ExpireDate"))) {
        token.ExpireDate = *expiry;
    }
    return token;
}

// The access token and its lifetime are required, and the other fields may be missing.
AccessTokenResponse AccessTokenResponse::FromAnswer(std::string_view answer) {
    const Json json = Json::Parse(answer);
    AccessTokenResponse token{.access_token = Member(json, "access_token").AsString(),
                              .refresh_token = TextOrEmpty(json, "refresh_token"),
                              .token_type = TextOrEmpty(json, "token_type"),
                              .expires_in = Member(json, "expires_in").AsInteger()};
    // A lifetime of 3600 seconds received at 12:00 UTC gives an expiry of 13:00 UTC.
    token.ExpireDate = DateTime::UtcNow().AddSeconds(static_cast<double>(token.expires_in));
    return token;
}

// Takes up the stored login without asking the service. The expiry is not checked here, since
// TokenAlive compares it at each call.
DiscordAuthorization::DiscordAuthorization() {
    const std::optional<std::string> stored = CredentialStore::Get(TokenKey);
    if (!stored || stored->empty()) {
        return;
    }
    try {
        _tokenInfo = AccessTokenResponse::FromText(*stored);
    } catch (const std::exception&) {
        Log::Warning("The kept chat-service login cannot be read, and is dropped");
    }
}

bool DiscordAuthorization::TokenAlive() const {
    return _tokenInfo && _tokenInfo->ExpireDate > DateTime::UtcNow();
}

std::string DiscordAuthorization::AuthorizationPage(const std::string& state) {
    return fmt::format("{}/oauth2/authorize?response_type=code&client_id={}&scope={}&redirect_uri={}&state={}",
                       ServiceAddress(), Http::Escape(SettingsFile::Get("ChatClientId")), Scope,
                       Http::Escape(NetworkConsts::DeeplinkRoot()), state);
}

void DiscordAuthorization::Authorize() {
    if (TokenAlive()) {
        Refresh(_session);
        return;
    }
    // Checked before a state is made, so a refused address leaves an earlier state in the store
    // untouched.
    if (!NetworkUtils::IsAllowedAddress(ServiceAddress())) {
        Log::Warning("The chat-service login was not opened: its address is neither https nor this machine");
        return;
    }
    const std::string state = NewState();
    try {
        // The state is stored before the page opens, so the link can be checked even if the game
        // restarts in between. Without a stored state FromCode would refuse the link, so the page
        // is not opened when storing fails.
        CredentialStore::Set(StateKey, state);
    } catch (const std::exception& error) {
        Log::Error("The chat-service login was not opened, since its state could not be kept: {}", error.what());
        return;
    }
    Platform::OpenUrl(AuthorizationPage(state));
}

// True means that the link was accepted and the exchange has been started, not that a token is
// there; callers watch TokenAlive for that.
bool DiscordAuthorization::FromCode(const std::string& code, const std::string& state) {
    const std::optional<std::string> expected = CredentialStore::Get(StateKey);
    // An empty stored state is refused by itself, because SameState finds two empty texts equal.
    if (!expected || expected->empty() || !SameState(*expected, state)) {
        Log::Warning("A login link was refused: it does not answer a login that this game started");
        return false;
    }
    // A state is good for one link only.
    CredentialStore::Delete(StateKey);
    Exchange(code, _session);
    return true;
}

void DiscordAuthorization::Clear() {
    // Raised so that Accept, LoadUserInfo and LoadAvatar ignore answers to requests begun earlier.
    // Deleting the state below also makes FromCode refuse the link of a login that is still open.
    ++_session;
    _discordInfo.reset();
    _tokenInfo.reset();
    CredentialStore::Delete(TokenKey);
    CredentialStore::Delete(StateKey);
}

void DiscordAuthorization::Accept(const std::string& answer, std::uint64_t session) {
    if (session != _session) {
        return;
    }
    // The answer is parsed before anything is changed, so a malformed one throws to the caller and
    // the earlier token stays.
    const AccessTokenResponse token = AccessTokenResponse::FromAnswer(answer);
    _tokenInfo = token;
    StoreToken(token);
    LoadUserInfo(token.access_token, session);
}

// The code is taken by value, because the coroutine can outlive the caller's string.
Task<> DiscordAuthorization::Exchange(std::string code, std::uint64_t session) {
    // OAuth 2 wants the same redirect_uri here as on the login page, so both take it from
    // DeeplinkRoot. The form is copied for each attempt, which keeps it whole for the next.
    const std::vector<HttpField> form{{"client_id", SettingsFile::Get("ChatClientId")},
                                      {"client_secret", SettingsFile::Get("ChatClientSecret")},
                                      {"grant_type", "authorization_code"},
                                      {"code", code},
                                      {"redirect_uri", NetworkConsts::DeeplinkRoot()},
                                      {"scope", std::string(FormScope)}};
    // An answer that Accept cannot parse counts as a failed attempt too. A logout ends the loop
    // before its next attempt.
    for (int attempt = 1; attempt <= ExchangeAttempts && session == _session; ++attempt) {
        try {
            const HttpResponse response = co_await NetworkUtils::Send(this, TokenRequest(form), {});
            Accept(response.Body, session);
            co_return;
        } catch (const std::exception& error) {
            Log::Warning("The chat-service login code could not be exchanged: {}", error.what());
        }
        // The pause stands after the handler because C++ allows no co_await inside a catch block.
        co_await NextFrame();
    }
}

// If this fails, the token held so far stays in use until its own expiry.
Task<> DiscordAuthorization::Refresh(std::uint64_t session) {
    try {
        const HttpResponse response = co_await NetworkUtils::Send(
            this,
            TokenRequest({{"client_id", SettingsFile::Get("ChatClientId")},
                          {"client_secret", SettingsFile::Get("ChatClientSecret")},
                          {"grant_type", "refresh_token"},
                          {"refresh_token", _tokenInfo ? _tokenInfo->refresh_token : std::string()}}),
            {});
        Accept(response.Body, session);
    } catch (const std::exception& error) {
        Log::Warning("The chat-service login could not be refreshed: {}", error.what());
    }
}

Task<> DiscordAuthorization::LoadUserInfo(std::string accessToken, std::uint64_t session) {
    try {
        engine::HttpRequest request{.Url = ServiceAddress() + "/api/v10/users/@me?scope=" + std::string(Scope),
                                    .Headers = {{"Authorization", "Bearer " + accessToken}},
                                    .MaxBodySize = NetworkUtils::MaxAnswerSize};
        const HttpResponse response = co_await NetworkUtils::Send(this, std::move(request), {});
        if (session != _session) {
            co_return;
        }
        const Json json = Json::Parse(response.Body);
        const std::string id = Member(json, "id").AsString();
        // The value is not used, but an answer without the field throws here and sets no user
        // info.
        static_cast<void>(Member(json, "public_flags").AsInteger());
        // The field must be there but may be null, which gives an empty address.
        const Json& email = Member(json, "email");
        // The required fields are read before the assignment takes place, so an incomplete answer
        // leaves the earlier user info whole.
        _discordInfo = DiscordUserInfo{.Email = email.IsString() ? email.AsString() : std::string(),
                                       .username = Member(json, "username").AsString(),
                                       .discriminator = TextOrEmpty(json, "discriminator")};
        LoadAvatar(fmt::format("{}/avatars/{}/{}.png", Setting("ChatAvatarAddress"), NetworkUtils::Segment(id),
                               Http::Escape(TextOrEmpty(json, "avatar"))),
                   session);
    } catch (const std::exception& error) {
        Log::Warning("The chat-service user could not be loaded: {}", error.what());
    }
}

Task<> DiscordAuthorization::LoadAvatar(std::string address, std::uint64_t session) {
    try {
        const std::vector<std::uint8_t> bytes = co_await NetworkUtils::RequestFile(this, std::move(address), {});
        TexturePtr picture = DecodeImage(bytes);
        // The avatar is added to user info that is already in use. After a logout, or without a
        // decoded picture, nothing is changed.
        if (session == _session && _discordInfo && picture) {
            _discordInfo->avatar = Sprite::FromTexture(std::move(picture), {.Pivot = {0, 0}});
        }
    } catch (const engine::HttpError& error) {
        if (error.Status == 404) {
            Log::Info("No Avatar");
        }
        Log::Warning("The chat-service avatar could not be loaded: {}", error.what());
    }
}

}  // namespace plonx
