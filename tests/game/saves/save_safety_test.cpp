#include <csignal>

#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/preferences.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/saves/save_bench.h"
#include "game/saves/service/auto_save_service.h"
#include "harness/full_disk.h"
#include "support/game_shortcuts.h"

namespace plonx {
namespace {

namespace fs = std::filesystem;

enum class Fate { Killed, Finished, Untraceable };

/// Runs the work in a copy of this process, which is killed as it is about to make one more system call than allowed.
/// Files change only by such calls, so counting up from 0 reaches every state in which a crash can leave them.
Fate RunAndKillAfter(int systemCalls, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0) {
            Errors::Guard("the traced work", work);
        }
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
        return Fate::Untraceable;
    }
    // A traced process stops on its way into each call, and again on its way out.
    for (int stop = 0; stop < 2 * systemCalls; ++stop) {
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        waitpid(child, &status, 0);
        if (!WIFSTOPPED(status)) {
            return Fate::Finished;
        }
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return Fate::Killed;
}

/// There are two earlier saves of one crate, and the scene has two by now. The zoom equals the number of crates, so
/// that both halves of a save tell which scene they are of.
class SaveSafety : public SaveBench {
protected:
    static constexpr int Absent = 0;
    static constexpr int Broken = -1;

    void SetUp() override {
        SaveBench::SetUp();
        SetTimeScale(0);
        AddCrate();
        Save("Earlier");
        Save("AutoSave_1", true);
        AddCrate();
    }

    void AddCrate() {
        Spawn("crate", {0, 1});
        Service<CameraZoom>().ChangeCameraZoom(static_cast<float>(Objects(ObjectType::Environment).size()));
    }

    /// The crates in a save, as the next start of the game finds it.
    static int CratesIn(const std::string& name) {
        const SaveRegister saves;
        const auto meta = MetaOf(name, saves);
        if (!meta) {
            return saves.CheckIsFileNameFree(name) == ValidationErrorType::WrongName ? Broken : Absent;
        }
        const auto data = saves.GetSaveFromMeta(*meta);
        const int crates = data ? static_cast<int>(data->ObjectModels.size()) : Broken;
        return meta->CameraData->CurrentZoom == static_cast<float>(crates) ? crates : Broken;
    }

    /// Kills the saving of `name` at every moment in turn, and expects it to hold either `before` or the new scene.
    void KillAtEveryMoment(const std::string& name, bool isAutoSave, int before) {
        const fs::path folder = Game.DataFolder() / "SaveData";
        const fs::path untouched = Game.DataFolder() / "Untouched";
        fs::copy(folder, untouched);

        std::vector<int> found;
        for (Fate fate = Fate::Killed; fate == Fate::Killed;) {
            const int moment = static_cast<int>(found.size());
            fate = RunAndKillAfter(moment, [&] { Save(name, isAutoSave); });
            if (fate == Fate::Untraceable) {
                GTEST_SKIP() << "This system does not let a process trace its child";
            }
            found.push_back(CratesIn(name));
            ASSERT_EQ(CratesIn("Earlier"), 1) << "Killed after " << moment << " system calls";
            fs::remove_all(folder);
            fs::copy(untouched, folder);
        }
        // A busy machine may shift the moment at which the files change, but never what a crash can leave of them.
        EXPECT_THAT(found, testing::Each(testing::AnyOf(before, 2)));
        EXPECT_EQ(found.front(), before);
        EXPECT_EQ(found.back(), 2);
    }
};

TEST_F(SaveSafety, AKilledSaveIsEitherAbsentOrWhole) {
    KillAtEveryMoment("Later", false, Absent);
}

TEST_F(SaveSafety, AKilledAutosaveLeavesTheOldSlotOrTheNewOneAndNeverAMixture) {
    KillAtEveryMoment("AutoSave_1", true, 1);
}

TEST_F(SaveSafety, AFullDiskFailsTheSaveAndCostsNoEarlierOne) {
    const std::vector<std::string> filesBefore = FilesIn("SaveData");
    GameShortcuts(Game).Save("Probe");
    const rlim_t dataSize = fs::file_size(Game.DataFolder() / "SaveData/Probe.sd");
    const rlim_t metaSize = fs::file_size(Game.DataFolder() / "SaveData/Probe.sm");
    ASSERT_LT(dataSize + 1000, metaSize);
    Game.Await(Service<SaveRegister>().DeleteSaveFile("Probe"));
    Game.Wait(2 * Preferences::WriteDelay);

    const std::string location = Game.SceneName();
    for (const rlim_t room : {rlim_t{0}, dataSize / 2, dataSize + 500}) {
        SCOPED_TRACE(room);
        const LogCapture log;
        bool hasSaved = true;
        {
            const FullDisk disk(room);
            Game.Await(Service<AutoSaveService>().ProcessAutoSaving());
            try {
                GameShortcuts(Game).Save("Later");
            } catch (const fs::filesystem_error&) {
                hasSaved = false;
            }
            // The player who saves by hand is told, and stays in the location with the name as typed.
            for (const char* label : {"Settings", "SaveEntry"}) {
                Game.Tap(label);
                Game.Wait(0.7f);
            }
            SubmitName("Later");
            Game.Wait(0.5f);
            EXPECT_EQ(ShownText("Save error"), "Save error");
            EXPECT_THAT(ShownText("Nothing was saved."), testing::StartsWith("Nothing was saved. File too large"));
            EXPECT_EQ(Game.SceneName(), location);
            Game.Tap("Close");
            Game.Wait(0.7f);
            EXPECT_TRUE(Game.CanPress("Later"));
            Game.Tap("Cancel");
            Game.Wait(0.7f);
        }
        EXPECT_FALSE(hasSaved);
        EXPECT_TRUE(log.Contains("AutoSave_1"));
        EXPECT_EQ(AutoSaveService::GetCurrentAutoSaveName(), "AutoSave_1");
        EXPECT_EQ(FilesIn("SaveData"), filesBefore);
        EXPECT_EQ(CratesIn("Earlier"), 1);
        EXPECT_EQ(CratesIn("AutoSave_1"), 1);
    }

    Load("AutoSave_1");
    EXPECT_EQ(Objects(ObjectType::Environment).size(), 1u);
}

}  // namespace
}  // namespace plonx
