/*
 * Serves the mod store from lists in memory instead of a server. `Multiply` turns the first
 * authored mod and link into a set of test copies, and the loader answers its queries by searching
 * those lists. Records handed out are fresh copies, so changing one leaves the test data alone.
 * Only `LoadBundle` touches the disk, writing the linked asset to the path where the mod's archive
 * belongs.
 */
#include "game/online/mods/mocked_bundle_loader.h"

#include <stdexcept>

#include "engine/platform/platform.h"
#include "engine/storage/file_queue.h"
#include "engine/storage/storage.h"

namespace plonx {

std::string MockingProfileDataProvider::GetPlayerID() {
    return Platform::DeviceUniqueIdentifier();
}

// Computed from `Name` and `Id` on each call, so changing either one moves the path.
std::string MockedModData::ArchivePath() const {
    const std::string folder = BundleLoader::SafeName(Name, Id);
    return (engine::Storage::DataFolder() / folder / (BundleLoader::SafeName(Id, "_") + ".zip")).string();
}

// Does nothing if either list is empty. It is meant to run once: with an authored id "mod" the
// copies are "mod0" to "mod19", and a second run would start from "mod0" and give "mod00" onwards.
void MockingModeDataHolder::Multiply(IProfileProvider& profileProvider) {
    if (_mockedData.empty() || _fileLinks.empty()) {
        return;
    }
    // Copied by value, because clearing the lists destroys the originals.
    const MockedModData firstMod = _mockedData.front();
    const MockedFileLinkTuple firstLink = _fileLinks.front();
    _mockedData.clear();
    _fileLinks.clear();
    const std::string player = profileProvider.GetPlayerID();
    for (int i = 0; i < TestModes; ++i) {
        MockedModData mod = firstMod;
        mod.Id += std::to_string(i);
        // Cycles through the statuses: copies 0 to 5 get values 0 to 5, and copy 6 starts again at
        // 0.
        mod.Status = static_cast<EntityStatus>(i % EntityStatusCount);
        // True for copies 2, 5, 8, 11, 14 and 17; the others keep the authored `AuthorId`.
        if (i % AuthorModeDivider == AuthorModeType) {
            mod.AuthorId = player;
        }
        MockedFileLinkTuple link = firstLink;
        // Only the mod id changes. The download key stays the same, just as `LoadLink` does in the
        // copied mods, so all copies lead to the same asset.
        link.ModID = mod.Id;
        _mockedData.push_back(std::move(mod));
        _fileLinks.push_back(std::move(link));
    }
}

const MockedModData* MockedBundleLoader::Find(const std::string& modId) const {
    const auto& mods = _dataHolder._mockedData;
    const auto mod = std::ranges::find(mods, modId, &MockedModData::Id);
    return mod == mods.end() ? nullptr : &*mod;
}

ModDataPtr MockedBundleLoader::ToRecord(const MockedModData& mod) {
    auto record = std::make_shared<ModData>();
    // Assigns only the shared base part. The archive path is computed by the mocked type and not
    // stored in that part, so it is set separately.
    static_cast<IModData&>(*record) = mod;
    record->SetArchivePath(mod.ArchivePath());
    return record;
}

ModListViewData MockedBundleLoader::Page(int page, bool ownOnly) {
    std::vector<const MockedModData*> mods;
    const std::string player = ownOnly ? _profileProvider.GetPlayerID() : std::string();
    for (const MockedModData& mod : _dataHolder._mockedData) {
        if (!ownOnly || mod.AuthorId == player) {
            mods.push_back(&mod);
        }
    }
    ModListViewData list;
    // Pages count from 0 after the filter: page 1 covers indexes 10 to 19 of the mods that passed.
    // A negative page or one past the end gives an empty list.
    for (int i = page * PageElementCount;
         i >= 0 && i < static_cast<int>(mods.size()) && i < (page + 1) * PageElementCount; ++i) {
        list.ModData.push_back(ToRecord(*mods[i]));
    }
    return list;
}

Task<ModListViewData> MockedBundleLoader::GetBundleList(int page, std::string) {
    co_return Page(page, false);
}

Task<ModListViewData> MockedBundleLoader::GetMyBundleList(int page, std::string) {
    co_return Page(page, true);
}

Task<ModDataPtr> MockedBundleLoader::GetModeData(std::string modId, std::string) {
    const MockedModData* mod = Find(modId);
    co_return mod ? ToRecord(*mod) : nullptr;
}

Task<SpritePtr> MockedBundleLoader::GetScreenSprite(std::string mediaHash, std::string) {
    const auto& links = _dataHolder._fileLinks;
    const auto link = std::ranges::find(links, mediaHash, &MockedFileLinkTuple::ModID);
    co_return link == links.end() ? nullptr : link->ScreenSprite;
}

Task<ModDataPtr> MockedBundleLoader::GetHighlightedMode(std::string) {
    const auto& mods = _dataHolder._mockedData;
    co_return mods.empty() ? nullptr : ToRecord(mods.front());
}

// Throws for an unknown mod or link where `GetModeData` would give null, so a caller that gets a
// record knows the write was awaited first.
Task<ModDataPtr> MockedBundleLoader::LoadBundle(std::string modId, std::string token) {
    ModDataPtr mod = co_await GetModeData(modId, token);
    if (!mod) {
        throw std::runtime_error("The stand-in data has no such mod");
    }
    const auto& links = _dataHolder._fileLinks;
    const auto link = std::ranges::find(links, mod->LoadLink, &MockedFileLinkTuple::link);
    if (link == links.end()) {
        throw std::runtime_error("The stand-in data has no file for the mod");
    }
    // The folder is prepared before the write, since the archive lies in a folder of the mod's
    // own.
    BundleLoader::EnsureModFolder(mod->Name, mod->Id);
    co_await engine::FileQueue::Write(mod->ArchivePath(), link->Asset);
    co_return mod;
}

}  // namespace plonx
