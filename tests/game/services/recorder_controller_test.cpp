/*
 * Checks how a recording gets its file name: first from the local date and time, then with a
 * number if that name is taken.
 */
#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"
#include "game/services/recording/recorder_controller.h"

namespace plonx {
namespace {

TEST(RecorderController, NamesTheVideoByTheInvariantDateAndTime) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    // Months in std::tm count from 0, so 11 is December. Year and hour stand together without a
    // separator: 2026 and 21 give 202621.
    local.tm_mon = 11;
    local.tm_mday = 18;
    local.tm_hour = 21;
    local.tm_min = 5;
    local.tm_sec = 9;
    EXPECT_EQ(RecorderController::VideoName(local), "Record_12_18_202621_05_09");
    local = {};
    local.tm_year = 2027 - 1900;
    local.tm_mday = 1;
    EXPECT_EQ(RecorderController::VideoName(local), "Record_01_01_202700_00_00");
}

TEST(RecorderController, ASecondVideoOfTheSameSecondTakesTheFirstNumberThatNoFileHas) {
    const engine::TemporaryFolder folder;
    const std::string name = "Record_12_18_202621_05_09";
    EXPECT_EQ(RecorderController::FreeVideoName(name, folder / "not made yet"), name);
    EXPECT_EQ(RecorderController::FreeVideoName(name, folder.Path()), name);
    engine::WriteFile(folder / (name + ".mp4"), "");
    engine::WriteFile(folder / "Record_12_18_202621_05_10.mp4", "");
    EXPECT_EQ(RecorderController::FreeVideoName(name, folder.Path()), name + "_2");
    // The extension does not matter, so a .webm blocks _2 as well. The search takes the first gap,
    // which is _3, although _4 exists.
    engine::WriteFile(folder / (name + "_2.webm"), "");
    engine::WriteFile(folder / (name + "_4.mp4"), "");
    EXPECT_EQ(RecorderController::FreeVideoName(name, folder.Path()), name + "_3");
}

}  // namespace
}  // namespace plonx
