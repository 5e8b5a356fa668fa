/*
 * Runs the shooting step of the tutorial through its handler and watches the guide's counter, the
 * hint popup and the task that ends with the step. The set-up arms a ragdoll, starts the step and
 * keeps its unfinished task, so a test can tell a full count from a finished step. By default the
 * hint is closed first; a derived fixture leaves it open to test the hint itself. The remaining
 * test throws the ragdoll to see the scene put back without losing the count.
 */
#include "authored/catalogue/catalogue.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/animated_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "game/tutorial/data/tutorial_sequence.h"
#include "game/tutorial/dude/tutorial_dude_popup.h"
#include "game/tutorial/gif/gif_popup.h"
#include "game/tutorial/handlers/tutorial_handler.h"
#include "harness/character_journey.h"

namespace plonx {
namespace {

/// The tour's shot at a human who holds a pistol.
class ShootStepJourney : public CharacterJourney {
protected:
    // The ragdoll must stand armed and settled before the handler starts. Handle() returns a task
    // that is stored rather than awaited, since it completes only after the shots the test has yet
    // to fire.
    void SetUp() override {
        CharacterJourney::SetUp();
        _ragdoll = Stand(0);
        _gun = &Arm(*_ragdoll).GetNode();
        Game.Wait(1);
        auto step = std::make_shared<ShootTutorialSequence>();
        step->ShooterExampleData = CatalogueEntry("pistol");
        step->ShootCount = 3;
        step->DudeStep = TutorialDudeStep::ShootBullets;
        step->RoadSignPath = "03.gif";
        step->Title = "SHOOT";
        step->Description = "Two fingers fire.";
        _handler = Service<TutorialHandlerFactory>().CreateHandler(step);
        _handled = _handler->Handle();
        Game.Wait(0.5f);
        // Calls the most derived override: the test framework runs SetUp() after the fixture is
        // fully constructed.
        if (ClosesHint()) {
            CloseHint();
        }
    }

    virtual bool ClosesHint() const { return true; }

    // Null when no hint is showing, which CloseHint() relies on to see that it has gone.
    static PopupRoadSign* Hint() { return Scenes::Active().FindComponent<PopupRoadSign>(); }

    void CloseHint() {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Hint());
        Game.Tap("Got it");
        Game.Wait(0.5f);
        ASSERT_FALSE(Hint());
    }

    // For example, Away(from, 0.2f, 0.1f) on a 1000 by 500 screen lies 200 across and 50 up from
    // the point.
    static std::string Said() { return Ref(Find<TutorialDudePopup>()._dialog)->Text(); }
    static bool Says(std::string_view text) { return Said().find(text) != std::string::npos; }
    /// So many widths and heights of the screen from a point.
    static Vec2 Away(Vec2 from, float x, float y = 0) { return from + Vec2(x, y) * Screen::Size(); }

    // Covers every body under the ragdoll's root node, inactive ones included, and allows a speed
    // of up to 0.5 for settling.
    bool AllAtRest() const {
        for (const Body* body : _ragdoll->GetNode().Root().GetComponentsInChildren<Body>(Inactive::Include)) {
            if (Length(body->Velocity()) > 0.5f) {
                return false;
            }
        }
        return true;
    }

    Ref<RagdollController> _ragdoll;
    Ref<Node> _gun;
    TutorialHandlerPtr _handler;
    Task<> _handled;
};

TEST_F(ShootStepJourney, TwoFingersAndSpaceCountToThreeAndTheStepEndsWithTheFingers) {
    EXPECT_TRUE(Gui().LogoMode());
    EXPECT_TRUE(Says("0 / 3")) << Said();
    EXPECT_EQ(Camera::Main()->OrthographicSize, 2);

    const Vec2 hold = PointOnBone(*_ragdoll);
    Game.Down(0, hold);
    // The first finger holds the ragdoll while the second moves a quarter of the screen's width,
    // from 0.2 to 0.45. That gesture counts as one shot, and lifting the fingers must not add
    // another.
    Game.Down(1, Away(hold, 0.2f, 0.1f));
    Game.Move(1, Away(hold, 0.45f, 0.1f));
    Game.RunFrames(2);
    EXPECT_TRUE(Says("1 / 3")) << Said();
    Game.Up(1);
    Game.Up(0);
    Game.Wait(0.5f);
    EXPECT_TRUE(Says("1 / 3")) << Said();

    Game.PressKey(Key::Space);
    Game.Wait(0.6f);
    EXPECT_TRUE(Says("2 / 3")) << Said();
    // A finger rests on empty sky during the third shot. The count reaches three, but the step
    // must wait until that finger is lifted.
    Game.Down(0, EmptySky);
    Game.PressKey(Key::Space);
    Game.Wait(0.6f);
    EXPECT_TRUE(Says("3 / 3")) << Said();
    EXPECT_FALSE(_handled.IsDone());
    Game.Up(0);
    Game.RunFrames(2);
    EXPECT_TRUE(_handled.IsDone());
    EXPECT_FALSE(Gui().LogoMode());
}

/// The same, stopped while the hint still shows.
class ShootHintJourney : public ShootStepJourney {
protected:
    bool ClosesHint() const override { return false; }
};

TEST_F(ShootHintJourney, TheHudHidesAndTheHintPlaysUntilClosedAndTheGuideOpensItAgain) {
    EXPECT_TRUE(Gui().LogoMode());
    ASSERT_TRUE(Hint());
    // The guide stays hidden while the hint is open; closing the hint brings it back with the
    // count.
    EXPECT_FALSE(Find<TutorialDudePopup>().GetNode().IsActiveSelf());
    auto& player = *Ref(Hint()->animatedImage);
    const int first = player.CurrentFrame();
    Game.Wait(0.3f);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NE(player.CurrentFrame(), first);
    EXPECT_EQ(Ref(Hint()->_title)->Text(), "SHOOT");

    CloseHint();
    EXPECT_TRUE(Says("0 / 3")) << Said();
    EXPECT_TRUE(Gui().LogoMode());
    // Taps the centre of the guide's button to reopen the hint. Opening and closing it again must
    // neither change the count nor end the step.
    Game.Tap(Ref(Find<TutorialDudePopup>()._dudeButton)->GetNode().GetComponent<UiRect>()->ScreenBounds().Center());
    Game.Wait(0.5f);
    ASSERT_TRUE(Hint());
    CloseHint();
    EXPECT_TRUE(Says("0 / 3")) << Said();
    EXPECT_FALSE(_handled.IsDone());
}

TEST_F(ShootStepJourney, AThrowThatCarriesTheGunFarPutsEverythingBackAtRestAndTheCountStays) {
    Game.PressKey(Key::Space);
    Game.Wait(0.6f);
    ASSERT_TRUE(Says("1 / 3")) << Said();
    // Copied before the throw, as the mark for both the distance travelled and the return.
    const Vec2 gunAt = _gun->Position();
    const Vec2 hold = PointOnBone(*_ragdoll);
    Game.Down(0, hold);
    Game.Slide(0, Away(hold, 0.49f, 0.45f), 0.2f);
    Game.Up(0);
    // It is put back only once it has come so far.
    Game.WaitUntil([&] { return Length(_gun->Position() - gunAt) > 4; }, 3);
    // Two frames after the limit is passed the gun must be within 0.3 of its start and all bodies
    // slow, so the return has to clear their velocities as well as their positions.
    Game.RunFrames(2);
    EXPECT_LT(Length(_gun->Position() - gunAt), 0.3f);
    EXPECT_TRUE(AllAtRest());
    EXPECT_TRUE(Says("1 / 3")) << Said();
    EXPECT_FALSE(_handled.IsDone());
}

}  // namespace
}  // namespace plonx
