/*
 * Checks the registers that list, create, replace and delete saves, each of them a pair of files:
 * a ".sm" record and a ".sd" with the objects. A test puts files into the folder by hand and then
 * constructs a register, which reads the folder at once, so the order of these two steps matters.
 * Results are compared both with the register's list and with the files on disk, because a failed
 * or interrupted write has to leave both in order.
 */
#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "game/saves/registers/mod_save_register.h"
#include "game/saves/registers/preset_save_file_register.h"
#include "game/saves/registers/save_register.h"
#include "harness/finish.h"

namespace plonx {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class SaveRegisterTest : public testing::Test {
protected:
    static std::shared_ptr<SaveMeta> Meta(std::string name, std::string locationId = "meadow") {
        return std::make_shared<SaveMeta>(std::move(name), nullptr, std::move(locationId), CameraData(),
                                          LocationParamsData());
    }

    // The objects are empty, and their number alone tells one save from another.
    static std::shared_ptr<SaveData> Objects(int count) {
        auto data = std::make_shared<SaveData>();
        for (int i = 0; i < count; ++i) {
            data->ObjectModels.push_back(std::make_shared<ObjectModel>());
        }
        return data;
    }

    static Names Listed(const BaseSaveFileRegister<SaveMeta>& saves) {
        Names names;
        for (const auto& meta : saves.MetaDataList()) {
            names.push_back(meta->Name);
        }
        return names;
    }

    void Put(const std::string& fileName, std::string_view text = "{}") const { WriteFile(Folder / fileName, text); }

    // Doubled braces are literal ones to fmt, so "A1" gives {"Name":"A1","IsAutoSave":false}. The
    // data half is an empty object, which is enough to make the pair whole.
    void PutPair(const std::string& name, bool isAutoSave = false) const {
        Put(name + ".sm", fmt::format(R"({{"Name":"{}","IsAutoSave":{}}})", name, isAutoSave));
        Put(name + ".sd");
    }

    Names OnDisk() const {
        Names names;
        for (const fs::path& file : ListFiles(Folder)) {
            names.push_back(file.filename());
        }
        return names;
    }

    // Members are built in the order of their declaration, so the runtime is there before Folder
    // asks the storage for its path.
    Runtime Run;
    LogCapture Logged;
    fs::path Folder = Storage::DataFolder() / "SaveData";
};

TEST_F(SaveRegisterTest, ListsWholeReadablePairsAtOnceWithAutosavesFirst) {
    PutPair("A1");
    PutPair("AutoSave_0", true);
    PutPair("AutoSave_1", true);
    PutPair("Scene");
    // None of these makes a pair: "b" and "c" are lone halves, and "d.SM" does not count as a
    // record because of its capitals. "Broken" has both halves, but its record cannot be read.
    for (const char* stray : {"b.sm", "c.sd", "d.SM", "d.sd", "notes.txt", "Broken.sd"}) {
        Put(stray);
    }
    Put("Broken.sm", "{");

    const SaveRegister saves;

    // By name alone "A1" would come before "AutoSave_0", so this order shows that autosaves are
    // put first.
    EXPECT_EQ(Listed(saves), (Names{"AutoSave_0", "AutoSave_1", "A1", "Scene"}));
    EXPECT_EQ(saves.CheckIsFileNameFree("Scene"), ValidationErrorType::WrongName);
    // An unreadable save is not listed, yet its name stays taken, or a new save could be written
    // over its files. Names that differ only in case count as different.
    EXPECT_EQ(saves.CheckIsFileNameFree("Broken"), ValidationErrorType::WrongName);
    EXPECT_EQ(saves.CheckIsFileNameFree("scene"), ValidationErrorType::ValidationCorrect);
    EXPECT_EQ(saves.CheckIsFileNameFree("AutoSave_0"), ValidationErrorType::ProhibitedCharacter);
    EXPECT_EQ(saves.TryToGetSaveDataFileFromMeta(*Meta("Scene"))->FilePath(), Folder / "Scene.sd");
    EXPECT_EQ(saves.TryToGetMetaFileFromMeta(*Meta("Scene"))->FileData(), saves.MetaDataList().back());
    EXPECT_EQ(saves.TryToGetMetaFileFromMeta(*Meta("Broken")), nullptr);
    // The name matches a save, but a record of another type must not find it.
    EXPECT_EQ(saves.TryToGetSaveDataFileFromMeta(ModMeta("Scene", nullptr, nullptr, "id")), nullptr);
}

TEST_F(SaveRegisterTest, CreatesReadsBackAndDeletes) {
    PutPair("Old");
    SaveRegister saves;
    int refreshes = 0;
    saves.OnSaveFilesListUpdated.Subscribe(RunOwner(), [&refreshes] { ++refreshes; });

    const auto given = Meta("Town");
    const auto creating = saves.CreateSaveFile(given, Objects(2));
    // The frames are run one by one, so that the old save is looked up at each step of the
    // creation and not just at its end.
    while (creating.IsRunning()) {
        ASSERT_NE(saves.TryToGetSaveDataFileFromMeta(*Meta("Old")), nullptr) << "Lost during the refresh";
        Run.RunFrame();
    }
    const auto created = creating.Result();
    // The result is another object than the one handed in, yet both lead to the same loaded data.
    EXPECT_NE(created, given);
    EXPECT_EQ(created->LastModificationTime, given->LastModificationTime);
    EXPECT_EQ(saves.GetSaveFromMeta(*created)->ObjectModels.size(), 2U);
    EXPECT_EQ(saves.GetSaveFromMeta(*created), saves.GetSaveFromMeta(*given));

    Finish(Run, saves.DeleteSaveFile("Unknown"));
    Finish(Run, saves.DeleteSaveFile("Town"));
    EXPECT_EQ(OnDisk(), (Names{"Old.sd", "Old.sm"}));
    Finish(Run, saves.DeleteAllSafeFiles());
    EXPECT_EQ(OnDisk(), Names());
    EXPECT_EQ(Listed(saves), Names());
    // Creating "Town", deleting it and deleting the rest make three, and the unknown name adds
    // none.
    EXPECT_EQ(refreshes, 3);
}

TEST_F(SaveRegisterTest, DeletingACopyMadeByHandSparesTheOriginal) {
    PutPair("Town");
    // The copied record still says "Town" inside, so two entries share that name. Deletion has to
    // go by the file of the entry, or it would take the original.
    fs::copy(Folder / "Town.sm", Folder / "Town2.sm");
    Put("Town2.sd");
    SaveRegister saves;

    Finish(Run, saves.DeleteSaveFile(saves.MetaDataList().back()));

    EXPECT_EQ(OnDisk(), (Names{"Town.sd", "Town.sm"}));
}

TEST_F(SaveRegisterTest, ASaveIsNeverOverwrittenButALoneHalfIs) {
    Put("Lone.sd", R"({"ObjectModels":[{},{},{}]})");
    SaveRegister saves;

    // Both creations are started before either is awaited, so the second meets a name that is
    // already claimed. The lone data file with three objects does not claim it and gives way to
    // the one object of the first.
    const auto first = saves.CreateSaveFile(Meta("Lone", "first"), Objects(1));
    const auto second = saves.CreateSaveFile(Meta("Lone", "second"), Objects(2));

    EXPECT_THROW(Finish(Run, second), fs::filesystem_error);
    const auto meta = Finish(Run, first);
    EXPECT_EQ(meta->LocationId, "first");
    EXPECT_EQ(saves.GetSaveFromMeta(*meta)->ObjectModels.size(), 1U);
}

TEST_F(SaveRegisterTest, AFailedCreationIsReportedAndLeavesNothing) {
    // A directory with something in it cannot be replaced by a file, so the data half has nowhere
    // to go.
    fs::create_directories(Folder / "Blocked.sd/inside");
    Put("Blocked.sm");
    SaveRegister saves;

    // The other names fail for their form: one leads out of the folder, one is empty, and 256
    // characters are more than the 255 bytes that common file systems allow.
    for (const std::string& name : Names{"Blocked", "../Outside", "", std::string(256, 'a')}) {
        EXPECT_ANY_THROW(Finish(Run, saves.CreateSaveFile(Meta(name), Objects(1)))) << name;
    }
    EXPECT_EQ(OnDisk(), Names());
    // Nothing was written beside the folder either, where "../Outside" would have ended up.
    EXPECT_TRUE(ListFiles(Storage::DataFolder()).empty());
}

TEST_F(SaveRegisterTest, APlainFileInPlaceOfTheFolderFailsEverySave) {
    WriteFile(Folder, "in the way");
    SaveRegister saves;

    EXPECT_THROW(Finish(Run, saves.CreateSaveFile(Meta("Town"), Objects(1))), fs::filesystem_error);
    EXPECT_THROW(Finish(Run, saves.ReplaceSaveFile(Meta("Town"), Objects(1))), fs::filesystem_error);
}

TEST_F(SaveRegisterTest, AFailedReplacementKeepsTheOldSave) {
    SaveRegister saves;
    Finish(Run, saves.ReplaceSaveFile(Meta("Slot", "first"), Objects(1)));
    const auto second = Finish(Run, saves.ReplaceSaveFile(Meta("Slot", "second"), Objects(2)));

    // The new record is first written under this name, and a directory in its place makes that
    // step fail.
    fs::create_directories(Folder / "Slot.sm.new");
    EXPECT_THROW(Finish(Run, saves.ReplaceSaveFile(Meta("Slot", "third"), Objects(3))), fs::filesystem_error);

    // A fresh register knows only what is on disk, as after a restart of the game.
    const SaveRegister restarted;
    EXPECT_EQ(restarted.MetaDataList().at(0)->LocationId, "second");
    EXPECT_EQ(restarted.GetSaveFromMeta(*second)->ObjectModels.size(), 2U);
    EXPECT_EQ(OnDisk(), (Names{"Slot.sd", "Slot.sm"}));
}

TEST_F(SaveRegisterTest, TheFirstListingSettlesReplacementsThatWereCutShort) {
    for (const char* name : {"AfterData", "AfterMeta", "BetweenRenames"}) {
        PutPair(name);
    }
    // The new files are written first, data before record, and then renamed in the same order.
    // With ".sd.new" still there the replacement had not reached its renames and is dropped. With
    // ".sm.new" alone the data is already in place, so the record is renamed too and the save is
    // listed as "New".
    Put("AfterData.sd.new", "new");
    Put("AfterMeta.sd.new", "new");
    Put("AfterMeta.sm.new", R"({"Name":"New"})");
    Put("BetweenRenames.sm.new", R"({"Name":"New"})");

    EXPECT_EQ(Listed(SaveRegister()), (Names{"AfterData", "AfterMeta", "New"}));
    EXPECT_EQ(ReadFile(Folder / "AfterMeta.sd"), "{}");
    // Three whole pairs remain, and no ".new" file.
    EXPECT_EQ(OnDisk().size(), 6U);
}

TEST_F(SaveRegisterTest, ConstructionsHaveTheirOwnFolderAndLooserNames) {
    ModSaveRegister constructions;
    const auto meta = std::make_shared<ModMeta>(".Wägen v1.2", Texture::Create(4, 4), Texture::Create(2, 2), "id");

    const auto created = Finish(Run, constructions.CreateSaveFile(meta, Objects(1)));

    // The icon is told from the preview by its size, 2 by 2 against 4 by 4.
    EXPECT_EQ(created->IconImage()->PixelSize(), Vec2(2, 2));
    EXPECT_TRUE(FileExists(Storage::DataFolder() / "LocalModData/.Wägen v1.2.sd"));
    EXPECT_EQ(constructions.CustomConstructionCheckIsFileNameFree(".Wägen v1.2"), ValidationErrorType::WrongName);
}

TEST_F(SaveRegisterTest, PresetsFollowTheLibraryAndAMissingOneIsLeftOut) {
    // Presets are read from the packaged folder, which is pointed at the writable one so that the
    // test can fill it. Folder must change before PutPair is called, as the pairs go there.
    Storage::SetPackagedFolder(Storage::DataFolder());
    Folder = Storage::DataFolder() / "Presets";
    const auto library = std::make_shared<PresetDataLibrary>();
    for (const std::string name : {"Zoo", "Missing", "Bridge"}) {
        library->PresetDataContainers.push_back({std::make_shared<PresetData>(name, "About " + name)});
    }
    for (const char* name : {"Bridge", "Unlisted", "Zoo"}) {
        PutPair(name);
    }

    // The list keeps the library's order and not that of the names. "Missing" has no files and
    // "Unlisted" no entry in the library, so neither appears, and "Bridge" moves up from index 2
    // to 1.
    const PresetSaveFileRegister presets(library);

    ASSERT_EQ(Listed(presets), (Names{"Zoo", "Bridge"}));
    const SaveMeta& bridge = *presets.MetaDataList()[1];
    // The file does not say that it is a preset, so the register must have marked it.
    EXPECT_TRUE(bridge.IsPreset);
    EXPECT_EQ(bridge.Description(), "About Bridge");
    EXPECT_EQ(presets.GetPresetId(bridge), library->PresetDataContainers[2].PresetData);
    EXPECT_EQ(presets.GetPresetId(*Meta("Unlisted")), nullptr);
    const auto missing = presets.GetMetaFile(*library->PresetDataContainers[1].PresetData);
    EXPECT_EQ(missing->FilePath(), Folder / "Missing.sm");
    EXPECT_FALSE(missing->FileData());
    EXPECT_EQ(Listed(PresetSaveFileRegister(nullptr)), Names());
}

}  // namespace
}  // namespace plonx
