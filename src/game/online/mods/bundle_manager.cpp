/*
 * Keeps the register of installed mods in memory, mirrors it to a JSON file in the data folder,
 * and unpacks the installed archives for the object library. Construction reads the register and
 * then, if the preference key is absent, starts the classic install in the background. Adding or
 * removing a mod changes `_register` first and then queues a write of its whole text. Server
 * requests go through `_loader` with a token read at the moment of the call. Unpacked archives and
 * screenshots are cached in memory, the former by path and the latter by mod id.
 */
#include "game/online/mods/bundle_manager.h"

#include <system_error>

#include "engine/storage/file_queue.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "engine/storage/record_json.h"
#include "engine/storage/storage.h"
#include "game/online/account/authorisation_service.h"
#include "game/online/mods/mod_file.h"
#include "game/online/requests/network_consts.h"
#include "game/online/requests/network_utils.h"

namespace plonx {
namespace {

// An entry without a record counts as having no archive, and callers rely on this check before
// they use `ModData`.
bool ArchiveExists(const BundleRegisterEntry& entry) {
    return entry.ModData && engine::FileExists(entry.ModData->ArchivePath());
}

}  // namespace

// Needs a non-null record. Members are initialised in the order the struct declares them, so `Id`
// and `Version` are copied before the pointer is moved away; declaring `ModData` first would break
// this.
BundleRegisterEntry::BundleRegisterEntry(ModDataPtr modData)
    : Id(modData->Id), Version(modData->Version), ModData(std::move(modData)) {}

void BundleRegisterEntry::Members(Archive& saved) {
    saved("Id", Id);
    saved("Version", Version);
    saved("ModData", ModData);
}

// The pointer leads into the vector, so adding, removing or loading entries can leave it dangling.
const BundleRegisterEntry* BundleRegister::TryGetEntry(std::string_view id) const {
    const auto entry = std::ranges::find(_registerEntries, id, &BundleRegisterEntry::Id);
    return entry == _registerEntries.end() ? nullptr : &*entry;
}

// An update also changes the order: updating A in A, B, C leaves B, C, A.
void BundleRegister::AddOrUpdate(BundleRegisterEntry entry) {
    const auto old = std::ranges::find(_registerEntries, entry.Id, &BundleRegisterEntry::Id);
    if (old != _registerEntries.end()) {
        _registerEntries.erase(old);
    }
    _registerEntries.push_back(std::move(entry));
}

// `id` must not view the `Id` of a stored entry, since entries are moved over one another while
// the comparison still goes on.
void BundleRegister::Remove(std::string_view id) {
    std::erase_if(_registerEntries, [id](const BundleRegisterEntry& entry) { return entry.Id == id; });
}

bool BundleRegister::TryAdd(BundleRegisterEntry entry) {
    if (HasEntry(entry.Id)) {
        return false;
    }
    _registerEntries.push_back(std::move(entry));
    return true;
}

void BundleRegister::Load(std::string_view text, bool keepMissingFiles) {
    // The text is read into a separate register and moved in at the end, so an exception on the
    // way leaves the present entries untouched.
    BundleRegister read = engine::FromJson<BundleRegister>(text, engine::PlainJson);
    // Entries without a record go even when missing files are kept, so later code finds a record
    // in each loaded entry.
    std::erase_if(read._registerEntries, [](const BundleRegisterEntry& entry) { return !entry.ModData; });
    if (!keepMissingFiles) {
        std::erase_if(read._registerEntries, [](const BundleRegisterEntry& entry) { return !ArchiveExists(entry); });
    }
    _registerEntries = std::move(read._registerEntries);
}

std::string BundleRegister::ToText() {
    return engine::ToJson(*this, engine::PlainJson);
}

void BundleRegister::Members(Archive& saved) {
    saved("_registerEntries", _registerEntries);
}

BundleManager::BundleManager(BundleLoader& loader, AuthorisationService& authorisationService)
    : _loader(loader), _authorisationService(authorisationService) {
    // The register has to be read before the classic install starts, because `Load` replaces the
    // entries while the install adds to them.
    LoadRegister();
    if (!engine::Preferences::HasKey(InstalledMODS)) {
        _classicInstall = InstallClassicMods();
    }
}

std::filesystem::path BundleManager::RegisterPath() {
    return engine::Storage::DataFolder() / RegisterFileName;
}

// If there is no text to read, the register stays empty. An unreadable file is renamed to "Mode
// Register.json.bad", so the next write does not overwrite it; a failed rename is ignored so that
// construction can go on.
void BundleManager::LoadRegister() {
    const std::filesystem::path path = RegisterPath();
    try {
        const std::optional<std::string> text = engine::ReadFile(path);
        if (text) {
            _register.Load(*text);
        }
    } catch (const std::exception& error) {
        Log::Error("The register of installed mods cannot be read, and is kept as \"{}{}\"", RegisterFileName,
                   DamagedRegisterSuffix);
        Log::Exception(error);
        std::error_code ignored;
        std::filesystem::rename(path, path.string() + std::string(DamagedRegisterSuffix), ignored);
    }
}

// Ends normally even on failure. If the list or one of its mods fails, neither the write nor the
// preference key is reached, so the next start tries again; `AddOrUpdate` keeps such a repeat from
// doubling entries.
Task<> BundleManager::InstallClassicMods() {
    try {
        const std::string text =
            co_await NetworkUtils::RequestRaw(this, NetworkConsts::PackagedAddress(ClassicRegisterFileName), {});
        BundleRegister classics;
        // Missing files are kept here, because the list is read before its mods are loaded in the
        // loop below.
        classics.Load(text, true);
        for (const BundleRegisterEntry& entry : classics.RegisterEntries()) {
            co_await _loader.LoadBundleFromCache(entry.ModData);
            _register.AddOrUpdate(entry);
        }
    } catch (const std::exception& error) {
        Log::Error("The mods that come with the game could not be installed");
        Log::Exception(error);
        co_return;
    }
    const Task<bool> write = Write(_register.ToText());
    // Stored before it is awaited, so that `AwaitWrites` covers this write too.
    _lastWrite = write;
    // The key is set only once the register is on disk. Set earlier, a failed write would leave
    // the classic mods unrecorded and stop later starts from installing them.
    if (co_await write) {
        engine::Preferences::SetInt(InstalledMODS, 1);
    }
}

// The text is taken at the call, so a change made afterwards needs a write of its own.
void BundleManager::WriteRegister() {
    _lastWrite = Write(_register.ToText());
}

// Failure becomes a result instead of an exception, since `WriteRegister` starts the task without
// waiting for its outcome.
Task<bool> BundleManager::Write(std::string text) {
    try {
        co_await engine::FileQueue::Write(RegisterPath(), std::move(text));
        co_return true;
    } catch (const std::exception& error) {
        Log::Error("The register of installed mods could not be written");
        Log::Exception(error);
        co_return false;
    }
}

// Waiting for the newest write is enough, because writes land in the order they were started.
Task<> BundleManager::AwaitWrites() {
    if (_lastWrite.IsRunning()) {
        co_await _lastWrite;
    }
}

Task<bool> BundleManager::LoadBundle(std::string modId) {
    try {
        const ModDataPtr modData = co_await _loader.LoadBundle(modId, CurrentToken());
        // Reached only when the download has succeeded, so a failed update leaves the earlier
        // entry in place.
        AddBundle(modData);
        co_return true;
    } catch (const std::exception& error) {
        Log::Error("bundle load failed {}", modId);
        Log::Exception(error);
        co_return false;
    }
}

void BundleManager::AddBundle(const ModDataPtr& modData) {
    _register.AddOrUpdate(BundleRegisterEntry(modData));
    WriteRegister();
}

// The file goes first, while the entry can still give its path. If deleting fails, the error is
// logged and the entry is dropped all the same.
void BundleManager::RemoveBundle(std::string_view modId) {
    const BundleRegisterEntry* entry = _register.TryGetEntry(modId);
    if (!entry) {
        return;
    }
    if (entry->ModData) {
        try {
            engine::RemoveFile(entry->ModData->ArchivePath());
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    _register.Remove(modId);
    WriteRegister();
}

ModeLoadStatus BundleManager::GetModeStatus(std::string_view modId, std::string_view version) const {
    const BundleRegisterEntry* entry = _register.TryGetEntry(modId);
    if (!entry) {
        return ModeLoadStatus::Unloaded;
    }
    // Versions are compared as text for equality, not by order: with "8" installed, both "7" and
    // "9" give `NeedUpdate`. An entry without a record gives it too.
    return entry->ModData && entry->ModData->Version == version ? ModeLoadStatus::Ready : ModeLoadStatus::NeedUpdate;
}

// Needs an entry with a record, which both callers ensure through `ArchiveExists`. On failure the
// result carries the title alone, with neither icon nor save.
LibraryModData BundleManager::Unpack(const BundleRegisterEntry& entry) {
    LibraryModData data{.Title = entry.ModData->Name};
    const std::string path = entry.ModData->ArchivePath();
    std::error_code sizeError;
    std::error_code timeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    const std::filesystem::file_time_type modifiedAt = std::filesystem::last_write_time(path, timeError);
    if (sizeError || timeError) {
        return data;
    }
    Unpacked& cached = _unpacked[path];
    // The cached content holds while both size and modification time match, so an archive replaced
    // under the same path is read again once either differs.
    if (cached.Data && cached.Size == size && cached.ModifiedAt == modifiedAt) {
        if (!cached.Data->Save) {
            Log::Error("error while trying to unpack {} mod", entry.Id);
        }
        // The title comes from the entry and not from the cache, so a renamed record shows its
        // present name.
        return LibraryModData{.Title = data.Title, .Icon = cached.Data->Icon, .Save = cached.Data->Save};
    }
    try {
        const std::optional<std::string> text = engine::ReadFile(path);
        if (!text) {
            // Nothing is cached here, so the next call tries to read the file again.
            return data;
        }
        const std::shared_ptr<ModFile> file = ModFile::FromText(*text);
        data.Icon = Sprite::FromTexture(file->Texture2D);
        data.Save = file->SaveData;
    } catch (const std::exception& failure) {
        Log::Error("error while trying to unpack {} mod", entry.Id);
        Log::Exception(failure);
        // The icon may already be set when the save fails, so both are cleared and no
        // half-unpacked mod gets out.
        data.Icon = nullptr;
        data.Save = nullptr;
    }
    // Failures are cached as well: a broken archive is not parsed again until its size or time
    // changes.
    cached = {.Size = size, .ModifiedAt = modifiedAt, .Data = data};
    return data;
}

std::vector<LibraryModData> BundleManager::GetSpawnModData() {
    std::vector<LibraryModData> mods;
    for (const BundleRegisterEntry& entry : _register.RegisterEntries()) {
        if (!ArchiveExists(entry)) {
            continue;
        }
        LibraryModData data = Unpack(entry);
        if (data.Icon && data.Save) {
            mods.push_back(std::move(data));
        }
    }
    return mods;
}

// A mod whose archive exists but does not unpack still gives a value, holding only its title;
// callers have to check the icon and save.
std::optional<LibraryModData> BundleManager::GetRegisteredModData(std::string_view modId) {
    for (const BundleRegisterEntry& entry : _register.RegisterEntries()) {
        if (entry.Id == modId && ArchiveExists(entry)) {
            return Unpack(entry);
        }
    }
    return std::nullopt;
}

std::string BundleManager::CurrentToken() const {
    return _authorisationService.TokenInternal();
}

Task<ModDataPtr> BundleManager::GetModeData(std::string modId) {
    co_return co_await _loader.GetModeData(std::move(modId), CurrentToken());
}

Task<ModListViewData> BundleManager::GetBundleList(int page) {
    co_return co_await _loader.GetBundleList(page, CurrentToken());
}

Task<ModDataPtr> BundleManager::GetHighlitedBundle() {
    co_return co_await _loader.GetHighlightedMode(CurrentToken());
}

// Takes the record by value, which keeps it alive across the download. A cached picture is also
// set on the given record, since several records may share one id.
Task<SpritePtr> BundleManager::GetBundleScreen(IModDataPtr modData) {
    if (SpritePtr cached = _provider.GetScreen(modData->Id)) {
        modData->Screen = cached;
        co_return cached;
    }
    SpritePtr screen;
    try {
        screen = co_await _loader.GetScreenSprite(modData->ScreenPath, CurrentToken());
    } catch (const std::exception& error) {
        // The tile that asked may have gone, or asked again, by the time the answer comes: a screenshot that cannot
        // be had is only missing, so its failure must not wait for a reader that no longer exists.
        Log::Error("The screenshot of the mod {} cannot be had", modData->Id);
        Log::Exception(error);
        co_return nullptr;
    }
    modData->Screen = screen;
    // Checked after the download, because another request for the same id may have added its entry
    // meanwhile, and `Add` throws for an id it already holds.
    if (_provider.HasEntry(modData->Id)) {
        _provider.UpdateScreen(modData->Id, screen);
    } else {
        _provider.Add({.ID = modData->Id, .ScreenSprite = screen, .Version = modData->Version});
    }
    co_return _provider.GetScreen(modData->Id);
}

}  // namespace plonx
