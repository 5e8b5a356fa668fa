/*
 * Decides which folders a run uses and holds them in one per-run Folders. An opened data folder
 * takes precedence; until there is one, DataFolder falls back to a temporary folder.
 */
#include "engine/storage/storage.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/storage/temporary_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Folders {
    std::optional<fs::path> Data;
    std::optional<fs::path> Packaged;
    std::optional<TemporaryFolder> Temporary;
};

/// The XDG rules say to ignore a relative path.
std::optional<fs::path> AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    // Unset, empty and relative values all give nothing, so the caller goes on to its next choice.
    return value != nullptr && value[0] == '/' ? std::optional<fs::path>(value) : std::nullopt;
}

}  // namespace

fs::path Storage::UserDataFolder(std::string_view applicationName) {
    // With XDG_DATA_HOME=/data, the application "game" gets /data/game. With only HOME=/home/me,
    // it gets /home/me/.local/share/game.
    if (const auto dataHome = AbsolutePathIn("XDG_DATA_HOME")) {
        return *dataHome / applicationName;
    }
    if (const auto home = AbsolutePathIn("HOME")) {
        return *home / ".local" / "share" / applicationName;
    }
    throw std::runtime_error("There is nowhere to keep saves: set HOME or XDG_DATA_HOME.");
}

void Storage::Open(const fs::path& dataFolder) {
    // Made absolute so that a later change of the working directory does not move it.
    PerRun<Folders>().Data = fs::absolute(dataFolder);
    std::error_code error;
    // A failure is logged and not thrown, and the storage still counts as open.
    fs::create_directories(dataFolder, error);
    if (error) {
        Log::Error("Cannot make the data folder {}: {}", dataFolder.native(), error.message());
    }
}

bool Storage::IsOpen() {
    return PerRun<Folders>().Data.has_value();
}

const fs::path& Storage::DataFolder() {
    auto& folders = PerRun<Folders>();
    if (folders.Data) {
        return *folders.Data;
    }
    // The first call makes the folder and later ones return the same, so files written earlier in
    // the run are found again.
    return (folders.Temporary ? *folders.Temporary : folders.Temporary.emplace()).Path();
}

fs::path Storage::PackagedFolder() {
    return PerRun<Folders>().Packaged.value_or(AssetPath("packaged"));
}

void Storage::SetPackagedFolder(fs::path folder) {
    PerRun<Folders>().Packaged = std::move(folder);
}

}  // namespace engine
