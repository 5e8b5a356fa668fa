#include "game/online/mods/bundle_loader.h"

#include <fmt/format.h>

#include "engine/core/jobs.h"
#include "engine/render/textures/image_codec.h"
#include "engine/storage/file_queue.h"
#include "engine/storage/json.h"
#include "engine/storage/storage.h"
#include "game/online/mods/bundle_parser.h"
#include "game/online/requests/network_consts.h"
#include "game/online/requests/network_utils.h"

namespace plonx {
namespace {

constexpr std::string_view ModExtension = ".mod";

bool IsUnsafeCharacter(unsigned char c) {
    constexpr std::string_view Forbidden = "/\\:*?\"<>|";
    return c < 0x20 || c == 0x7F || Forbidden.find(static_cast<char>(c)) != std::string_view::npos;
}

std::string Trimmed(std::string text) {
    const auto isTrimmed = [](char c) { return c == '.' || c == ' '; };
    while (!text.empty() && isTrimmed(text.front())) {
        text.erase(text.begin());
    }
    while (!text.empty() && isTrimmed(text.back())) {
        text.pop_back();
    }
    return text;
}

std::string Replaced(std::string_view name) {
    std::string safe(name);
    for (char& c : safe) {
        if (IsUnsafeCharacter(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return Trimmed(std::move(safe));
}

}  // namespace

std::string BundleLoader::SafeName(std::string_view name, std::string_view fallback) {
    std::string safe = Replaced(name);
    if (safe.empty() || safe == "." || safe == "..") {
        safe = Replaced(fallback);
    }
    if (safe.empty() || safe == "." || safe == "..") {
        safe = "_";
    }
    return safe;
}

std::filesystem::path BundleLoader::EnsureModFolder(const std::string& name, const std::string& modId) {
    std::filesystem::path folder = engine::Storage::DataFolder() / SafeName(name, modId);
    std::filesystem::create_directories(folder);
    return folder;
}

Task<> BundleLoader::Store(ModDataPtr modData, std::vector<std::uint8_t> bytes) {
    const auto text = std::make_shared<const std::string>(bytes.begin(), bytes.end());
    // A file cut short or garbled on the way is refused here, rather than installed to fail in the library. A file is
    // large enough to be read on another thread.
    co_await RunInBackground(this, [text] { engine::Json::Parse(*text); });
    const std::filesystem::path folder = EnsureModFolder(modData->Name, modData->Id);
    const std::filesystem::path file = folder / (SafeName(modData->Id, "_") + std::string(ModExtension));
    co_await engine::FileQueue::Write(file, *text);
    modData->SetArchivePath(file.string());
}

std::string BundleLoader::ModAddress(std::string_view modId, std::string_view suffix) {
    return NetworkConsts::ServerRoot() + std::string(NetworkConsts::GetModInfo) + NetworkUtils::Segment(modId) +
           std::string(suffix);
}

Task<ModDataPtr> BundleLoader::LoadBundle(std::string modId, std::string token) {
    ModDataPtr modData = co_await GetModeData(modId, token);
    std::vector<std::uint8_t> bytes =
        co_await NetworkUtils::RequestFile(this, ModAddress(modId, NetworkConsts::GetModFile), token);
    co_await Store(modData, std::move(bytes));
    co_return modData;
}

Task<ModListViewData> BundleLoader::GetBundleList(int page, std::string token) {
    const std::string address =
        fmt::format("{}{}?page={}", NetworkConsts::ServerRoot(), NetworkConsts::GetModPageItems, page);
    co_return BundleParser::ParseModList(co_await NetworkUtils::RequestRaw(this, address, token));
}

Task<ModListViewData> BundleLoader::GetMyBundleList(int page, std::string token) {
    const std::string address =
        fmt::format("{}{}?page={}", NetworkConsts::ServerRoot(), NetworkConsts::GetMyModPageItems, page);
    co_return BundleParser::ParseMyModList(co_await NetworkUtils::RequestRaw(this, address, token));
}

Task<ModDataPtr> BundleLoader::GetModeData(std::string modId, std::string token) {
    co_return BundleParser::ParseModData(co_await NetworkUtils::RequestRaw(this, ModAddress(modId), token));
}

Task<SpritePtr> BundleLoader::GetScreenSprite(std::string mediaHash, std::string token) {
    const std::string address =
        NetworkConsts::ServerRoot() + std::string(NetworkConsts::GetPicture) + NetworkUtils::Segment(mediaHash);
    const auto bytes =
        std::make_shared<const std::vector<std::uint8_t>>(co_await NetworkUtils::RequestFile(this, address, token));
    TexturePtr picture = co_await RunInBackground(this, [bytes] { return DecodeImage(*bytes); });
    if (!picture) {
        picture = Texture::Create(ScreenSide, ScreenSide);
    }
    co_return Sprite::FromTexture(std::move(picture));
}

Task<ModDataPtr> BundleLoader::GetHighlightedMode(std::string token) {
    const std::string address = NetworkConsts::ServerRoot() + std::string(NetworkConsts::GetModInfo) +
                                std::string(NetworkConsts::HighlightedModInfo);
    co_return BundleParser::RarseModOfDay(co_await NetworkUtils::RequestRaw(this, address, token));
}

Task<ModDataPtr> BundleLoader::LoadBundleFromCache(ModDataPtr modData) {
    const std::string address = NetworkConsts::PackagedAddress(SafeName(modData->Id, "_") + std::string(ModExtension));
    std::vector<std::uint8_t> bytes = co_await NetworkUtils::RequestFile(this, address, {});
    co_await Store(modData, std::move(bytes));
    co_return modData;
}

}  // namespace plonx
