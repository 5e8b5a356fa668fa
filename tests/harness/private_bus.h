#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/platform/local_notifications.h"

namespace engine {

/// Runs the current test again inside a private session bus of its own, so that nothing reaches the player's desktop.
/// True in the outer run, which then only reports whether the inner one passed.
inline bool RanOnPrivateBus() {
    constexpr const char* InsideBus = "PLONX_TESTS_PRIVATE_BUS";
    if (std::getenv(InsideBus)) {
        return false;
    }
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    setenv(InsideBus, "1", 1);
    const bool passed = StartProgram(
        {"dbus-run-session", "--", self, fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name())},
        true);
    unsetenv(InsideBus);
    EXPECT_TRUE(passed) << "The test failed on its private bus";
    return true;
}

}  // namespace engine
