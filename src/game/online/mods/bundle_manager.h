#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/prelude.h"
#include "game/online/mods/bundle_loader.h"
#include "game/online/mods/mod_data.h"

namespace plonx {

class AuthorisationService;

/// How far a mod is installed, as the store's windows show it.
enum class ModeLoadStatus { Unloaded = 0, Loading = 1, NeedUpdate = 2, Ready = 3 };

/// One installed mod: the version it was installed at, and its full record with the path of its file.
struct BundleRegisterEntry {
    std::string Id;
    std::string Version;
    ModDataPtr ModData;

    BundleRegisterEntry() = default;
    explicit BundleRegisterEntry(ModDataPtr modData);

    void Members(Archive& saved);
};

/// The installed mods in the order they were installed or last updated. Ids match exactly.
class BundleRegister {
public:
    const std::vector<BundleRegisterEntry>& RegisterEntries() const { return _registerEntries; }

    const BundleRegisterEntry* TryGetEntry(std::string_view id) const;
    bool HasEntry(std::string_view id) const { return TryGetEntry(id) != nullptr; }
    /// Drops the first entry of the same id, and appends this one.
    void AddOrUpdate(BundleRegisterEntry entry);
    /// Drops every entry of the id.
    void Remove(std::string_view id);
    /// Adds only an id that is not there yet.
    bool TryAdd(BundleRegisterEntry entry);
    /// Replaces the entries with those of the text whose files exist. Throws `engine::JsonError` for a text that
    /// cannot be read, and keeps the entries it had.
    void Load(std::string_view text, bool keepMissingFiles = false);
    std::string ToText();

    void Members(Archive& saved);

private:
    std::vector<BundleRegisterEntry> _registerEntries;
};

/// The player's installed mods: their register, downloads, removals, the screenshots fetched this run, the mods that
/// come with the game, and the installed mods unpacked for the object library.
class BundleManager final : public Object {
public:
    static constexpr std::string_view RegisterFileName = "Mode Register.json";
    static constexpr std::string_view ClassicRegisterFileName = "Classic Mode Register.json";
    /// Where an unreadable register is put aside.
    static constexpr std::string_view DamagedRegisterSuffix = ".bad";
    /// Set once the mods that come with the game are installed.
    static constexpr std::string_view InstalledMODS = "Has_Classic_Mods";

    /// Loads the register, and starts installing the classic mods unless that was done.
    BundleManager(BundleLoader& loader, AuthorisationService& authorisationService);

    /// Downloads and records the mod. False after any failure, which is logged.
    Task<bool> LoadBundle(std::string modId);
    /// Records the mod, last, and writes the register.
    void AddBundle(const ModDataPtr& modData);
    /// Deletes the mod's file and entry. Nothing for a mod that is not installed.
    void RemoveBundle(std::string_view modId);
    bool HasLoadedMod(std::string_view modId) const { return _register.HasEntry(modId); }
    ModeLoadStatus GetModeStatus(std::string_view modId, std::string_view version) const;
    /// A copy, in register order.
    std::vector<BundleRegisterEntry> GetDownloaded() const { return _register.RegisterEntries(); }
    /// The installed mods that unpack into an icon and a save, in register order.
    std::vector<LibraryModData> GetSpawnModData();
    std::optional<LibraryModData> GetRegisteredModData(std::string_view modId);

    Task<ModDataPtr> GetModeData(std::string modId);
    Task<ModListViewData> GetBundleList(int page);
    Task<ModDataPtr> GetHighlitedBundle();
    /// Fetched once a run for each mod id; none, logged, when it cannot be had.
    Task<SpritePtr> GetBundleScreen(IModDataPtr modData);
    SpritePtr GetIcon(const std::string& modId) const { return _provider.GetIcon(modId); }

    /// Settles when every register write started so far has landed.
    Task<> AwaitWrites();
    /// The classic install, as the start began it: done once it has ended, well or not.
    const Task<>& ClassicInstall() const { return _classicInstall; }

private:
    /// What an installed file held when it was last unpacked, so that a library rebuild reads each mod once.
    struct Unpacked {
        std::uintmax_t Size = 0;
        std::filesystem::file_time_type ModifiedAt;
        std::optional<LibraryModData> Data;
    };

    static std::filesystem::path RegisterPath();
    void LoadRegister();
    Task<> InstallClassicMods();
    void WriteRegister();
    /// Lands after every write started before it; false, logged, if the file could not be written.
    Task<bool> Write(std::string text);
    LibraryModData Unpack(const BundleRegisterEntry& entry);
    /// The account's game-server token, as it is at the call.
    std::string CurrentToken() const;

    BundleRegister _register;
    SpriteProvider _provider;
    BundleLoader& _loader;
    AuthorisationService& _authorisationService;
    std::map<std::string, Unpacked, std::less<>> _unpacked;
    Task<bool> _lastWrite;
    Task<> _classicInstall;
};

}  // namespace plonx
