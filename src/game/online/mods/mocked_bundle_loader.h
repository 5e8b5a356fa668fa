#pragma once

#include <string>
#include <vector>

#include "game/online/mods/bundle_loader.h"

namespace plonx {

/// Who the player is, as far as the mod store asks.
class IProfileProvider {
public:
    virtual ~IProfileProvider() = default;

    virtual std::string GetPlayerID() = 0;
};

/// The player is this installation.
class MockingProfileDataProvider final : public IProfileProvider {
public:
    std::string GetPlayerID() override;
};

/// A mod of the stand-in data, whose file lies where its name and id say.
class MockedModData final : public IModData {
public:
    std::string Link;
    std::string Deeplink;

    /// Inside the data folder, the folder of its name, the file of its id with ".zip". Setting it does nothing.
    std::string ArchivePath() const override;
    void SetArchivePath(std::string) override {}
};

/// A mod file of the stand-in data, by the download key that a mod's `LoadLink` names.
struct MockedFileLinkTuple {
    std::string ModID;
    std::string link;
    /// The mod file's bytes.
    std::string Asset;
    SpritePtr ScreenSprite;
};

/// Test data for the mod store without a server: the first authored mod and file link, made into twenty.
class MockingModeDataHolder final {
public:
    static constexpr int TestModes = 20;
    static constexpr int EntityStatusCount = 6;
    static constexpr int AuthorModeDivider = 3;
    static constexpr int AuthorModeType = 2;

    std::vector<MockedModData> _mockedData;
    std::vector<MockedFileLinkTuple> _fileLinks;

    /// Replaces both lists with the twenty copies; every third is the player's own.
    void Multiply(IProfileProvider& profileProvider);
};

/// Answers the mod store from the holder's data at once, as if a server had.
class MockedBundleLoader final : public Object, public IBundleLoader {
public:
    static constexpr int PageElementCount = 10;

    MockedBundleLoader(MockingModeDataHolder& dataHolder, IProfileProvider& profileProvider)
        : _dataHolder(dataHolder), _profileProvider(profileProvider) {}

    Task<ModDataPtr> LoadBundle(std::string modId, std::string token) override;
    Task<ModListViewData> GetBundleList(int page, std::string token) override;
    Task<ModListViewData> GetMyBundleList(int page, std::string token) override;
    Task<ModDataPtr> GetModeData(std::string modId, std::string token) override;
    Task<SpritePtr> GetScreenSprite(std::string mediaHash, std::string token) override;
    Task<ModDataPtr> GetHighlightedMode(std::string token) override;

private:
    const MockedModData* Find(const std::string& modId) const;
    ModListViewData Page(int page, bool ownOnly);
    /// The store takes records: a copy of the mocked mod's fields.
    static ModDataPtr ToRecord(const MockedModData& mod);

    MockingModeDataHolder& _dataHolder;
    IProfileProvider& _profileProvider;
};

}  // namespace plonx
