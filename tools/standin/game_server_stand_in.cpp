#include "game_server_stand_in.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/render/textures/image_codec.h"
#include "engine/render/textures/texture.h"
#include "engine/storage/base64.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace plonx {
namespace {

using engine::Json;

constexpr int PageSize = 10;
// The length announced by an Oversized answer, 17,825,792 bytes. The first factor is a size_t, so
// the whole product is worked out in that type.
constexpr std::size_t OversizedBody = std::size_t{17} * 1024 * 1024;
// Mods share this fixed date as creation date and first release date, so these fields do not
// depend on the clock.
constexpr const char* Created = "2026-11-02T09:30:00Z";
// Sent in seconds (604,800), while the game token's lifetime below is in milliseconds (3,600,000).
// Both are only reported to the client: nothing here drops a token because its time has run out.
constexpr std::int64_t ChatTokenSeconds = 7 * 24 * 60 * 60;
constexpr std::int64_t GameTokenMilliseconds = 60 * 60 * 1000;
// The space belongs to the prefix, so that BearerOf cuts it off and leaves the bare token.
constexpr const char* BearerPrefix = "Bearer ";

// Uses the system clock because the result leaves the process as an instant since the epoch, which
// a client compares with its own clock.
std::int64_t NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Paints and encodes a single-colour picture on each call, so no image file is needed. The string
// is a plain byte container: it is built from a range because PNG data contains zero bytes.
std::string AvatarPng() {
    const engine::TexturePtr picture = engine::Texture::Create(8, 8);
    picture->Fill({40, 120, 220, 255});
    const std::vector<std::uint8_t> bytes = engine::EncodePng(*picture);
    return {bytes.begin(), bytes.end()};
}

// A mod as the server holds it, with three JSON views that build on each other: Full appends to
// Short, and Owned appends to Full. A field added to Short therefore shows up in the browse list,
// the detail page and the player's own list alike.
struct StoredMod {
    std::string Id;
    std::string Title;
    std::string Description;
    std::string ModText;
    // Goes up together with ReleaseNotes, one note for each step, so a mod at revision 3 has two
    // notes. The first revision has none.
    int Revision = 1;
    std::vector<std::string> ReleaseNotes;
    std::string ReleaseDate = Created;
    // The browse list shows a mod only while this is exactly PUBLISHED. The other values set here
    // are IN_REVIEW and HIDDEN, but SetStatus and /standin/status store whatever text they are
    // given.
    std::string Status = "PUBLISHED";
    std::string RejectionReason;
    /// Uploaded by the stand-in's player.
    bool Own = false;
    // The raw bytes of the uploaded image. While it is empty, Screenshot looks for an icon in the
    // mod text instead.
    std::string UploadedScreenshot;

    // Not a digest of the picture: it is made of id and revision, so upload-1 at revision 2 gives
    // shot-upload-1-2. A new revision thus gets a new media address even if the image stays the
    // same, and the old address then answers 404.
    std::string ScreenshotHash() const { return fmt::format("shot-{}-{}", Id, Revision); }

    // The screenshot field holds the hash, not the image. The client puts it after /api/medias/ to
    // fetch the picture.
    Json Short() const {
        return Json::Object{
            {"id", Id}, {"title", Title}, {"description", Description}, {"screenshot", ScreenshotHash()}};
    }

    Json Full() const {
        // Works on a copy of the short object and appends to it, so the shared fields are written
        // in one place only.
        Json::Object full = Short().AsObject();
        Json::Array notes;
        for (const std::string& note : ReleaseNotes) {
            notes.push_back(Json::Object{{"text", note}});
        }
        full.push_back({"createdDate", Created});
        full.push_back({"releaseDate", ReleaseDate});
        // The game shows this number as a count of bytes, so the stand-in sends bytes in it.
        full.push_back({"sizeKb", static_cast<std::int64_t>(ModText.size())});
        full.push_back({"revision", Revision});
        full.push_back({"releaseNotes", std::move(notes)});
        full.push_back({"authorId", "author-1"});
        return full;
    }

    // Status and rejection reason appear in this view alone, which goes out only through the
    // signed-in routes.
    Json Owned() const {
        Json::Object owned = Full().AsObject();
        owned.push_back({"installs", 0});
        owned.push_back({"status", Status});
        owned.push_back({"rejectionReason", RejectionReason});
        return owned;
    }

    /// The uploaded screenshot, else the icon inside the mod file, or nothing.
    std::string Screenshot() const {
        if (!UploadedScreenshot.empty()) {
            return UploadedScreenshot;
        }
        // Mod text may be anything that was uploaded. An exception from parsing or decoding ends
        // here, and the caller gets the same empty result as for a mod without an icon, so the
        // media route still answers.
        try {
            const Json file = Json::Parse(ModText);
            const Json* icon = file.Find("Texture2DText");
            if (icon && icon->IsString()) {
                const std::vector<std::uint8_t> bytes = engine::DecodeBase64(icon->AsString());
                return std::string(bytes.begin(), bytes.end());
            }
        } catch (const std::exception&) {
        }
        return {};
    }
};

}  // namespace

// What the server's threads and the public methods share. The handlers capture its address, so it
// has to stay in one place until the listening thread is joined. Server, Port and Settings are set
// up before that thread starts; the mutable members after Lock need the lock.
struct GameServerStandIn::State {
    httplib::Server Server;
    std::thread Thread;
    int Port = 0;
    Options Settings;

    // Not recursive. Find, TakeFailure, NewToken, SignedIn and OwnMod expect the caller to hold
    // it, while Intercept takes it itself. A handler must therefore call Intercept before it
    // locks, or it would block on its own lock.
    mutable std::mutex Lock;
    /// Wakes the held answers.
    std::condition_variable HeldReleased;
    /// Counts the releases; a held answer goes once it moves past the count it began at.
    int Releases = 0;
    // Set once, by the destructor, so that answers on Hold stop waiting and the listening thread
    // can be joined.
    bool Stopping = false;
    /// Authorization codes not yet exchanged.
    std::set<std::string> Codes;
    // Access tokens are added but not removed, so an older one keeps working after a refresh.
    // Refresh tokens, by contrast, are spent on use.
    std::set<std::string> ChatAccessTokens;
    std::set<std::string> ChatRefreshTokens;
    std::set<std::string> GameTokens;
    int Issued = 0;
    // Counts uploads ever made and does not go down when the player is deleted, so an upload id is
    // not given out twice.
    int Uploads = 0;
    // The order matters: the browse pages follow it, and the first entry is the mod of the day.
    // Adding or erasing can move the elements, so a pointer from Find is good only while the lock
    // is held.
    std::vector<StoredMod> Mods;
    // Keyed by path without the query. A path can have several entries, and each request to it
    // uses up one.
    std::multimap<std::string, StandInFailure> Failures;
    std::vector<StandInRequest> Received;

    // Returns the first match, or null when no mod has this id.
    StoredMod* Find(const std::string& id) {
        const auto mod = std::ranges::find(Mods, id, &StoredMod::Id);
        return mod == Mods.end() ? nullptr : &*mod;
    }

    std::optional<StandInFailure> TakeFailure(const std::string& path) {
        const auto failure = Failures.find(path);
        if (failure == Failures.end()) {
            return std::nullopt;
        }
        // The kind is copied out first because erasing invalidates the iterator. Erasing by
        // iterator rather than by path removes this one entry and leaves other failures queued for
        // the same path.
        const StandInFailure kind = failure->second;
        Failures.erase(failure);
        return kind;
    }

    // Fills Mods from the register in the folder, then adds samples made from the same mods so
    // that the list can span several pages.
    void LoadClassics(const std::filesystem::path& folder, int samples) {
        const std::optional<std::string> registerText = engine::ReadFile(folder / "Classic Mode Register.json");
        // Without a register the server still starts, just with no mods and no samples.
        if (!registerText) {
            return;
        }
        std::vector<StoredMod> classics;
        // Kept whole for the loop, which reads into it.
        const Json registerFile = Json::Parse(*registerText);
        for (const Json& entry : registerFile.Find("_registerEntries")->AsArray()) {
            // An entry must have ModData with an Id and a Name. Only the description may be
            // missing or be something other than text.
            const Json* data = entry.Find("ModData");
            StoredMod mod{.Id = data->Find("Id")->AsString(), .Title = data->Find("Name")->AsString()};
            if (const Json* description = data->Find("Description"); description && description->IsString()) {
                mod.Description = description->AsString();
            }
            // A missing mod file does not stop the load: the mod is listed with empty text, a size
            // of 0 and no icon.
            mod.ModText = engine::ReadFile(folder / (mod.Id + ".mod")).value_or("");
            classics.push_back(std::move(mod));
        }
        // Copied, not moved, because the loop below still reads from classics.
        Mods = classics;
        for (int i = 1; i <= samples && !classics.empty(); ++i) {
            // Goes round the classics in turn. With 3 classics, sample 4 takes index (4 - 1) % 3 =
            // 0, the first again. The loop condition rules out an empty list, which would make
            // this a division by zero. The new id also gives the sample a screenshot hash of its
            // own.
            StoredMod sample = classics[(i - 1) % classics.size()];
            sample.Id = fmt::format("sample-{}", i);
            sample.Title = fmt::format("Sample {}", i);
            Mods.push_back(std::move(sample));
        }
    }

    /// Answers as a failure was queued, and tells whether it did.
    static bool Fail(StandInFailure failure, httplib::Response& response) {
        switch (failure) {
            case StandInFailure::Unauthorized:
                response.status = 401;
                response.set_content(R"({"message":"Unauthorized"})", "application/json");
                return true;
            case StandInFailure::ServerError:
                response.status = 500;
                response.set_content(R"({"message":"Internal Server Error"})", "application/json");
                return true;
            case StandInFailure::Cut:
                // Announces 1000 bytes, writes 500 on the first call and refuses on the second.
                // The library then gives up the answer, so the client sees the connection end
                // halfway through the body.
                response.set_content_provider(1000, "application/octet-stream",
                                              [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                                  if (offset > 0) {
                                                      return false;
                                                  }
                                                  const std::string half(500, '{');
                                                  sink.write(half.data(), half.size());
                                                  return true;
                                              });
                return true;
            case StandInFailure::Delay:
                // Runs without the lock, so other requests are served during the two seconds.
                // Returning false then lets the handler give its usual answer, only late.
                std::this_thread::sleep_for(std::chrono::seconds(2));
                return false;
            // The waiting has been done in Intercept, which does not call Fail for this kind; the
            // case keeps the switch complete.
            case StandInFailure::Hold:
                return false;
            case StandInFailure::MalformedJson:
                // Goes out with the success status, so the client meets the error only when it
                // parses the body.
                response.set_content("{\"content\": [", "application/json");
                return true;
            case StandInFailure::Oversized:
                // Sends spaces in pieces of at most 64 KiB, 272 of them for the whole length, so
                // the full body is never held in memory here. The length passed in is what remains
                // to be sent, which keeps the last piece from running over.
                response.set_content_provider(OversizedBody, "application/json",
                                              [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                                  const std::string chunk(std::min<std::size_t>(length, 65536), ' ');
                                                  sink.write(chunk.data(), chunk.size());
                                                  return offset + chunk.size() <= OversizedBody;
                                              });
                return true;
        }
        return false;
    }

    // A missing header and another scheme both give an empty string. Issued tokens end in a dash
    // and a number, so an empty string matches none of them.
    static std::string BearerOf(const httplib::Request& request) {
        const std::string header = request.get_header_value("authorization");
        return header.starts_with(BearerPrefix) ? header.substr(std::string_view(BearerPrefix).size()) : "";
    }

    // Reads the body alone, so form fields are kept apart from parameters in the address. Any
    // other content type gives an empty form.
    static httplib::Params FormOf(const httplib::Request& request) {
        httplib::Params form;
        if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
            httplib::detail::parse_query_text(request.body, form);
        }
        return form;
    }

    // An absent field and an empty one look the same to the caller.
    static std::string FormValue(const httplib::Params& form, const std::string& name) {
        const auto field = form.find(name);
        return field == form.end() ? "" : field->second;
    }

    // All kinds share one counter, so no two tokens are equal. In a first sign-in the code ends in
    // 1, the chat access token in 2, the chat refresh token in 3 and the game token in 4.
    std::string NewToken(std::string_view kind) { return fmt::format("{}-{}", kind, ++Issued); }

    /// Whether the request carries a game token of this server. Answers 401 if not. Takes the lock held.
    bool SignedIn(const httplib::Request& request, httplib::Response& response) const {
        if (GameTokens.contains(BearerOf(request))) {
            return true;
        }
        response.status = 401;
        response.set_content(R"({"message":"Unauthorized"})", "application/json");
        return false;
    }

    /// One of the player's mods by its id. Answers 404 if there is none. Takes the lock held.
    StoredMod* OwnMod(const std::string& id, httplib::Response& response) {
        StoredMod* mod = Find(id);
        // A mod that exists but was not uploaded by the player also counts as not found, so the
        // packaged mods cannot be changed through the publishing routes.
        if (!mod || !mod->Own) {
            response.status = 404;
            return nullptr;
        }
        return mod;
    }

    // Replaces the whole content and sends the mod back to review, which takes it out of the
    // browse list until its status is PUBLISHED again. Revision and release notes are left to the
    // caller. Check IsUpload first, because a missing part reads as empty here.
    static void TakeUpload(StoredMod& mod, const httplib::Request& request) {
        mod.Title = request.get_file_value("title").content;
        mod.Description = request.get_file_value("description").content;
        mod.UploadedScreenshot = request.get_file_value("screenshot").content;
        mod.ModText = request.get_file_value("mod").content;
        mod.Status = "IN_REVIEW";
        mod.RejectionReason.clear();
    }

    // The description is not demanded; without it the mod gets an empty one.
    static bool IsUpload(const httplib::Request& request) {
        return request.is_multipart_form_data() && request.has_file("title") && request.has_file("mod") &&
               request.has_file("screenshot");
    }

    void RouteAccount() {
        Server.Get("/oauth2/authorize", [this](const httplib::Request& request, httplib::Response& response) {
            if (Intercept(request, response)) {
                return;
            }
            const std::lock_guard lock(Lock);
            if (request.get_param_value("client_id") != Settings.ClientId ||
                request.get_param_value("response_type") != "code" || !request.has_param("redirect_uri")) {
                response.status = 400;
                return;
            }
            const std::string code = NewToken("code");
            Codes.insert(code);
            std::string target = fmt::format("{}?code={}", request.get_param_value("redirect_uri"), code);
            // The client's state goes back unchanged so that it can match the answer to its
            // request. The library has already decoded the value, so it is encoded again;
            // otherwise an & inside it would start a new parameter.
            if (request.has_param("state")) {
                target += "&state=" + httplib::detail::encode_query_param(request.get_param_value("state"));
            }
            response.set_redirect(target);
        });
        Server.Post("/api/oauth2/token", [this](const httplib::Request& request, httplib::Response& response) {
            if (Intercept(request, response)) {
                return;
            }
            const httplib::Params form = FormOf(request);
            const std::lock_guard lock(Lock);
            if (FormValue(form, "client_id") != Settings.ClientId ||
                FormValue(form, "client_secret") != Settings.ClientSecret) {
                response.status = 401;
                return;
            }
            const std::string grant = FormValue(form, "grant_type");
            // Erasing checks and spends the code or refresh token in one step: the count is 1 the
            // first time and 0 on a repeat, which is refused. Because the client is checked before
            // this, a wrong secret does not use up a code. An unknown grant type is refused as
            // well.
            const bool granted = grant == "authorization_code" ? Codes.erase(FormValue(form, "code")) == 1
                                 : grant == "refresh_token"
                                     ? ChatRefreshTokens.erase(FormValue(form, "refresh_token")) == 1
                                     : false;
            if (!granted) {
                response.status = 400;
                response.set_content(R"({"error":"invalid_grant"})", "application/json");
                return;
            }
            // A quote in the token shows that it travels as JSON text.
            const std::string access = NewToken("chat\"access");
            const std::string refresh = NewToken("chat-refresh");
            ChatAccessTokens.insert(access);
            ChatRefreshTokens.insert(refresh);
            const Json answer = Json::Object{{"access_token", access},
                                             {"refresh_token", refresh},
                                             {"token_type", "Bearer"},
                                             {"expires_in", ChatTokenSeconds}};
            response.set_content(answer.Text(), "application/json");
        });
        Server.Get("/api/v10/users/@me", [this](const httplib::Request& request, httplib::Response& response) {
            if (Intercept(request, response)) {
                return;
            }
            const std::lock_guard lock(Lock);
            if (!ChatAccessTokens.contains(BearerOf(request))) {
                response.status = 401;
                return;
            }
            const Json answer = Json::Object{{"id", StandInUser::Id}, {"username", StandInUser::Name},
                                             {"discriminator", "0"},  {"avatar", StandInUser::Avatar},
                                             {"public_flags", 0},     {"email", StandInUser::Email}};
            response.set_content(answer.Text(), "application/json");
        });
        Server.Get(R"(/avatars/([^/]+)/([^/]+)\.png)",
                   [this](const httplib::Request& request, httplib::Response& response) {
                       if (Intercept(request, response)) {
                           return;
                       }
                       // Both parts must be those that /api/v10/users/@me reports. No token is
                       // asked for here.
                       if (request.matches[1] != StandInUser::Id || request.matches[2] != StandInUser::Avatar) {
                           response.status = 404;
                           return;
                       }
                       response.set_content(AvatarPng(), "image/png");
                   });
        Server.Post("/api/auth/sign-in", [this](const httplib::Request& request, httplib::Response& response) {
            if (Intercept(request, response)) {
                return;
            }
            std::string chatToken;
            // Done before locking, as it touches only the request. A body that cannot be read
            // answers 400, while readable JSON without a token goes on and gets the 401 below.
            try {
                const Json body = Json::Parse(request.body);
                chatToken = body.Find("token") ? body.Find("token")->AsString() : "";
            } catch (const std::exception&) {
                response.status = 400;
                return;
            }
            const std::lock_guard lock(Lock);
            // The chat token comes in the body, not in the authorization header. It is only looked
            // up and not spent, so the same one can sign in again.
            if (request.get_param_value("type") != "discord" || !ChatAccessTokens.contains(chatToken)) {
                response.status = 401;
                return;
            }
            const std::string token = NewToken("game");
            GameTokens.insert(token);
            // An instant at sign-in, where the refresh gives a duration.
            const Json answer =
                Json::Object{{"token", token}, {"expirationTime", NowMilliseconds() + GameTokenMilliseconds}};
            response.set_content(answer.Text(), "application/json");
        });
        Server.Get("/api/auth/refresh", [this](const httplib::Request& request, httplib::Response& response) {
            if (Intercept(request, response)) {
                return;
            }
            const std::lock_guard lock(Lock);
            if (!SignedIn(request, response)) {
                return;
            }
            // The old game token stops working at once, so a client that keeps using it after a
            // refresh gets 401.
            GameTokens.erase(BearerOf(request));
            const std::string token = NewToken("game");
            GameTokens.insert(token);
            const Json answer = Json::Object{{"token", token}, {"expirationTime", GameTokenMilliseconds}};
            response.set_content(answer.Text(), "application/json");
        });
        Server.Delete("/api/players/me", [this](const httplib::Request& request, httplib::Response& response) {
            if (Intercept(request, response)) {
                return;
            }
            const std::lock_guard lock(Lock);
            if (!SignedIn(request, response)) {
                return;
            }
            // Removes the player's uploads in whatever status and keeps the other mods. Clearing
            // the tokens signs out all game sessions, not just the caller's, but the chat tokens
            // stay, so signing in again needs no new code.
            std::erase_if(Mods, [](const StoredMod& mod) { return mod.Own; });
            GameTokens.clear();
        });
    }

    void RoutePublishing() {
        Server.Get("/api/modifications/mine", [this](const httplib::Request& request, httplib::Response& response) {
            if (Intercept(request, response)) {
                return;
            }
            const std::lock_guard lock(Lock);
            if (!SignedIn(request, response)) {
                return;
            }
            Json::Array mine;
            // Lists the player's mods whatever their status, so hidden and unreviewed ones appear
            // here though the store leaves them out.
            for (const StoredMod& mod : Mods) {
                if (mod.Own) {
                    mine.push_back(mod.Owned());
                }
            }
            response.set_content(Json(std::move(mine)).Text(), "application/json");
        });
        Server.Post("/api/modifications", [this](const httplib::Request& request, httplib::Response& response) {
            if (Intercept(request, response)) {
                return;
            }
            const std::lock_guard lock(Lock);
            if (!SignedIn(request, response)) {
                return;
            }
            if (!IsUpload(request)) {
                response.status = 400;
                return;
            }
            StoredMod mod{.Id = fmt::format("upload-{}", ++Uploads), .Own = true};
            TakeUpload(mod, request);
            // The answer is written before the mod is moved into the list, since a moved-from mod
            // would have lost its texts.
            response.set_content(mod.Owned().Text(), "application/json");
            Mods.push_back(std::move(mod));
        });
        // Serves both POST and PUT. They differ in one point: PUT must also bring a changeMessage,
        // whose text is not kept.
        const auto revise = [this](const httplib::Request& request, httplib::Response& response) {
            if (Intercept(request, response)) {
                return;
            }
            const std::lock_guard lock(Lock);
            if (!SignedIn(request, response)) {
                return;
            }
            StoredMod* mod = OwnMod(request.matches[1], response);
            if (!mod) {
                return;
            }
            // All checks come before the first change, so a refused request leaves the mod as it
            // was.
            if (!IsUpload(request) || !request.has_file("releaseNote") ||
                (request.method == "PUT" && !request.has_file("changeMessage"))) {
                response.status = 400;
                return;
            }
            TakeUpload(*mod, request);
            ++mod->Revision;
            mod->ReleaseNotes.push_back(request.get_file_value("releaseNote").content);
            response.set_content(mod->Owned().Text(), "application/json");
        };
        Server.Post(R"(/api/modifications/([^/]+)/revisions)", revise);
        Server.Put(R"(/api/modifications/([^/]+)/revisions)", revise);
        // Publishing again and hiding only move the mod between the store and the player's own list.
        const auto setStatus = [this](std::string status) {
            // The inner handler copies the status, because it runs long after setStatus has
            // returned and its parameter is gone.
            return [this, status](const httplib::Request& request, httplib::Response& response) {
                if (Intercept(request, response)) {
                    return;
                }
                const std::lock_guard lock(Lock);
                if (!SignedIn(request, response)) {
                    return;
                }
                // When the mod is not found, OwnMod has already set 404. Otherwise the untouched
                // response goes out as a success with no body.
                if (StoredMod* mod = OwnMod(request.matches[1], response)) {
                    mod->Status = status;
                }
            };
        };
        Server.Post(R"(/api/modifications/([^/]+)/publish)", setStatus("PUBLISHED"));
        // Deleting only hides: the mod keeps its revisions and its place in Mods, and the publish
        // route can bring it back.
        Server.Delete(R"(/api/modifications/([^/]+))", setStatus("HIDDEN"));
    }

    /// Records the request, and plays a queued failure. True when the failure has answered.
    bool Intercept(const httplib::Request& request, httplib::Response& response) {
        std::optional<StandInFailure> failure;
        {
            // This scope ends before any failure is played, so a delayed or held request does not
            // block the others.
            const std::lock_guard lock(Lock);
            // The target is cut at the question mark: /api/modifications?page=2 gives the path
            // /api/modifications and the query page=2. Without a question mark the whole target is
            // the path.
            const std::string path = request.target.substr(0, request.target.find('?'));
            const std::size_t query = request.target.find('?');
            StandInRequest received{.Method = request.method,
                                    .Path = path,
                                    .Query = query == std::string::npos ? "" : request.target.substr(query + 1),
                                    .HasBearer = request.has_header("authorization"),
                                    .Bearer = BearerOf(request)};
            // Keeps the names of the parts but not their contents; a part with a file name is also
            // noted as name=filename.
            for (const auto& [name, part] : request.files) {
                received.Fields.push_back(name);
                if (!part.filename.empty()) {
                    received.FileNames.push_back(name + "=" + part.filename);
                }
            }
            for (const auto& [name, value] : FormOf(request)) {
                received.Fields.push_back(name);
            }
            // Recorded before the failure is played, so a request that is made to fail is in the
            // list too.
            Received.push_back(std::move(received));
            failure = TakeFailure(path);
        }
        if (failure == StandInFailure::Hold) {
            std::unique_lock lock(Lock);
            // The wait gives up the lock while it sleeps, so ReleaseHeld can get in. A count needs
            // no resetting, as a flag would: answers held at 0 all go when it becomes 1, and one
            // held afterwards begins at 1 and waits for the next release. The handler then answers
            // as usual.
            const int heldAt = Releases;
            HeldReleased.wait(lock, [this, heldAt] { return Releases != heldAt || Stopping; });
            return false;
        }
        return failure && Fail(*failure, response);
    }

    // The library uses the first registered pattern that matches, so order matters. The detail
    // route matches anything after /api/modifications/ and has to come last among the GET routes
    // there; earlier, it would take mine, dashboard or an install address for a mod id.
    void Route() {
        RouteAccount();
        RoutePublishing();
        Server.Get("/api/modifications", [this](const httplib::Request& request, httplib::Response& response) {
            if (Intercept(request, response)) {
                return;
            }
            // Pages count from 0. Text that is not a number also reads as 0.
            const int page = request.has_param("page") ? std::atoi(request.get_param_value("page").c_str()) : 0;
            const std::lock_guard lock(Lock);
            std::vector<const StoredMod*> published;
            for (const StoredMod& mod : Mods) {
                if (mod.Status == "PUBLISHED") {
                    published.push_back(&mod);
                }
            }
            Json::Array content;
            // With 25 published mods, page 2 runs from 20 to 24 and page 3 is empty. The test for
            // i >= 0 makes a negative page empty too, as page -1 would begin at -10.
            for (int i = page * PageSize; i >= 0 && i < static_cast<int>(published.size()) && i < (page + 1) * PageSize;
                 ++i) {
                content.push_back(published[i]->Short());
            }
            // Rounds up: 20 mods make 2 pages, 21 make 3, and none make 0.
            const int pages = static_cast<int>((published.size() + PageSize - 1) / PageSize);
            const Json answer = Json::Object{{"content", std::move(content)}, {"number", page}, {"totalPages", pages}};
            response.set_content(answer.Text(), "application/json");
        });
        Server.Get("/api/modifications/dashboard",
                   [this](const httplib::Request& request, httplib::Response& response) {
                       if (Intercept(request, response)) {
                           return;
                       }
                       const std::lock_guard lock(Lock);
                       // Takes the first mod whatever its status.
                       const Json answer = Json::Object{{"modOfDay", Mods.empty() ? Json() : Mods.front().Short()}};
                       response.set_content(answer.Text(), "application/json");
                   });
        Server.Get(R"(/api/modifications/(.+)/install)",
                   [this](const httplib::Request& request, httplib::Response& response) {
                       if (Intercept(request, response)) {
                           return;
                       }
                       const std::lock_guard lock(Lock);
                       // Looks among all mods and asks for no token, so a mod that the browse list
                       // leaves out can still be installed by its id. The detail route below does
                       // the same.
                       const StoredMod* mod = Find(request.matches[1]);
                       if (!mod) {
                           response.status = 404;
                           return;
                       }
                       response.set_content(mod->ModText, "application/octet-stream");
                   });
        Server.Get(R"(/api/modifications/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            if (Intercept(request, response)) {
                return;
            }
            const std::lock_guard lock(Lock);
            const StoredMod* mod = Find(request.matches[1]);
            if (!mod) {
                response.status = 404;
                return;
            }
            response.set_content(mod->Full().Text(), "application/json");
        });
        Server.Get(R"(/api/medias/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            if (Intercept(request, response)) {
                return;
            }
            const std::lock_guard lock(Lock);
            // Works out the hash of each mod as it searches, so there is no table to keep in step
            // when a revision changes.
            const auto mod = std::ranges::find(Mods, std::string(request.matches[1]), &StoredMod::ScreenshotHash);
            if (mod == Mods.end()) {
                response.status = 404;
                return;
            }
            response.set_content(mod->Screenshot(), "image/png");
        });
        // Does over HTTP what RaiseRevision does in the process. Like the other /standin routes it
        // leaves no trace in the record and cannot be made to fail.
        Server.Post("/standin/raise", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(Lock);
            StoredMod* mod = Find(request.get_param_value("id"));
            if (!mod) {
                response.status = 404;
                return;
            }
            ++mod->Revision;
            mod->ReleaseNotes.push_back(fmt::format("Revision {}", mod->Revision));
        });
        Server.Post("/standin/fail", [this](const httplib::Request& request, httplib::Response& response) {
            // Hold has no name here, because a held answer is let go by ReleaseHeld, which has no
            // route.
            static const std::map<std::string, StandInFailure, std::less<>> Kinds{
                {"401", StandInFailure::Unauthorized},
                {"500", StandInFailure::ServerError},
                {"cut", StandInFailure::Cut},
                {"delay", StandInFailure::Delay},
                {"malformed", StandInFailure::MalformedJson},
                {"oversized", StandInFailure::Oversized}};
            const auto kind = Kinds.find(request.get_param_value("kind"));
            if (kind == Kinds.end()) {
                response.status = 400;
                return;
            }
            const std::lock_guard lock(Lock);
            // The path must be given without a query, as TakeFailure compares it with the bare
            // path of the request.
            Failures.emplace(request.get_param_value("path"), kind->second);
        });
        Server.Post("/standin/status", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(Lock);
            // Finds any mod, not just uploads, so the packaged ones can be given a status as well.
            StoredMod* mod = Find(request.get_param_value("id"));
            if (!mod) {
                response.status = 404;
                return;
            }
            mod->Status = request.get_param_value("status");
            mod->RejectionReason = request.get_param_value("reason");
        });
        Server.Get("/standin/requests", [this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard lock(Lock);
            Json::Array list;
            for (const StandInRequest& received : Received) {
                Json::Array fields;
                for (const std::string& field : received.Fields) {
                    fields.push_back(field);
                }
                // Tells whether an authorization header was sent but not the token itself, and
                // leaves out the file names. Callers in the process get both from Received.
                list.push_back(Json::Object{{"method", received.Method},
                                            {"path", received.Path},
                                            {"query", received.Query},
                                            {"bearer", received.HasBearer},
                                            {"fields", std::move(fields)}});
            }
            response.set_content(Json(std::move(list)).Text(), "application/json");
        });
    }
};

GameServerStandIn::GameServerStandIn(Options options) : _state(std::make_unique<State>()) {
    // Up to the start of the thread nobody else can reach the state, so no lock is taken. The
    // routes have to be registered before the server listens.
    _state->Settings = options;
    _state->LoadClassics(options.PackagedFolder, options.SampleMods);
    _state->Route();
    // Each answer closes its connection, so that stopping waits for no client that keeps one
    // open.
    _state->Server.set_keep_alive_max_count(1);
    // Both ways of binding end in one result: the port in use, or a value that is not positive.
    // Port 0 in the options means that the system picks one.
    _state->Port = options.Port == 0 ? _state->Server.bind_to_any_port("127.0.0.1")
                                     : (_state->Server.bind_to_port("127.0.0.1", options.Port) ? options.Port : -1);
    // Thrown before the thread exists. The destructor does not run for a constructor that throws,
    // so a running thread would be left with no one to join it.
    if (_state->Port <= 0) {
        throw std::runtime_error("The stand-in of the game server found no port on 127.0.0.1");
    }
    // The thread gets a bare pointer to the state. That holds because the destructor joins the
    // thread before the state is freed.
    _state->Thread = std::thread([state = _state.get()] { state->Server.listen_after_bind(); });
    // Stopping a server that has not begun to listen would leave its thread listening for ever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The steady clock keeps a change of the system time from stretching the wait. After ten
    // seconds the constructor returns even if the server is not running.
    while (!_state->Server.is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

GameServerStandIn::~GameServerStandIn() {
    {
        // The order counts. Setting the flag under the lock means that a handler about to wait
        // cannot miss it. Held answers must be woken before the join, which would otherwise wait
        // for them for ever. An answer on Delay can still hold this up for its two seconds.
        const std::lock_guard lock(_state->Lock);
        _state->Stopping = true;
    }
    _state->HeldReleased.notify_all();
    _state->Server.stop();
    if (_state->Thread.joinable()) {
        _state->Thread.join();
    }
}

std::string GameServerStandIn::Address() const {
    return fmt::format("http://127.0.0.1:{}", _state->Port);
}

void GameServerStandIn::AddMod(const std::string& id, const std::string& title, const std::string& modText) {
    const std::lock_guard lock(_state->Lock);
    // The mod starts as published and is listed at once, after the ones already there. It does not
    // count as the player's own, so the publishing routes answer 404 for it.
    _state->Mods.push_back({.Id = id, .Title = title, .Description = "A mod of the stand-in", .ModText = modText});
}

void GameServerStandIn::RaiseRevision(const std::string& id) {
    const std::lock_guard lock(_state->Lock);
    // An unknown id is passed over in silence.
    if (StoredMod* mod = _state->Find(id)) {
        ++mod->Revision;
        mod->ReleaseNotes.push_back(fmt::format("Revision {}", mod->Revision));
    }
}

// Plays the browser's part in a sign-in: it makes one request and returns the address it is
// redirected to, without going there. The result is empty for an address elsewhere, a failed
// connection or an answer without a redirect. It must not hold the lock, since the handler needs
// it to answer.
std::string GameServerStandIn::Browse(const std::string& address) const {
    const std::string root = Address();
    if (!address.starts_with(root)) {
        return {};
    }
    httplib::Client client("127.0.0.1", _state->Port);
    const httplib::Result result = client.Get(address.substr(root.size()));
    return result ? result->get_header_value("Location") : std::string();
}

std::string GameServerStandIn::BrowseLoopback(const std::string& address) {
    static constexpr std::string_view Root = "http://127.0.0.1:";
    if (!address.starts_with(Root)) {
        return {};
    }
    const std::size_t pathStart = address.find('/', Root.size());
    // Without a slash the length comes out huge, and substr stops at the end of the text, so the
    // rest of the address is taken as the port.
    const std::string port = address.substr(Root.size(), pathStart - Root.size());
    int number = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
    // Parsing stops at the first character that is not a digit, so the check on the end refuses
    // 80a. An empty port or a number too large for an int is reported as an error.
    if (error != std::errc() || end != port.data() + port.size() || number <= 0 || number > 65535) {
        return {};
    }
    httplib::Client client("127.0.0.1", number);
    const httplib::Result result = client.Get(pathStart == std::string::npos ? "/" : address.substr(pathStart));
    return result ? result->get_header_value("Location") : std::string();
}

void GameServerStandIn::SetStatus(const std::string& id, const std::string& status, const std::string& reason) {
    const std::lock_guard lock(_state->Lock);
    if (StoredMod* mod = _state->Find(id)) {
        // Both fields are replaced together, so an old reason does not outlive the status it
        // belonged to.
        mod->Status = status;
        mod->RejectionReason = reason;
    }
}

// Returns a copy made under the lock, or an empty string for an unknown id.
std::string GameServerStandIn::StatusOf(const std::string& id) const {
    const std::lock_guard lock(_state->Lock);
    const StoredMod* mod = _state->Find(id);
    return mod ? mod->Status : "";
}

// Queue it before the request is made. An entry serves one request, so failing two in a row takes
// two calls.
void GameServerStandIn::QueueFailure(const std::string& path, StandInFailure failure) {
    const std::lock_guard lock(_state->Lock);
    _state->Failures.emplace(path, failure);
}

// Lets go all answers that are waiting now. One that begins to wait later needs another call.
void GameServerStandIn::ReleaseHeld() {
    {
        const std::lock_guard lock(_state->Lock);
        ++_state->Releases;
    }
    _state->HeldReleased.notify_all();
}

// Hands out a copy, so the caller can go through it while the server goes on recording.
std::vector<StandInRequest> GameServerStandIn::Received() const {
    const std::lock_guard lock(_state->Lock);
    return _state->Received;
}

}  // namespace plonx
