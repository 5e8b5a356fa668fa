// Feeds damaged mod files and damaged answers of the game server and the chat service to what reads them.
// Usage: plonx-fuzz-mods CORPUS_FOLDER tools/fuzz-mods/seeds [libFuzzer's options]
// Every input goes to every reader: each answer reader, the register of installed mods and the ".mod" reader. A mod
// file that reads is then installed in the data folder and unpacked for the object library, as the game does.

#include <cstdlib>

#include "engine/render/gl/graphics_device.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "game/online/account/authorisation_service.h"
#include "game/online/account/discord_authorization.h"
#include "game/online/mods/bundle_loader.h"
#include "game/online/mods/bundle_manager.h"
#include "game/online/mods/bundle_parser.h"
#include "game/online/mods/mod_file.h"
#include "support/damaged_values.h"
#include "support/game_shortcuts.h"
#include "support/player.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace plonx {
namespace {

Player* player = nullptr;

/// What the game builds to reach its mods, built once.
struct Store {
    BundleLoader Loader;
    DiscordAuthorization Discord;
    AuthorisationService Account{Discord};
};
Store* store = nullptr;

/// Runs one reader. What it is documented to throw for a damaged text is the expected end.
template <class Read>
void Try(Read&& read) {
    try {
        read();
    } catch (const std::exception&) {
    }
}

void ReadAnswers(const std::string& text) {
    Try([&] { BundleParser::ParseModList(text); });
    Try([&] { BundleParser::ParseMyModList(text); });
    Try([&] { BundleParser::ParseModData(text); });
    Try([&] { BundleParser::RarseModOfDay(text); });
    Try([&] {
        // As a sign-in and a refresh take the expiry.
        const auto token = AuthorisationService::ServerToken::FromAnswer(text);
        DateTime(CalendarTime{.Year = 1970}, DateTimeKind::Utc).AddTicks(token.ExpirationTicks());
        DateTime::UtcNow().AddTicks(token.ExpirationTicks());
    });
    Try([&] { AuthorisationService::AuthorizationInfo::FromText(text); });
    Try([&] { AccessTokenResponse::FromAnswer(text); });
    Try([&] { AccessTokenResponse::FromText(text); });
    Try([&] {
        BundleRegister read;
        read.Load(text, true);
    });
}

/// Installs the text as the only mod, and has a fresh manager read the register and unpack it for the library.
void Unpack(const std::string& text) {
    const std::filesystem::path folder = engine::Storage::DataFolder() / "Fuzzed";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "fuzzed.mod";
    engine::WriteFile(file, text);
    auto data = std::make_shared<ModData>();
    data->Id = "fuzzed";
    data->Name = "Fuzzed";
    data->Version = "1";
    data->SetArchivePath(file.string());
    BundleRegister installed;
    installed.AddOrUpdate(BundleRegisterEntry(data));
    engine::WriteFile(engine::Storage::DataFolder() / BundleManager::RegisterFileName, installed.ToText());
    BundleManager manager(store->Loader, store->Account);
    const std::vector<LibraryModData> mods = manager.GetSpawnModData();
    if (mods.size() != 1 || !mods[0].Icon || !mods[0].Save) {
        fmt::print(stderr, "A mod file that reads was not offered to the library\n");
        std::abort();
    }
}

}  // namespace
}  // namespace plonx

using namespace plonx;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetThreshold(LogLevel::Error);
    player = new Player();
    GameShortcuts(*player).FinishStarting();
    // The classic mods are installed already, so that the register holds the fuzzed mod alone.
    engine::Preferences::SetInt(BundleManager::InstalledMODS, 1);
    store = new Store();
    // The graphics driver is loaded before the exit handler is set, so that the driver's own handlers run after the
    // game has closed: closing may still draw an autosave's preview.
    engine::GraphicsDevice::Current();
    std::atexit([] {
        delete store;
        delete player;
    });
    return 0;
}

// Mostly whole values, which get past the parser to what reads them.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return MutateValues(data, size, maxSize, seed, 0.1f, LLVMFuzzerMutate);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LogCapture log;
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReadAnswers(text);
    bool reads = false;
    Try([&] {
        ModFile::FromText(text);
        reads = true;
    });
    if (reads) {
        Unpack(text);
    }
    if (Errors::Count() > 0) {
        for (const LogCapture::Line& line : log.Lines) {
            fmt::print(stderr, "{}\n", line.Text);
        }
        std::abort();
    }
    return 0;
}
