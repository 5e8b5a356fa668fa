#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace {

/// Gives each test a fresh run, and fails it for an escaped exception that it did not take.
class RunKeeper final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        engine::Runtime::EndRun();
        EXPECT_EQ(engine::Errors::Take(), 0) << "Exceptions escaped into the engine; see the log";
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::Log::SetThreshold(engine::LogLevel::Warning);
    testing::UnitTest::GetInstance()->listeners().Append(new RunKeeper());
    return RUN_ALL_TESTS();
}
