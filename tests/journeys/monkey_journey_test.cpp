#include <gmock/gmock.h>

#include "harness/location_test.h"
#include "harness/online_journey.h"
#include "support/monkey.h"
#include "support/monkey_tour.h"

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

/// A first start of a debug run with a game server, where every kind of screen can be reached.
struct MonkeyTourJourney : OnlineJourney {};

TEST_F(MonkeyTourJourney, RandomPlayFromEveryKindOfScreenBreaksNothing) {
    _player.Options().Debug = true;
    _player.Options().Start = [this] {
        _events.Install();
        _prepare();
        StartGame();
    };
    _player.Restart();
    Monkey monkey(_player, 3);
    MonkeyTour tour(_player, monkey);
    tour.Play("Lagoon", 30);
    EXPECT_THAT(tour.Stops(),
                testing::ElementsAre("tour", "location", "daily rewards", "recorder", "advertisement", "debug console",
                                     "tickets", "mod store", "downloaded mods", "publishing", "profile",
                                     "knowledge base", "saucer level", "slingshot level"));
}

}  // namespace
}  // namespace plonx
