/*
 * Takes a player through the calendar of daily rewards, from the menu into a location and back,
 * with the clock moved by hand between days. A collection is checked in the register file and
 * again through the service of the active scene, so both the record and its effect are seen. A
 * scenario level resolves the same interface to another implementation, which the last test
 * checks.
 */
#include <gmock/gmock.h>

#include "authored/catalogue/catalogue.h"
#include "engine/storage/date_time.h"
#include "engine/storage/files.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ads/blockers/ui_view_item_ads_blocker.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/ads/daily/reward_scroller.h"
#include "game/hud/menu/toggles/reward_toggle.h"
#include "game/input_ui/lists/list_view_item.h"
#include "game/scenarios/scenario_daily_reward_service.h"
#include "harness/game_journey.h"
#include "support/hud_player.h"

namespace plonx {
namespace {

using testing::HasSubstr;

class DailyRewardJourney : public GameJourney {
protected:
    static std::string ToggleText() { return std::string(Find<RewardToggle>()._timer._timerText->Text()); }
    // A register that does not exist yet reads as empty text.
    static std::string RegisterText() { return ReadFile(DailyRewardService::RegisterFilePath()).value_or(""); }
    // Resolved from the active scene on each call, so the answer follows the scene the player is
    // in.
    static const IDailyRewardService& Rewards() { return Scenes::Active().Services().Resolve<IDailyRewardService>(); }
    static bool SaucerIsOpen() { return Rewards().IsItemUnlocked(*CatalogueEntry("saucer")->ObjectData); }
    /// Whether the library shows the item under its lock's cover.
    bool IsCovered(std::string_view item) {
        HudPlayer hud(_player);
        const ListViewItem& cell = hud.ShowItem(item);
        // Inactive nodes are searched too, so that a hidden cover is found and judged by its own
        // state. An item without a blocker counts as uncovered.
        const auto* blocker = cell.GetNode().GetComponentInChildren<UiViewItemAdsBlocker>(Inactive::Include);
        return blocker && blocker->blockerView->IsActiveInHierarchy();
    }
    static void MoveClock(std::int64_t seconds) {
        Time::SetUtcTicks(Time::UtcTicks() + seconds * DateTime::TicksPerSecond);
    }
};

TEST_F(DailyRewardJourney, TheFirstDayIsCollectedFromTheMenuAndFiveDaysLaterOnlyTheNextIsDue) {
    // A fixed hour keeps the countdown predictable.
    Time::SetUtcTicks(DateTime({2031, 5, 4, 10, 0, 0}, DateTimeKind::Utc).Ticks());
    Launch();
    EXPECT_EQ(ToggleText(), "GET IT!");
    Choose("RewardToggle");
    _player.RunFrames(3);
    EXPECT_TRUE(Shows("Today"));
    EXPECT_TRUE(Shows("Tomorrow"));
    EXPECT_TRUE(Shows("Day 3"));
    EXPECT_TRUE(Shows("COLLECT EM ALL!"));
    EXPECT_FALSE(Shows("Day 8"));
    EXPECT_TRUE(_player.CanPress("CollectButton"));
    EXPECT_FALSE(Find<RewardToggle>()._toggle->IsOn()) << "the toggle never stays on";

    Choose("CollectButton");
    _player.RunFrames(3);
    EXPECT_TRUE(Shows("Collected"));
    EXPECT_FALSE(_player.CanPress("CollectButton"));
    EXPECT_THAT(RegisterText(), HasSubstr(R"({"Id":0,"ItemID":"saucer","RewardType":0})"));
    // About fourteen hours to one minute past midnight.
    EXPECT_TRUE(Shows("Next Reward will be available in  1"));
    Choose("CloseButton");
    // From 10:00 to 00:01 is 14 hours and 1 minute. Once more than a minute has passed the text
    // drops to 13h, so both hours are accepted.
    EXPECT_THAT(ToggleText(), testing::MatchesRegex("1[34]h:[0-9]+m"));
    EnterLocation();
    EXPECT_TRUE(SaucerIsOpen());
    EXPECT_FALSE(IsCovered("Flying Saucer")) << "the day's object is uncovered";
    EXPECT_TRUE(IsCovered("Chicken")) << "a later day's stays covered";
    // This is the second day's reward, and collecting the first must not open it.
    EXPECT_FALSE(Rewards().IsItemUnlocked(std::string_view(DailyRewardConstants::UfoMagneticId)));
    LeaveLocation();

    MoveClock(5 * 24 * 3600);
    Launch();
    EXPECT_EQ(ToggleText(), "GET IT!");
    Choose("RewardToggle");
    _player.RunFrames(3);
    Choose("CollectButton");
    _player.RunFrames(3);
    EXPECT_FALSE(_player.CanPress("CollectButton")) << "one day a calendar day, however many have passed";
    // The bracket right after this entry shows that it is the last one: five days passed, yet a
    // single reward was added.
    EXPECT_THAT(RegisterText(), HasSubstr(R"({"Id":1,"ItemID":"ufoMagnetic","RewardType":1}],)"));
    EXPECT_EQ(ToggleText().find("GET IT!"), std::string::npos);
}

TEST_F(DailyRewardJourney, AScenarioLevelOpensWithTheCalendarBesideItsOwnRewards) {
    Launch();
    Choose("PlayToggle");
    Choose("Scenarios");
    _player.Tap("Saucer");
    FinishLoading();
    _player.RunFrames(2);
    ASSERT_EQ(_player.SceneName(), "CowScenarioScene");
    Container& services = Scenes::Active().Services();
    EXPECT_NE(dynamic_cast<const ScenarioDailyRewardService*>(&services.Resolve<IDailyRewardService>()), nullptr);
    // The ordinary service must remain resolvable by its own type, although the interface now
    // leads to the scenario's.
    EXPECT_NO_THROW(services.Resolve<DailyRewardService>());
    EXPECT_EQ(Rewards().TimeToNextReward(true), "DEBUG");
}

}  // namespace
}  // namespace plonx
