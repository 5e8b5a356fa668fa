/*
 * Plays the guided tour of a new player twice: once skipped at the welcome question, and once
 * followed until the first human stands in the sandbox. Set-up brings both tests to the same
 * offer. From there they tap and drag as the tour asks, and compare its current stage, the target
 * of the pointing hand, the locks on the interface and the reported events. The steps build on one
 * another, so a tap left out or moved stops the tour before the later checks.
 */
#include <gtest/gtest.h>

#include "authored/scenes/location_scene.h"
#include "authored/tutorial/onboarding.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "game/hud/game_gui.h"
#include "game/hud/library/library_panel.h"
#include "game/hud/sandbox_ui_state_handler.h"
#include "game/input_ui/lists/list_view_item.h"
#include "game/objects/catalogue/objects_data_libraries.h"
#include "game/tutorial/dots/red_dot_placement.h"
#include "game/tutorial/game_gui_dot_mapper.h"
#include "game/tutorial/hand/hand_tutorial_service.h"
#include "game/tutorial/hand/tutorial_hand.h"
#include "game/tutorial/panel/tutorial_panel.h"
#include "game/tutorial/sandbox_tutorial_service.h"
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
        // Waits for conditions and not for fixed times, since loading has no known length. The
        // consent comes first, and the sandbox has to be both open and offering the skip before a
        // test begins.
        Game.WaitUntil([&] { return Game.CanPress("OK"); });
        Game.Tap("OK");
        Game.WaitUntil([&] { return Game.SceneName() == SandboxSceneName && Game.CanPress("Skip"); });
    }

    static bool IsOffered() {
        // Includes inactive nodes, so a popup that exists but is hidden is found and then reported
        // as not offered.
        const auto* welcome = Scenes::Active().FindComponent<WelcomePopup>(Inactive::Include);
        return welcome && welcome->IsActive();
    }
    static const UiText& Question() {
        for (const UiText* text : Scenes::FindComponents<UiText>()) {
            // The label holds the full question from the start, even while just a part of it is
            // visible, so it can be found by its text during the typing.
            if (text->Text() == WelcomeQuestion) {
                return *text;
            }
        }
        throw std::runtime_error("The question is not shown");
    }

    template <class T>
    static T& Service() {
        return GameShortcuts::Service<T>();
    }
    static GameGUI& Gui() { return Service<GameGUI>(); }
    static TutorialPanel& Panel() { return Service<TutorialPanel>(); }
    static Vec2 CentreOf(const Component& part) { return UiRect::Of(part.GetNode()).ScreenBounds().Center(); }
    // Meant for comparing which stage is current; the pointer does not keep the stage alive once
    // the tour moves on.
    static const TutorialSequence* Stage() { return Service<SandboxTutorialService>().CurrentStage().get(); }
    /// Where the hand points, if anywhere.
    static const RedDotPlacement* HandTarget() {
        // Null both without a hand and with a hand that has no target.
        const TutorialHand* hand = Service<HandTutorialService>().Hand();
        return hand ? hand->Target.Get() : nullptr;
    }
    std::vector<std::string> TourKeys() const {
        std::vector<std::string> keys;
        for (const std::string& event : Events.Of("design", "tutorial:")) {
            // Keeps what stands before the first space, so parameters are dropped; an event
            // without a space is kept whole.
            keys.push_back(event.substr(0, event.find(' ')));
        }
        return keys;
    }

    // Declared before Game because its start function uses it, and members are constructed in this
    // order.
    RecordedAnalytics Events;
    Player Game{{.Start = [this] {
        // Recording begins before the game starts, so events of the first screens are caught too.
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
    // After a quarter of the typing time some characters show, but fewer than half.
    EXPECT_GT(Question().VisibleCharacters, 0);
    EXPECT_LT(Question().VisibleCharacters, std::string_view(WelcomeQuestion).size() / 2);
    Game.Wait(1.6f);
    // -1 stands for the whole text, reached 2.1 s after the start of the waits.
    EXPECT_EQ(Question().VisibleCharacters, -1);

    Game.Tap("Skip");
    Game.Wait(0.5f);
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(Events.Count("tutorial:0"), 1);
    EXPECT_EQ(Preferences::GetInt("TutorialFinishedKey"), 1);
    EXPECT_EQ(Preferences::GetInt("TUTORIALENDEDKEY"), 1);

    // Cleared so that the last check counts just what opening another location reports.
    Events.Clear();
    Shortcuts.Open(Shortcuts.LocationNames().back());
    Game.Wait(1);
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(Events.Count("tutorial:"), 0);
}

TEST_F(TutorialJourney, TheFirstStepsLeadIntoTheLibraryAndEndWhenTheHumanIsLetGo) {
    Game.Tap("Continue");
    Game.Wait(0.5f);
    // The first line hides the HUD until a tap anywhere.
    EXPECT_TRUE(Gui().LogoMode());
    // A further second without a tap shows that the line does not go away by itself.
    Game.Wait(1);
    EXPECT_TRUE(Gui().LogoMode());
    Game.Tap(Vec2{1500, 700});
    Game.Wait(0.5f);
    EXPECT_FALSE(Gui().LogoMode());

    // Two fingers neither move nor zoom the view.
    auto& camera = *Camera::Main();
    const Vec2 view = camera.GetNode().Position();
    const float zoom = camera.OrthographicSize;
    Game.Down(0, {1200, 500});
    Game.Down(1, {1500, 500});
    Game.Slide(1, {1800, 700}, 0.3f);
    Game.Slide(0, {1000, 300}, 0.3f);
    Game.Up(1);
    Game.Up(0);
    EXPECT_EQ(camera.GetNode().Position(), view);
    EXPECT_EQ(camera.OrthographicSize, zoom);

    // Only the library answers, and the dot, the hand and the frame go to it, then to the group.
    auto& ui = Service<SandboxUiStateHandler>();
    // A tap on the wrong menu entry must change nothing, and the hand keeps pointing at the
    // library.
    Game.Tap(CentreOf(Gui().GetMainMenuView(static_cast<int>(MainListViewItem::Tools))));
    Game.Wait(0.5f);
    EXPECT_NE(ui.MenuState, MainListViewItem::Tools);
    EXPECT_EQ(HandTarget(), GameGuiDotMapper::DotOf(&Gui().GetMainMenuView(0)));
    Game.Tap("Library");
    Game.Wait(0.7f);
    ASSERT_EQ(ui.MenuState, MainListViewItem::Library);
    const ListViewItem& group = *Ref(Gui().LibraryPanel->GetObjectGroupView(ObjectGroup::Living));
    EXPECT_EQ(HandTarget(), GameGuiDotMapper::DotOf(&group));
    EXPECT_TRUE(Panel().IsShown());
    Game.Tap(CentreOf(group));

    // The item cannot be dragged until 0.4 s after it shows, and no list scrolls.
    Game.WaitUntil([] { return Gui().LibraryPanel->GetItemView("human_ragdoll") != nullptr; });
    // Locked as soon as the item exists. The next wait of 0.45 s passes the 0.4 s limit, and the
    // drag below would not work before that.
    EXPECT_TRUE(Panel().IsLocked());
    Game.Wait(0.45f);
    EXPECT_FALSE(Panel().IsLocked());
    const ListViewItem& item = *Ref(Gui().LibraryPanel->GetItemView("human_ragdoll"));
    EXPECT_EQ(HandTarget(), GameGuiDotMapper::DotOf(&item));
    EXPECT_FALSE(Ref(Gui().LibraryPanel->LibraryItems)->GetNode().GetComponentInChildren<ScrollView>()->IsEnabled());

    // The step goes on while the finger is down, and ends when it lifts.
    const TutorialSequence* libraryStep = Stage();
    Game.Down(0, CentreOf(item));
    Game.Slide(0, Game.ToScreen({0, 1}), 0.5f);
    Game.Wait(0.3f);
    // The human is already out in the world here, but the step waits for the finger.
    EXPECT_EQ(Stage(), libraryStep);
    Game.Up(0);
    Game.RunFrames(2);
    EXPECT_NE(Stage(), libraryStep);
    // The whole list is compared, so a step that is skipped, repeated or reported out of order
    // fails.
    EXPECT_EQ(TourKeys(),
              (std::vector<std::string>{"tutorial:10", "tutorial:11", "tutorial:12", "tutorial:13", "tutorial:14"}));

    // Then the view comes close to the human, and the hand taps it.
    Game.Wait(1);
    EXPECT_EQ(camera.OrthographicSize, 2);
    const TutorialHand& hand = *Service<HandTutorialService>().Hand();
    EXPECT_EQ(hand.HandState, HandTutorialStep::TapObject);
    EXPECT_TRUE(hand.TargetObj);
}

}  // namespace
}  // namespace plonx
