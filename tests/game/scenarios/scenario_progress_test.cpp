/*
 * Checks which scenarios are current at a given time and how finished levels are stored for them.
 * A pack is a ring of timed slots; the rotation manager works out the current slot from the pack's
 * start and the clock, and keeps the active ids in the preferences. The register, provider and
 * progress service are built on top of it, with one save file for each kind of scenario. A slot
 * that was not in the stored list counts as newly activated and opens its kind again, so several
 * tests depend on what that list holds before the services are made.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/storage/date_time.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "game/locations/data/scenario_data_library.h"
#include "game/saves/files/file_io_util.h"
#include "game/saves/registers/scenario_save_file_register.h"
#include "game/scenarios/data/scenarios_data_provider.h"
#include "game/scenarios/progress/scenario_progress_service.h"
#include "game/scenarios/progress/scenario_save_service.h"
#include "game/scenarios/rotation/scenario_rotation_manager.h"
#include "support/player.h"

namespace plonx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Clock ticks in an hour: 3600 seconds of 10,000,000 ticks each.
constexpr std::int64_t Hour = 36'000'000'000;

std::shared_ptr<ScenarioDataLibrary> Library(ScenarioType type, std::vector<std::string> ids) {
    auto library = std::make_shared<ScenarioDataLibrary>();
    library->ScenarioType = type;
    library->SkipItPrizeForComplete = 15;
    for (std::string& id : ids) {
        auto container = std::make_shared<ScenarioLocationDataContainer>();
        container->ScenarioData = std::make_shared<ScenarioLocationData>();
        container->ScenarioData->LocationId = std::move(id);
        library->DataContainers.push_back(container);
    }
    return library;
}

/// A pack started the given hours before `origin`, with slots of these lengths, named "s0", "s1", ...
ScenarioPackHolder PackStartedBefore(const DateTime& origin, double hoursAgo, std::vector<float> durations,
                                     std::string prefix = "s",
                                     std::vector<std::shared_ptr<ScenarioDataLibrary>> libraries = {}) {
    ScenarioPackHolder holder;
    const DateTime start = origin.AddSeconds(-hoursAgo * 3600);
    // The quotes are part of the stored text, and a start without them is refused. A negative
    // `hoursAgo` gives a start in the future: -1 means one hour from the origin.
    holder.Pack._startTimeSeconds = "\"" + start.ToIsoText() + "\"";
    for (std::size_t i = 0; i < durations.size(); ++i) {
        // Slots beyond the end of `libraries` get none, which is enough for tests that look at the
        // rotation alone.
        holder.Pack._scenarioTimeSlots.push_back(
            {.Id = prefix + std::to_string(i),
             .DurationHours = durations[i],
             .ScenarioDataLibraries = i < libraries.size() ? libraries[i] : nullptr});
    }
    return holder;
}

std::vector<std::string> Ids(const ScenarioRotationManager& manager) {
    std::vector<std::string> ids;
    for (const ScenarioTimeSlot& slot : manager.CurrentScenarios()) {
        ids.push_back(slot.Id);
    }
    return ids;
}

class ScenarioRotationTest : public testing::Test {
protected:
    void MoveClock(double hours) { Time::SetUtcTicks(Time::UtcTicks() + static_cast<std::int64_t>(hours * Hour)); }
    /// Before the wall clock as the test began, however it is moved.
    ScenarioPackHolder PackStarted(double hoursAgo, std::vector<float> durations, std::string prefix = "s",
                                   std::vector<std::shared_ptr<ScenarioDataLibrary>> libraries = {}) const {
        return PackStartedBefore(origin, hoursAgo, std::move(durations), std::move(prefix), std::move(libraries));
    }

    Player player{{.Start = [] {}}};
    // Taken once, so a pack built again after MoveClock or a restart keeps its start, and the time
    // moved shows as time passed in the pack.
    const DateTime origin = DateTime::Now();
};

TEST_F(ScenarioRotationTest, TheSlotOfTheCycleIsCurrentUntilItsRunningSumIsPassed) {
    // The cycle lasts 48 + 24 + 48 = 120 hours. After 100 hours the first two slots, 72 together,
    // are over, and s2 has 20 hours left. Moving 19.9 hours stays within it; 0.2 more makes 120.1,
    // which is 0.1 into the next round and so s0.
    ScenarioRotationManager manager({PackStarted(100, {48, 24, 48})});
    EXPECT_THAT(Ids(manager), ElementsAre("s2"));
    const Object listener;
    std::vector<std::string> heard;
    manager.PackActivated.Subscribe(listener, [&](const std::string& id) { heard.push_back(id); });

    MoveClock(19.9);
    manager.CallUpdateScenarios();
    EXPECT_THAT(heard, IsEmpty());
    // At the boundary the next slot is current; around the ring, the first again.
    MoveClock(0.2);
    manager.CallUpdateScenarios();
    EXPECT_THAT(Ids(manager), ElementsAre("s0"));
    EXPECT_THAT(heard, ElementsAre("s0"));
    EXPECT_EQ(Preferences::GetString(ScenarioRotationManager::ACTIVE_KEY), R"(["s0"])");
}

TEST_F(ScenarioRotationTest, AFuturePackJoinsAtTheFirstUpdateAfterAnotherSlotEnds) {
    // The first pack starts in one hour, and the slot of the second has 48 - 43 = 5 hours left.
    // After 2 hours the first has begun but is not yet taken in; after 5.1 the running slot has
    // ended, and the update then finds both, in the order the packs were given.
    ScenarioRotationManager manager({PackStarted(-1, {48}, "later"), PackStarted(43, {48}, "now")});
    EXPECT_THAT(Ids(manager), ElementsAre("now0"));
    MoveClock(2);
    manager.CallUpdateScenarios();
    EXPECT_THAT(Ids(manager), ElementsAre("now0"));
    MoveClock(3.1);
    manager.CallUpdateScenarios();
    EXPECT_THAT(Ids(manager), ElementsAre("later0", "now0"));
}

TEST_F(ScenarioRotationTest, StartTextsAreReadWithTheirOffsetOrAsTheReadingTheyStateAndOthersAreSkipped) {
    const DateTime now = DateTime::Now();
    // The first 19 characters run to the seconds, which leaves out any fraction and the offset, so
    // the text is a bare local reading.
    const std::string bare = now.AddSeconds(-3600).ToLocal().ToIsoText().substr(0, 19);
    const struct {
        std::string Text;
        bool Starts;
    } cases[] = {
        {"\"" + bare + "\"", true},
        {"\"" + bare + "Z\"", true},
        {"\"" + now.AddSeconds(-3600).ToIsoText() + "\"", true},
        {"\"2025-12-01T00:00:00+00:00\"", true},
        {"\"3025-12-01T00:00:00+00:00\"", false},
        {"2025-12-01T00:00:00", false},
        {"\"yesterday\"", false},
        {"", false},
    };
    // The pack has a single slot that repeats, so any start in the past makes it current, however
    // long ago, and a future or unreadable one leaves the list empty.
    for (const auto& [text, starts] : cases) {
        ScenarioPackHolder holder = PackStarted(0, {48});
        holder.Pack._startTimeSeconds = text;
        const LogCapture log;
        const ScenarioRotationManager manager({holder});
        EXPECT_EQ(manager.CurrentScenarios().size(), starts ? 1u : 0u) << text;
    }
}

TEST_F(ScenarioRotationTest, AStoredSlotIsNotNewAndADamagedListCountsAsEmpty) {
    Preferences::SetString(ScenarioRotationManager::ACTIVE_KEY, R"(["s0"])");
    // The constructor already picks the current slot, before anyone can subscribe, so activations
    // from that time are collected by a call instead of the event.
    EXPECT_THAT(ScenarioRotationManager({PackStarted(1, {48})}).TakeUnheardActivations(), IsEmpty());
    // An object, a list of a number, a null and a list cut short all have to be taken as nothing
    // stored, so that s0 is announced as new.
    for (const char* damaged : {"{}", "[1]", "null", "[\"s0\""}) {
        Preferences::SetString(ScenarioRotationManager::ACTIVE_KEY, damaged);
        EXPECT_THAT(ScenarioRotationManager({PackStarted(1, {48})}).TakeUnheardActivations(), ElementsAre("s0"))
            << damaged;
    }
}

/// The services of progress over one pack of each kind, as the application binds them.
class ScenarioProgressTest : public ScenarioRotationTest {
protected:
    void Make(std::vector<ScenarioPackHolder> packs) {
        // The services are built from one another, so the old ones go in the reverse order, and
        // before the rotation is replaced. None of them then outlives what it was made from.
        progress.reset();
        provider.reset();
        register_.reset();
        saves.reset();
        rotation = std::make_unique<ScenarioRotationManager>(std::move(packs));
        saves = std::make_unique<ScenarioSaveService>();
        register_ = std::make_unique<ScenarioSaveFileRegister>(*rotation);
        provider = std::make_unique<ScenariosDataProvider>(*register_, *rotation);
        progress = std::make_unique<ScenarioProgressService>(*provider, *saves, *rotation);
    }
    void MakeCowAndSlingshot() {
        // Both packs are one hour into their first slot. The cow pack turns from cow0 to cow1
        // after 47 more hours, with the same levels in both; the slingshot pack has one slot that
        // follows itself.
        Make({PackStarted(1, {48, 48}, "cow", {cow, cow}), PackStarted(1, {48}, "sling", {slingshot})});
    }
    static std::string FileText(ScenarioType type) {
        return FileIoUtil::ReadFromFile(ScenarioSaveService::GetScenarioFullPath(type)).value_or("");
    }
    void Finish(ScenarioType type, std::string id) { player.Await(progress->RegisterLevelFinish(type, std::move(id))); }

    std::shared_ptr<ScenarioDataLibrary> cow = Library(ScenarioType::Cow, {"c1", "c2"});
    std::shared_ptr<ScenarioDataLibrary> slingshot = Library(ScenarioType::Slingshot, {"s1"});
    std::unique_ptr<ScenarioRotationManager> rotation;
    std::unique_ptr<ScenarioSaveService> saves;
    std::unique_ptr<ScenarioSaveFileRegister> register_;
    std::unique_ptr<ScenariosDataProvider> provider;
    std::unique_ptr<ScenarioProgressService> progress;
};

TEST_F(ScenarioProgressTest, WinsAreKeptInOneFileForEachKindInTheSavedForm) {
    MakeCowAndSlingshot();
    EXPECT_EQ(progress->GetFirstUnfinishedLevel(ScenarioType::Cow), "c1");
    // The task is kept and not awaited yet, so the next lines show that the progress changes at
    // once and does not wait for the file.
    const Task<> write = progress->RegisterLevelFinish(ScenarioType::Cow, "c1");
    EXPECT_EQ(progress->GetFirstUnfinishedLevel(ScenarioType::Cow), "c2");
    EXPECT_FALSE(progress->IsScenarioFinished(ScenarioType::Cow));
    player.Await(write);
    // The ids number the objects in the order they are written: the record is 1, its dictionary 2
    // and the levels 3 and 4. A level that has not been won is written as well.
    EXPECT_EQ(FileText(ScenarioType::Cow), R"({"$id":"1","ScenarioType":1,"SavedLevelDataDictionary":{"$id":"2",)"
                                           R"("c1":{"$id":"3","LevelId":"c1","TopScore":0,"IsFinished":true},)"
                                           R"("c2":{"$id":"4","LevelId":"c2","TopScore":0,"IsFinished":false}}})");

    // The last level finishes the kind at once; then the first is offered again.
    const Task<> last = progress->RegisterLevelFinish(ScenarioType::Cow, "c2");
    EXPECT_TRUE(progress->IsScenarioFinished(ScenarioType::Cow));
    EXPECT_EQ(progress->GetFirstUnfinishedLevel(ScenarioType::Cow), "c1");
    player.Await(last);
    EXPECT_FALSE(progress->IsScenarioFinished(ScenarioType::Slingshot));
    EXPECT_THAT(FileText(ScenarioType::Slingshot), testing::HasSubstr(R"("ScenarioType":2)"));
}

TEST_F(ScenarioProgressTest, AFinishedKindIsFinishedFromTheFirstQueryAfterAStart) {
    MakeCowAndSlingshot();
    Finish(ScenarioType::Cow, "c1");
    Finish(ScenarioType::Cow, "c2");
    player.Restart();
    MakeCowAndSlingshot();
    // Nothing runs between building the services and this query, so the stored wins must already
    // be there without a frame passing.
    EXPECT_TRUE(progress->IsScenarioFinished(ScenarioType::Cow));
    EXPECT_EQ(progress->GetFirstUnfinishedLevel(ScenarioType::Cow), "c1");
}

TEST_F(ScenarioProgressTest, ASlotThatBecameCurrentWhileTheGameWasClosedOpensItsKindAgain) {
    MakeCowAndSlingshot();
    Finish(ScenarioType::Cow, "c1");
    Finish(ScenarioType::Cow, "c2");
    Finish(ScenarioType::Slingshot, "s1");
    player.Restart();
    // The packs are now 49 hours old. The cow pack is in cow1, which the stored list does not
    // have, so its kind opens again. The slingshot pack is one hour into its second round, again
    // with sling0, which is stored, so its win stays.
    MoveClock(48);
    MakeCowAndSlingshot();
    EXPECT_FALSE(progress->IsScenarioFinished(ScenarioType::Cow));
    EXPECT_EQ(progress->GetFirstUnfinishedLevel(ScenarioType::Cow), "c1");
    // The slingshot's pack has one slot, which was current all along.
    EXPECT_TRUE(progress->IsScenarioFinished(ScenarioType::Slingshot));
    // The file is read after two frames, which give the cleared record time to be written.
    player.RunFrames(2);
    EXPECT_THAT(FileText(ScenarioType::Cow), testing::Not(testing::HasSubstr(R"("IsFinished":true)")));
}

TEST_F(ScenarioProgressTest, ASlotThatBecomesCurrentInPlayOpensItsKindAgain) {
    MakeCowAndSlingshot();
    Finish(ScenarioType::Cow, "c1");
    Finish(ScenarioType::Cow, "c2");
    MoveClock(48);
    // Here the services stay alive, so the new slot reaches the progress through the running
    // rotation and not through the stored list.
    rotation->CallUpdateScenarios();
    EXPECT_FALSE(progress->IsScenarioFinished(ScenarioType::Cow));
}

TEST_F(ScenarioProgressTest, AFileOfAnotherKindOrNoRecordIsAFailedLoadAndTakesNoOtherKindsPlace) {
    // The cow file in turn states the slingshot's kind, states no kind, holds a null, is cut
    // short, and is a list. Both files are written anew each time, because the end of the round
    // before has overwritten the first.
    for (const char* text : {R"({"$id":"1","ScenarioType":2,"SavedLevelDataDictionary":{"$id":"2"}})",
                             R"({"$id":"1","SavedLevelDataDictionary":{"$id":"2"}})", "null", "{", "[]"}) {
        player.Await(FileIoUtil::WriteToFileAsync(ScenarioSaveService::GetScenarioFullPath(ScenarioType::Cow), text));
        player.Await(
            FileIoUtil::WriteToFileAsync(ScenarioSaveService::GetScenarioFullPath(ScenarioType::Slingshot),
                                         R"({"$id":"1","ScenarioType":2,"SavedLevelDataDictionary":{"$id":"2",)"
                                         R"("s1":{"$id":"3","LevelId":"s1","TopScore":7,"IsFinished":true}}})"));
        const LogCapture log;
        // With both slots stored as active neither counts as new. Otherwise the kinds would be
        // opened again, and the slingshot's finished level would be lost for a reason that has
        // nothing to do with the damaged file.
        Preferences::SetString(ScenarioRotationManager::ACTIVE_KEY, R"(["cow0","sling0"])");
        MakeCowAndSlingshot();
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
        // A failed load still leaves an empty record of the right kind, so levels can be finished
        // and saved.
        ASSERT_TRUE(saves->GetScenarioData(ScenarioType::Cow)) << text;
        EXPECT_EQ(saves->GetScenarioData(ScenarioType::Cow)->ScenarioType, ScenarioType::Cow);
        EXPECT_TRUE(progress->IsScenarioFinished(ScenarioType::Slingshot)) << text;
        EXPECT_EQ(saves->GetScenarioLevelData(ScenarioType::Slingshot, "s1")->TopScore, 7);

        // This write replaces the damaged file with a good one and must leave the slingshot's
        // file, with its score of 7, as it was.
        Finish(ScenarioType::Cow, "c1");
        EXPECT_THAT(FileText(ScenarioType::Cow), testing::HasSubstr(R"("ScenarioType":1)"));
        EXPECT_THAT(FileText(ScenarioType::Slingshot), testing::HasSubstr(R"("TopScore":7)"));
    }
}

TEST_F(ScenarioProgressTest, AReadFileKeepsLevelsNoLongerPlayedAndFollowsReferences) {
    player.Await(
        FileIoUtil::WriteToFileAsync(ScenarioSaveService::GetScenarioFullPath(ScenarioType::Cow),
                                     R"({"$id":"1","ScenarioType":1,"Extra":5,"SavedLevelDataDictionary":{"$id":"2",)"
                                     R"("old":{"$id":"3","LevelId":"old","IsFinished":true},"c1":{"$ref":"3"}}})"));
    Preferences::SetString(ScenarioRotationManager::ACTIVE_KEY, R"(["cow0","sling0"])");
    MakeCowAndSlingshot();
    // The entry for c1 is a reference to object 3, the finished record of `old`, so c1 counts as
    // finished too and c2 is the first one open.
    EXPECT_EQ(progress->GetFirstUnfinishedLevel(ScenarioType::Cow), "c2");
    Finish(ScenarioType::Cow, "c2");
    // The unknown field is gone from the written text, while `old` is kept although no current
    // slot has such a level.
    EXPECT_THAT(FileText(ScenarioType::Cow), testing::StartsWith(R"({"$id":"1","ScenarioType":1,)"
                                                                 R"("SavedLevelDataDictionary":{"$id":"2",)"
                                                                 R"("old":{"$id":"3","LevelId":"old",)"));
}

TEST_F(ScenarioProgressTest, LookupsUseTheFirstCurrentSlotOfAKind) {
    const auto second = Library(ScenarioType::Cow, {"x1"});
    second->SkipItPrizeForComplete = 40;
    // Both packs offer cow levels at the same time: c1 and c2 with a prize of 15 in the first, x1
    // with a prize of 40 in the second. The prize and the list for the kind come from the first.
    Make({PackStarted(1, {48}, "a", {cow}), PackStarted(1, {48}, "b", {second})});
    EXPECT_EQ(provider->GetAllScenarioLocationsOfType(ScenarioType::Cow).size(), 2u);
    EXPECT_EQ(provider->GetAllScenarioLocations().size(), 4u);
    EXPECT_EQ(provider->GetScenarioReward(ScenarioType::Cow), 15);
    EXPECT_EQ(provider->GetScenarioReward(ScenarioType::Slingshot), 0);
    // The kind of x1 is found although its slot is the second, but its data is not, whether the
    // kind is given or left as None.
    EXPECT_EQ(provider->GetScenarioType("x1"), ScenarioType::Cow);
    EXPECT_FALSE(provider->GetConcreteScenarioData("x1", ScenarioType::Cow));
    EXPECT_FALSE(provider->GetConcreteScenarioData("x1", ScenarioType::None));
    EXPECT_TRUE(provider->GetConcreteScenarioData("c2", ScenarioType::None));
    EXPECT_EQ(provider->GetScenarioType("nowhere"), ScenarioType::None);
    // A kind with no current level is finished and offers nothing.
    EXPECT_TRUE(progress->IsScenarioFinished(ScenarioType::Slingshot));
    EXPECT_FALSE(progress->GetFirstUnfinishedLevel(ScenarioType::Slingshot));
}

TEST_F(ScenarioProgressTest, TheSavesOfLevelsAreFoundForTheSlotsCurrentNowAndLaterOnly) {
    // The packaged presets are looked for in the data folder from here on, so the files written
    // below are found.
    Storage::SetPackagedFolder(Storage::DataFolder());
    const auto withSave = [](const std::shared_ptr<ScenarioDataLibrary>& library, std::size_t level, std::string name) {
        auto preset = std::make_shared<ScenarioPresetDataContainer>();
        preset->ScenarioPresetData.Name = std::move(name);
        library->DataContainers[level]->ScenarioData->ScenarioPresetDataContainer = preset;
    };
    const auto night = Library(ScenarioType::Cow, {"n1"});
    withSave(cow, 1, "Herd");
    withSave(night, 0, "Night");
    withSave(slingshot, 0, "Herd");
    for (const char* name : {"Herd", "Night"}) {
        // Doubled braces stand for single ones in the format, so the text becomes
        // {"Name":"Herd","LocationId":"meadow"}. Each save is a pair, with this record in .sm and
        // the content in .sd.
        WriteFile(Storage::DataFolder() / "ScenariosPresets" / (std::string(name) + ".sm"),
                  fmt::format(R"({{"Name":"{}","LocationId":"meadow"}})", name));
        WriteFile(Storage::DataFolder() / "ScenariosPresets" / (std::string(name) + ".sd"), "{}");
    }
    Make({PackStarted(1, {48, 48}, "cow", {cow, night}), PackStarted(1, {48}, "sling", {slingshot})});

    const auto levels = provider->GetAllScenarioLocationsOfType(ScenarioType::Cow);
    ASSERT_EQ(levels.size(), 2u);
    // The first level names no preset and so has no save.
    EXPECT_FALSE(levels[0].SaveMeta);
    ASSERT_TRUE(levels[1].SaveMeta);
    EXPECT_EQ(levels[1].SaveMeta->Name, "Herd");
    // Two levels that name one save share the first pair's record.
    EXPECT_EQ(provider->GetFirstScenarioDataOfType(ScenarioType::Slingshot)->SaveMeta, levels[1].SaveMeta);
    // The night library belongs to the second slot, which is not current yet, so its save is not
    // known although its files exist.
    EXPECT_EQ(register_->TryToGetSaveMetaFromScenarioData(*night->DataContainers[0]->ScenarioData), nullptr);

    // At 49 hours the cow pack is in its second slot, and the update has to make the save of that
    // slot known without building the services again.
    MoveClock(48);
    rotation->CallUpdateScenarios();
    const auto later = provider->GetFirstScenarioDataOfType(ScenarioType::Cow);
    ASSERT_TRUE(later && later->SaveMeta);
    EXPECT_EQ(later->SaveMeta->Name, "Night");
    EXPECT_NE(register_->TryToGetSaveFilesFromMeta(*later->SaveMeta), std::nullopt);
}

}  // namespace
}  // namespace plonx
