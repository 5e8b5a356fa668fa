#pragma once

#include <filesystem>
#include <string>

#include "game/common/prelude.h"
#include "game/online/mods/mod_data.h"

namespace plonx {

/// Where the mod store's lists and files come from. Every operation fails at its await as a request does.
class IBundleLoader {
public:
    virtual ~IBundleLoader() = default;

    /// The full record, with `ArchivePath` set to the ".mod" file that was written.
    virtual Task<ModDataPtr> LoadBundle(std::string modId, std::string token) = 0;
    virtual Task<ModListViewData> GetBundleList(int page, std::string token) = 0;
    virtual Task<ModListViewData> GetMyBundleList(int page, std::string token) = 0;
    virtual Task<ModDataPtr> GetModeData(std::string modId, std::string token) = 0;
    /// A picture that cannot be decoded gives a blank one.
    virtual Task<SpritePtr> GetScreenSprite(std::string mediaHash, std::string token) = 0;
    virtual Task<ModDataPtr> GetHighlightedMode(std::string token) = 0;
};

/// The game server's client for mods: lists, records, screenshots, and downloads into the data folder.
class BundleLoader final : public Object, public IBundleLoader {
public:
    /// The size at which a screenshot's picture is made, before it takes the decoded image's own.
    static constexpr int ScreenSide = 512;

    Task<ModDataPtr> LoadBundle(std::string modId, std::string token) override;
    Task<ModListViewData> GetBundleList(int page, std::string token) override;
    Task<ModListViewData> GetMyBundleList(int page, std::string token) override;
    Task<ModDataPtr> GetModeData(std::string modId, std::string token) override;
    Task<SpritePtr> GetScreenSprite(std::string mediaHash, std::string token) override;
    Task<ModDataPtr> GetHighlightedMode(std::string token) override;

    /// Installs a mod that comes with the game, from its file in the packaged folder.
    Task<ModDataPtr> LoadBundleFromCache(ModDataPtr modData);
    /// The mod's folder in the data folder, made if need be.
    static std::filesystem::path EnsureModFolder(const std::string& name, const std::string& modId);
    /// One path component made of any text: separators, characters a file name cannot hold and control characters
    /// become "_", and leading and trailing dots and spaces go. Empty, "." and ".." give the fallback, made safe too.
    static std::string SafeName(std::string_view name, std::string_view fallback);

private:
    /// Writes the file into the mod's folder, unchanged, and sets the record's `ArchivePath`.
    Task<> Store(ModDataPtr modData, std::vector<std::uint8_t> bytes);
    static std::string ModAddress(std::string_view modId, std::string_view suffix = {});
};

}  // namespace plonx
