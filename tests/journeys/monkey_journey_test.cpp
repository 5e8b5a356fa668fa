#include "harness/location_test.h"
#include "support/monkey.h"

namespace plonx {
namespace {

/// The harness fails a test on an escaped exception, and the sanitizers on worse.
struct MonkeyJourney : LocationTest, testing::WithParamInterface<int> {};

TEST_P(MonkeyJourney, RandomPlayBreaksNothing) {
    float x = -2;
    for (const char* item : {"human_ragdoll", "pistol", "crate", "explosive_barrel", "alien_ragdoll", "thruster"}) {
        Spawn(item, {x += 0.7f, 0.5f});
    }
    Monkey(Game, GetParam()).Play(30);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyJourney, testing::Range(1, 5));

}  // namespace
}  // namespace plonx
