/*
 * Plays the unlock of a locked library pack from the drag of one of its cells to an object coming
 * out of it. The test loads a rewarded ad, drags the locked cell, sits through the ad that this
 * opens and closes it. It reads the widgets before and after, so the unlock has to show in the
 * same library.
 */
#include <gtest/gtest.h>

#include "game/ads/ads_test.h"
#include "game/hud/library/library_view_item.h"
#include "game/input_ui/lists/list_view_item.h"
#include "support/hud_player.h"

namespace plonx {
namespace {

class LibraryLockJourney : public AdsTest {
protected:
    const LibraryViewItem& Widget(std::string_view name) {
        return *_hud.ShowItem(name).GetNode().GetComponentInChildren<LibraryViewItem>();
    }

    HudPlayer _hud{_player};
};

TEST_F(LibraryLockJourney, ALockedCellsWidgetIsDisabledUntilItsUnlockYetItsDragStillPressesTheLock) {
    EnterLocation();
    LoadRewarded();
    EXPECT_FALSE(Widget("Truck").IsEnabled());
    EXPECT_FALSE(Widget("Armed Car").IsEnabled());

    _hud.CarryOut("Truck", {1200, 500});
    _player.Up(0);
    _player.RunFrames(2);
    ASSERT_TRUE(Sdk().IsShowing()) << "the drag of a disabled cell still presses its lock";
    _player.Wait(16);
    _player.Tap("AdClose");
    FinishShowing();
    _player.Tap("Great!");
    _player.Wait(0.5f);

    EXPECT_TRUE(Widget("Truck").IsEnabled()) << "enabled with the unlock";
    EXPECT_FALSE(Widget("Armed Car").IsEnabled()) << "another pack stays locked";
    // The kind of drag that only opened the ad before now has to yield an object.
    EXPECT_EQ(_hud.DragOut("Truck", {2, 1}).DefaultInitializationModel()->Id, "truck");
}

}  // namespace
}  // namespace plonx
