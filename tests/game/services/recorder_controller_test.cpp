#include <gtest/gtest.h>

#include "game/services/recording/recorder_controller.h"

namespace plonx {
namespace {

TEST(RecorderController, NamesTheVideoByTheInvariantDateAndTime) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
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

}  // namespace
}  // namespace plonx
