/*
 * Tests the loader that serves made-up mods from memory in place of the server. Multiply turns the
 * one mod the fixture enters into twenty numbered ones, which the loader then pages, filters by
 * player and writes to disk. A last test covers the device id, which the mocked profile uses as
 * the player's id.
 */
#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "game/online/mods/mocked_bundle_loader.h"
#include "harness/finish.h"

namespace plonx {
namespace {

// Gives the player a known id, so that the mods credited to "me" can be told from the rest.
class FixedProfile final : public IProfileProvider {
public:
    std::string GetPlayerID() override { return "me"; }
};

class MockedBundleLoaderTest : public testing::Test {
protected:
    MockedBundleLoaderTest() {
        MockedModData mod;
        mod.Id = "tower";
        mod.Name = "Tower";
        mod.LoadLink = "tower-file";
        Holder._mockedData.push_back(mod);
        Holder._fileLinks.push_back({.ModID = "tower", .link = "tower-file", .Asset = "{\"$id\":\"1\"}"});
        // Comes last because it makes its copies from the mod and the file link entered above.
        Holder.Multiply(Profile);
    }

    engine::Runtime Runtime;
    FixedProfile Profile;
    MockingModeDataHolder Holder;
    MockedBundleLoader Loader{Holder, Profile};
};

TEST_F(MockedBundleLoaderTest, TheFirstModBecomesTwentyOfEveryStateAndEveryThirdIsThePlayers) {
    ASSERT_EQ(Holder._mockedData.size(), 20u);
    ASSERT_EQ(Holder._fileLinks.size(), 20u);
    EXPECT_EQ(Holder._mockedData[7].Id, "tower7");
    EXPECT_EQ(Holder._fileLinks[7].ModID, "tower7");
    EXPECT_EQ(Holder._mockedData[8].Status, EntityStatus::Moderation);
    EXPECT_EQ(Holder._mockedData[11].Status, EntityStatus::Active);
    // The indexes 2, 5, 8, 11, 14 and 17 belong to the player, hence the six own mods below, with
    // tower5 as the second.
    EXPECT_EQ(Holder._mockedData[5].AuthorId, "me");
    EXPECT_EQ(Holder._mockedData[6].AuthorId, "");

    // Pages count from 0 and hold ten mods, so page 1 starts at tower10 and page 2 is already
    // empty.
    const ModListViewData second = Finish(Runtime, Loader.GetBundleList(1, ""));
    ASSERT_EQ(second.ModData.size(), 10u);
    EXPECT_EQ(second.ModData[0]->Id, "tower10");
    EXPECT_EQ(second.PageCount, 0);
    EXPECT_TRUE(Finish(Runtime, Loader.GetBundleList(2, "")).ModData.empty());

    const ModListViewData own = Finish(Runtime, Loader.GetMyBundleList(0, ""));
    ASSERT_EQ(own.ModData.size(), 6u);
    EXPECT_EQ(own.ModData[1]->Id, "tower5");
    EXPECT_EQ(Finish(Runtime, Loader.GetHighlightedMode(""))->Id, "tower0");
    // Asking about an unknown mod gives an empty record, whereas downloading it throws.
    EXPECT_FALSE(Finish(Runtime, Loader.GetModeData("castle", "")));
}

TEST_F(MockedBundleLoaderTest, ADownloadWritesTheLinkedFileWhereTheModSaysAndAnUnknownOneFails) {
    const ModDataPtr mod = Finish(Runtime, Loader.LoadBundle("tower3", ""));
    // The copies share the name "Tower" and so the folder, and the id in the file name keeps them
    // apart.
    EXPECT_EQ(std::filesystem::path(mod->ArchivePath()), Storage::DataFolder() / "Tower" / "tower3.zip");
    EXPECT_EQ(ReadFile(mod->ArchivePath()), "{\"$id\":\"1\"}");
    EXPECT_THROW(Finish(Runtime, Loader.LoadBundle("castle", "")), std::runtime_error);

    // The mod itself is known here, but its link leads to no file, and that fails the download
    // too.
    Holder._mockedData[4].LoadLink = "missing";
    EXPECT_THROW(Finish(Runtime, Loader.LoadBundle("tower4", "")), std::runtime_error);
}

TEST(DeviceUniqueIdentifier, IsMadeOnceForTheDataFolderAndADamagedOneIsMadeAgain) {
    Runtime runtime;
    const std::string id = Platform::DeviceUniqueIdentifier();
    // A length of 36 with a hyphen at index 8 is the text form of a UUID.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(Platform::DeviceUniqueIdentifier(), id);
    EXPECT_EQ(MockingProfileDataProvider().GetPlayerID(), id);
    // The stored text is checked before use, and one without the form of an id is replaced instead
    // of being handed on.
    WriteFile(Storage::DataFolder() / "device-id", "../../etc/passwd-0000-0000-0000000000");
    const std::string remade = Platform::DeviceUniqueIdentifier();
    EXPECT_NE(remade, id);
    EXPECT_EQ(remade[8], '-');
}

}  // namespace
}  // namespace plonx
