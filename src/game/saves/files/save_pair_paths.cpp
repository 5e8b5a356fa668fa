#include "game/saves/files/save_pair_paths.h"

#include "engine/storage/files.h"
#include "game/saves/files/file_io_util.h"

namespace plonx {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PendingExtension = ".new";

fs::path Pending(fs::path path) {
    return path += PendingExtension;
}

/// For tidying up after a failure, which another one must not hide.
void RemoveIfPossible(const fs::path& path) {
    std::error_code ignored;
    if (FileExists(path)) {
        fs::remove(path, ignored);
    }
}

}  // namespace

SavePairPaths::SavePairPaths(const fs::path& folder, const std::string& name)
    : Meta(FileIoUtil::PathInDirectory(folder, name, MetaExtension)),
      Data(FileIoUtil::PathInDirectory(folder, name, DataExtension)) {}

void SavePairPaths::Create(std::string_view metaText, std::string_view dataText) const {
    if (FileExists(Meta) && FileExists(Data)) {
        throw fs::filesystem_error("A save has this name", Meta, std::make_error_code(std::errc::file_exists));
    }
    // The meta file goes first and comes last, since it is what makes a pair count.
    RemoveFile(Meta);
    try {
        WriteFile(Data, dataText);
        WriteFile(Meta, metaText);
    } catch (...) {
        RemoveIfPossible(Data);
        throw;
    }
}

void SavePairPaths::Replace(std::string_view metaText, std::string_view dataText) const {
    SettleReplacement();
    try {
        WriteFile(Pending(Data), dataText);
        WriteFile(Pending(Meta), metaText);
        RenameFile(Pending(Data), Data);
    } catch (...) {
        RemoveIfPossible(Pending(Meta));
        if (!FileExists(Pending(Meta))) {
            RemoveIfPossible(Pending(Data));
        }
        throw;
    }
    RenameFile(Pending(Meta), Meta);
}

void SavePairPaths::SettleReplacements(const fs::path& folder) {
    for (const fs::path& file : FileIoUtil::GetFilesFromDirectory(folder)) {
        const fs::path half = file.stem();
        const bool isHalf = half.extension() == MetaExtension || half.extension() == DataExtension;
        if (isHalf && file.extension() == PendingExtension) {
            SavePairPaths(folder, half.stem()).SettleReplacement();
        }
    }
}

void SavePairPaths::SettleReplacement() const {
    // A pending meta file on its own says that the data has been replaced already, so it must never outlast a pending
    // data file that is thrown away.
    if (FileExists(Pending(Data))) {
        RemoveFile(Pending(Meta));
        RemoveFile(Pending(Data));
    } else if (FileExists(Pending(Meta))) {
        RenameFile(Pending(Meta), Meta);
    }
}

}  // namespace plonx
