/*
 * Follows a new player through consent into the default location, then restarts to see what is
 * remembered. The recorded analytics and the stored preferences outlast a restart, so a consent
 * event still counted once proves that the popup did not return. A stored end of the tutorial
 * finally sends the start to the menu instead.
 */
#include <gtest/gtest.h>

#include "authored/scenes/location_scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/common/prelude.h"
#include "game/locations/building/location_on_scene_builder_service.h"
#include "support/game_shortcuts.h"
#include "support/player.h"
#include "support/recorded_analytics.h"

namespace plonx {
namespace {

/// Runs frames until the location has opened, and tells whether each of them showed the loading screen till then.
bool ShowsOnlyTheLoadingScreenUntilTheLocation(Player& player) {
    constexpr int MostFrames = 600;
    // The texts are checked before each frame is run, so the state right after the tap counts too.
    // A frame with no text at all fails as well. After 600 frames the loop gives up and the last
    // line returns false.
    for (int frame = 0; frame < MostFrames && player.SceneName() != SandboxSceneName; ++frame) {
        const auto texts = Scenes::FindComponents<UiText>();
        if (std::ranges::none_of(texts, [](const UiText* text) { return text->Text() == "Loading…"; })) {
            return false;
        }
        player.RunFrames(1);
    }
    return player.SceneName() == SandboxSceneName;
}

TEST(ConsentJourney, NewPlayerAcceptsOnceAndLandsInTheDefaultLocation) {
    RecordedAnalytics events;
    Player player({.Start = [&events] {
        // The recorder goes in before the game starts; otherwise the launch event would be missed.
        events.Install();
        StartGame();
    }});
    player.WaitUntil([&] { return player.SceneName() == "LoadingScreenScene"; });
    player.Wait(2);
    EXPECT_EQ(player.SceneName(), "GdprScene");
    for (const char* event : {"launch", "tou_displayed", "step step=001"}) {
        EXPECT_EQ(events.Count(event), 1) << event;
    }

    player.Tap("OK");
    EXPECT_TRUE(ShowsOnlyTheLoadingScreenUntilTheLocation(player));
    player.Wait(2);
    EXPECT_EQ(player.SceneName(), SandboxSceneName);
    EXPECT_TRUE(GameShortcuts::Service<LocationOnSceneBuilderService>().CurrentLocationData()->IsLoadingByDefault);
    EXPECT_EQ(Preferences::GetInt("PrivacyAccepted"), 1);
    EXPECT_EQ(Preferences::GetInt("PersonalAds"), 1);
    EXPECT_EQ(events.Count("game_run"), 1);
    EXPECT_EQ(events.Count("start_scene location_id"), 1);

    // The consent scene is passed through without its popup, and is never seen.
    player.Restart();
    EXPECT_TRUE(ShowsOnlyTheLoadingScreenUntilTheLocation(player));
    player.Wait(2);
    EXPECT_EQ(player.SceneName(), SandboxSceneName);
    EXPECT_EQ(events.Count("tou_displayed"), 1);
    EXPECT_EQ(events.Count("step step=001"), 1);

    // The tutorial, once it has ended, stores this.
    Preferences::SetInt("TUTORIALENDEDKEY", 1);
    player.Restart();
    player.Wait(2);
    EXPECT_EQ(player.SceneName(), "MainMenuScene");
}

}  // namespace
}  // namespace plonx
