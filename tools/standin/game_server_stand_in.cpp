#include "game_server_stand_in.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/storage/base64.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace plonx {
namespace {

using engine::Json;

constexpr int PageSize = 10;
constexpr std::size_t OversizedBody = std::size_t{17} * 1024 * 1024;
constexpr const char* Created = "2026-11-02T09:30:00Z";

struct StoredMod {
    std::string Id;
    std::string Title;
    std::string Description;
    std::string ModText;
    int Revision = 1;
    std::vector<std::string> ReleaseNotes;
    std::string ReleaseDate = Created;

    std::string ScreenshotHash() const { return fmt::format("shot-{}-{}", Id, Revision); }

    Json Short() const {
        return Json::Object{
            {"id", Id}, {"title", Title}, {"description", Description}, {"screenshot", ScreenshotHash()}};
    }

    Json Full() const {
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

    /// The icon inside the mod file, or nothing.
    std::string Screenshot() const {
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

struct GameServerStandIn::State {
    httplib::Server Server;
    std::thread Thread;
    int Port = 0;

    mutable std::mutex Lock;
    std::vector<StoredMod> Mods;
    std::multimap<std::string, StandInFailure> Failures;
    std::vector<StandInRequest> Received;

    StoredMod* Find(const std::string& id) {
        const auto mod = std::ranges::find(Mods, id, &StoredMod::Id);
        return mod == Mods.end() ? nullptr : &*mod;
    }

    std::optional<StandInFailure> TakeFailure(const std::string& path) {
        const auto failure = Failures.find(path);
        if (failure == Failures.end()) {
            return std::nullopt;
        }
        const StandInFailure kind = failure->second;
        Failures.erase(failure);
        return kind;
    }

    void LoadClassics(const std::filesystem::path& folder, int samples) {
        const std::optional<std::string> registerText = engine::ReadFile(folder / "Classic Mode Register.json");
        if (!registerText) {
            return;
        }
        std::vector<StoredMod> classics;
        for (const Json& entry : Json::Parse(*registerText).Find("_registerEntries")->AsArray()) {
            const Json* data = entry.Find("ModData");
            StoredMod mod{.Id = data->Find("Id")->AsString(), .Title = data->Find("Name")->AsString()};
            if (const Json* description = data->Find("Description"); description && description->IsString()) {
                mod.Description = description->AsString();
            }
            mod.ModText = engine::ReadFile(folder / (mod.Id + ".mod")).value_or("");
            classics.push_back(std::move(mod));
        }
        Mods = classics;
        for (int i = 1; i <= samples && !classics.empty(); ++i) {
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
                std::this_thread::sleep_for(std::chrono::seconds(2));
                return false;
            case StandInFailure::MalformedJson:
                response.set_content("{\"content\": [", "application/json");
                return true;
            case StandInFailure::Oversized:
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

    /// Records the request, and plays a queued failure. True when the failure has answered.
    bool Intercept(const httplib::Request& request, httplib::Response& response) {
        std::optional<StandInFailure> failure;
        {
            const std::lock_guard lock(Lock);
            const std::string path = request.target.substr(0, request.target.find('?'));
            const std::size_t query = request.target.find('?');
            Received.push_back({.Method = request.method,
                                .Path = path,
                                .Query = query == std::string::npos ? "" : request.target.substr(query + 1),
                                .HasBearer = request.has_header("authorization")});
            failure = TakeFailure(path);
        }
        return failure && Fail(*failure, response);
    }

    void Route() {
        Server.Get("/api/modifications", [this](const httplib::Request& request, httplib::Response& response) {
            if (Intercept(request, response)) {
                return;
            }
            const int page = request.has_param("page") ? std::atoi(request.get_param_value("page").c_str()) : 0;
            const std::lock_guard lock(Lock);
            Json::Array content;
            for (int i = page * PageSize; i >= 0 && i < static_cast<int>(Mods.size()) && i < (page + 1) * PageSize;
                 ++i) {
                content.push_back(Mods[i].Short());
            }
            const int pages = static_cast<int>((Mods.size() + PageSize - 1) / PageSize);
            const Json answer = Json::Object{{"content", std::move(content)}, {"number", page}, {"totalPages", pages}};
            response.set_content(answer.Text(), "application/json");
        });
        Server.Get("/api/modifications/dashboard",
                   [this](const httplib::Request& request, httplib::Response& response) {
                       if (Intercept(request, response)) {
                           return;
                       }
                       const std::lock_guard lock(Lock);
                       const Json answer = Json::Object{{"modOfDay", Mods.empty() ? Json() : Mods.front().Short()}};
                       response.set_content(answer.Text(), "application/json");
                   });
        Server.Get(R"(/api/modifications/(.+)/install)",
                   [this](const httplib::Request& request, httplib::Response& response) {
                       if (Intercept(request, response)) {
                           return;
                       }
                       const std::lock_guard lock(Lock);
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
            const auto mod = std::ranges::find(Mods, std::string(request.matches[1]), &StoredMod::ScreenshotHash);
            if (mod == Mods.end()) {
                response.status = 404;
                return;
            }
            response.set_content(mod->Screenshot(), "image/png");
        });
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
            Failures.emplace(request.get_param_value("path"), kind->second);
        });
        Server.Get("/standin/requests", [this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard lock(Lock);
            Json::Array list;
            for (const StandInRequest& received : Received) {
                list.push_back(Json::Object{{"method", received.Method},
                                            {"path", received.Path},
                                            {"query", received.Query},
                                            {"bearer", received.HasBearer}});
            }
            response.set_content(Json(std::move(list)).Text(), "application/json");
        });
    }
};

GameServerStandIn::GameServerStandIn(Options options) : _state(std::make_unique<State>()) {
    _state->LoadClassics(options.PackagedFolder, options.SampleMods);
    _state->Route();
    // Each answer closes its connection, so that stopping waits for no client that keeps one open.
    _state->Server.set_keep_alive_max_count(1);
    _state->Port = options.Port == 0 ? _state->Server.bind_to_any_port("127.0.0.1")
                                     : (_state->Server.bind_to_port("127.0.0.1", options.Port) ? options.Port : -1);
    if (_state->Port <= 0) {
        throw std::runtime_error("The stand-in of the game server found no port on 127.0.0.1");
    }
    _state->Thread = std::thread([state = _state.get()] { state->Server.listen_after_bind(); });
    // Stopping a server that has not begun to listen would leave its thread listening for ever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!_state->Server.is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

GameServerStandIn::~GameServerStandIn() {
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
    _state->Mods.push_back({.Id = id, .Title = title, .Description = "A mod of the stand-in", .ModText = modText});
}

void GameServerStandIn::RaiseRevision(const std::string& id) {
    const std::lock_guard lock(_state->Lock);
    if (StoredMod* mod = _state->Find(id)) {
        ++mod->Revision;
        mod->ReleaseNotes.push_back(fmt::format("Revision {}", mod->Revision));
    }
}

void GameServerStandIn::QueueFailure(const std::string& path, StandInFailure failure) {
    const std::lock_guard lock(_state->Lock);
    _state->Failures.emplace(path, failure);
}

std::vector<StandInRequest> GameServerStandIn::Received() const {
    const std::lock_guard lock(_state->Lock);
    return _state->Received;
}

}  // namespace plonx
