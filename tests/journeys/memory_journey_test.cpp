#include "engine/render/rendering.h"
#include "game/app/scenes/custom_scene_manager.h"
#include "game/common/the.h"
#include "game/content/weapons/weapon_controller.h"
#include "harness/location_test.h"
#include "support/heap.h"

namespace plonx {
namespace {

class MemoryJourney : public LocationTest {
protected:
    /// Plays a little in the meadow, and leaves in the middle of it.
    void TakeTrip() {
        Shortcuts.Open("meadow");
        Spawn("human_ragdoll", {1, 0.4f});
        PartOf<WeaponController>(Spawn("rifle", {0, 0.5f})).ChangeActivatedState(true);
        Game.Wait(0.3f);
        Rendering::Get().BuildFrame();
        Game.Await(The::CustomSceneManager().ExitToMainMenu());
        Game.RunFrames(5);
        Rendering::Get().BuildFrame();
    }
};

TEST_F(MemoryJourney, TwentyTripsBetweenTheMenuAndALocationDoNotGrowTheHeap) {
    // Art, prototypes and the engine's buffers are made on the first trips, and kept.
    constexpr int FirstTrips = 3;
    constexpr int Trips = 20;
    // Under a kilobyte a trip. It cannot be 0, since the caches of the allocator itself count as live.
    constexpr std::int64_t Noise = 16 << 10;

    for (int trip = 0; trip < FirstTrips; ++trip) {
        TakeTrip();
    }
    const std::int64_t before = LiveHeapBytes();
    for (int trip = 0; trip < Trips; ++trip) {
        TakeTrip();
    }
    EXPECT_LT(LiveHeapBytes() - before, Noise);
}

}  // namespace
}  // namespace plonx
