#include <gtest/gtest.h>

#include "authored/scenes/location_scene.h"
#include "authored/tutorial/onboarding.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/tutorial/welcome_popup.h"
#include "support/game_shortcuts.h"
#include "support/player.h"
#include "support/recorded_analytics.h"

namespace plonx {
namespace {

/// A new player's first minutes, from an empty profile through the consent to the offer of the tour.
class TutorialJourney : public testing::Test {
protected:
    void SetUp() override {
        Game.WaitUntil([&] { return Game.CanPress("OK"); });
        Game.Tap("OK");
        Game.WaitUntil([&] { return Game.SceneName() == SandboxSceneName && Game.CanPress("Skip"); });
    }

    static bool IsOffered() {
        const auto* welcome = Scenes::Active().FindComponent<WelcomePopup>(Inactive::Include);
        return welcome && welcome->IsActive();
    }
    static const UiText& Question() {
        for (const UiText* text : Scenes::FindComponents<UiText>()) {
            if (text->Text() == WelcomeQuestion) {
                return *text;
            }
        }
        throw std::runtime_error("The question is not shown");
    }

    RecordedAnalytics Events;
    Player Game{{.Start = [this] {
        Events.Install();
        StartGame();
    }}};
    GameShortcuts Shortcuts{Game};
};

TEST_F(TutorialJourney, TheQuestionTypesInAndASkipEndsTheTourForGood) {
    EXPECT_TRUE(IsOffered());
    EXPECT_EQ(Events.Count("tutorial:10"), 1);
    // It types in over two seconds.
    Game.Wait(0.5f);
    EXPECT_GT(Question().VisibleCharacters, 0);
    EXPECT_LT(Question().VisibleCharacters, std::string_view(WelcomeQuestion).size() / 2);
    Game.Wait(1.6f);
    EXPECT_EQ(Question().VisibleCharacters, -1);

    Game.Tap("Skip");
    Game.Wait(0.5f);
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(Events.Count("tutorial:0"), 1);
    EXPECT_EQ(Preferences::GetInt("TutorialFinishedKey"), 1);
    EXPECT_EQ(Preferences::GetInt("TUTORIALENDEDKEY"), 1);

    Events.Clear();
    Shortcuts.Open(Shortcuts.LocationNames().back());
    Game.Wait(1);
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(Events.Count("tutorial:"), 0);
}

}  // namespace
}  // namespace plonx
