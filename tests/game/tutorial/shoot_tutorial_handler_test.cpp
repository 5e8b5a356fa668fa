/*
 * Plays the shooting step of the tutorial against the real HUD and checks its count, its ending
 * and how it puts the scene back. The tests place objects, start Handle(), close the gesture hint,
 * fire with the keyboard and read the progress out of the popup's text. The handler is built
 * directly where its count or its release is needed, by the factory where the choice of handler
 * matters, and inside a SandboxTutorialService where a failure has to pass through a whole run. A
 * finger held on the empty sky matters throughout: both the end of the step and the return of a
 * carried weapon wait for its release.
 */
#include "authored/catalogue/catalogue.h"
#include "engine/physics/body.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/hud/game_gui.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/saves/applying/object_initializer.h"
#include "game/saves/applying/object_reconstructor.h"
#include "game/services/consent/gdpr_service.h"
#include "game/tutorial/data/tutorial_sequence.h"
#include "game/tutorial/dude/tutorial_dude_popup.h"
#include "game/tutorial/gif/gif_popup.h"
#include "game/tutorial/hand/hand_tutorial_service.h"
#include "game/tutorial/handlers/shoot_tutorial_handler.h"
#include "game/tutorial/knowledge/window_tutorial_service.h"
#include "game/tutorial/sandbox_tutorial_service.h"
#include "harness/hud_test.h"

namespace plonx {
namespace {

class ShootTutorialHandlerTest : public HudTest {
protected:
    // Builds a fresh step on each call, so no test sees another's changes. ShootCount is the goal
    // that the popup shows after the slash, as in "0 / 3".
    static std::shared_ptr<ShootTutorialSequence> ShootStep() {
        auto step = std::make_shared<ShootTutorialSequence>();
        step->ShooterExampleData = CatalogueEntry("pistol");
        step->ShootCount = 3;
        step->DudeStep = TutorialDudeStep::ShootBullets;
        step->AnalyticsName = "shoot";
        step->ShootPerformedCode = "shot";
        step->RoadSignPath = "03.gif";
        step->Title = "SHOOT";
        return step;
    }

    // Returns the concrete type, because the tests call ShotCount(), StopRoutines() and Release()
    // on it. The caller has to keep the handler alive for as long as its task runs.
    std::unique_ptr<ShootTutorialHandler> Handler() {
        return std::make_unique<ShootTutorialHandler>(
            ShootStep(),
            ShootTutorialHandler::Services{Service<ObjectTracker>(), Gui(), Popup(), Service<CameraMovement>(),
                                           Service<CameraZoom>(), Service<ObjectInitializer>(),
                                           Service<ObjectReconstructor>(), Service<ObjectDestructionService>(),
                                           Service<ObjectsSpawner>(), Service<UITutorialTutorialFactory>()});
    }

    static TutorialDudePopup& Popup() { return Find<TutorialDudePopup>(); }
    static std::string Said() { return Ref(Popup()._dialog)->Text(); }
    static bool Says(std::string_view text) { return Said().find(text) != std::string::npos; }

    /// Waits for the hint of the gesture and closes it.
    void CloseHint() {
        // The hint is not there at once, hence the wait before the check. A failed ASSERT leaves
        // only this helper, and the calling test goes on after it.
        Game.Wait(0.5f);
        ASSERT_TRUE(Find<PopupRoadSign>().GetNode().IsActiveInHierarchy());
        Game.Tap("GotIt");
        Game.Wait(0.5f);
    }

    void Shoot() {
        // One press is one shot for the running step: every call made before the goal is reached
        // raises the count by one.
        Game.PressKey(Key::Space);
        Game.Wait(0.6f);
    }

    static long Count(const std::string& name) {
        // The comparison is exact and minds the case. An object spawned by the id "crate" is
        // listed as "Crate", so the tests count it under that name.
        return std::ranges::count(GameShortcuts::Objects(), name, &GameShortcuts::PlacedObject::Name);
    }
};

TEST_F(ShootTutorialHandlerTest, AStepWhoseWeaponIsNotPlacedPassesAtOnceWithTheHudUntouched) {
    Place("crate", 0);
    const TutorialHandlerPtr handler = Service<TutorialHandlerFactory>().CreateHandler(ShootStep());
    // The factory gives back a general handler pointer, so the cast proves that it chose the
    // handler by the type of the step.
    ASSERT_TRUE(dynamic_cast<ShootTutorialHandler*>(handler.get()));
    const Task<> handled = handler->Handle();
    // Checked before any frame has run, which means that Handle() must reach its end within the
    // call itself. The frames that follow would bring out a HUD change made late.
    EXPECT_TRUE(handled.IsDone());
    Game.RunFrames(2);
    EXPECT_FALSE(Gui().LogoMode());
    EXPECT_FALSE(Popup().GetNode().IsActiveSelf());
}

TEST_F(ShootTutorialHandlerTest, ShotsCountUpAndTheStepEndsOnceNoFingerIsDown) {
    Place("pistol", 0);
    const auto handler = Handler();
    const Task<> handled = handler->Handle();
    CloseHint();
    EXPECT_TRUE(Gui().LogoMode());
    EXPECT_TRUE(Popup().GetNode().IsActiveSelf());
    EXPECT_TRUE(Says("0 / 3")) << Said();
    EXPECT_EQ(Camera::Main()->OrthographicSize, 2);
    Shoot();
    EXPECT_TRUE(Says("1 / 3")) << Said();
    Shoot();
    EXPECT_TRUE(Says("2 / 3")) << Said();

    // The finger goes down before the third shot, so the goal is reached while a touch is still
    // held. The count shows "3 / 3" but the task stays open until Up, and then ends within two
    // frames.
    Game.Down(0, EmptySky);
    Shoot();
    EXPECT_TRUE(Says("3 / 3")) << Said();
    EXPECT_FALSE(handled.IsDone());
    Game.Up(0);
    Game.RunFrames(2);
    EXPECT_TRUE(handled.IsDone());
    EXPECT_EQ(handler->ShotCount(), 3);
    EXPECT_FALSE(Gui().LogoMode());
    EXPECT_FALSE(Popup().GetNode().IsActiveSelf());
    // A button graphic that still took hits would go on catching touches after the popup is gone.
    EXPECT_FALSE(Ref(Popup()._dudeButtonGraphic)->TakesHits);
    // Shots after the step change nothing.
    Shoot();
    EXPECT_EQ(handler->ShotCount(), 3);
}

TEST_F(ShootTutorialHandlerTest, AWeaponTakenFarPutsTheSceneBackOnReleaseAndTheCountStays) {
    // The two distances lie on either side of the limit of 4 units: 3.9 leaves the scene as it is,
    // 4.1 puts it back.
    for (const float distance : {3.9f, 4.1f}) {
        SCOPED_TRACE(distance);
        ObjectController& pistol = Place("pistol", 0);
        ObjectController& crate = Place("crate", 2.5f);
        // Both positions are copied now, since the pistol is moved and the crate destroyed before
        // they are compared.
        const Vec2 start = pistol.GetNode().Position();
        const Vec2 crateStart = crate.GetNode().Position();
        const auto handler = Handler();
        const Task<> handled = handler->Handle();
        CloseHint();
        Shoot();

        // All changes are made while the finger is down, because the handler acts on the release.
        // The missing crate and the extra barrel show that the whole scene is restored and not
        // just the weapon.
        Game.Down(0, EmptySky);
        Service<ObjectDestructionService>().DestroyByObject(crate.GetNode());
        Spawn("barrel", {-3, 0.5f});
        pistol.GetNode().SetPosition(start + Vec2{distance, 0});
        Game.RunFrames(2);
        // Makes sure the crate is really gone before the release, so that a count of 1 afterwards
        // can only mean a rebuilt one.
        EXPECT_EQ(Count("Crate"), 0);
        Game.Up(0);
        Game.RunFrames(3);

        const bool isPutBack = distance > 4;
        // Compares two truths, so it checks both cases: at 3.9 the pistol must not be near its
        // start, at 4.1 it must be.
        EXPECT_EQ(Length(pistol.GetNode().Position() - start) < 0.2f, isPutBack);
        EXPECT_EQ(Count("Crate"), isPutBack ? 1 : 0);
        EXPECT_EQ(Count("Barrel"), isPutBack ? 0 : 1);
        if (isPutBack) {
            for (const GameShortcuts::PlacedObject& object : GameShortcuts::Objects()) {
                if (object.Name == "Crate") {
                    EXPECT_LT(Length(object.Position - crateStart), 0.2f);
                }
            }
            // A weapon put back with its old speed would fly off again, so every body under its
            // root has to be nearly at rest, inactive ones included.
            for (const Body* body : pistol.GetNode().Root().GetComponentsInChildren<Body>(Inactive::Include)) {
                EXPECT_LT(Length(body->Velocity()), 0.5f);
            }
        }
        EXPECT_EQ(handler->ShotCount(), 1);
        EXPECT_TRUE(Says("1 / 3")) << Said();
        EXPECT_FALSE(handled.IsDone());

        // A second throw is watched from the same place.
        if (isPutBack) {
            Game.Wait(1.2f);
            Game.Down(0, EmptySky);
            pistol.GetNode().SetPosition(start + Vec2{-distance, 0});
            Game.RunFrames(2);
            Game.Up(0);
            Game.RunFrames(3);
            EXPECT_LT(Length(pistol.GetNode().Position() - start), 0.2f);
        }
        // The step stands at one shot of three and would go on running, so it is stopped and
        // released by hand. Emptying the scene then lets the next distance start with one pistol
        // and one crate.
        handler->StopRoutines();
        handler->Release();
        for (const TrackedObjectData& entry : Service<ObjectTracker>().GetAllTrackedObjects()) {
            Service<ObjectDestructionService>().DestroyByObject(*entry.SceneObject);
        }
        Game.RunFrames(2);
    }
}

TEST_F(ShootTutorialHandlerTest, AStepThatFailsInTheRunGivesTheHudBack) {
    Place("pistol", 0);
    auto& lines = Service<TutorialDudeData>().ScreenPresentation;
    // Takes the popup's line for this step out of the shared data, and the popup fails when asked
    // for a line it lacks. That makes the step fail in the middle of its run.
    std::erase_if(lines, [](const auto& line) { return line.DudeStep == TutorialDudeStep::ShootBullets; });
    auto script = std::make_shared<DotTutorialSequenceData>();
    script->TutorialSequences = {ShootStep()};
    SandboxTutorialService runner(script, nullptr, Service<TutorialHandlerFactory>(), Service<HandTutorialService>(),
                                  Service<InteractionMergeManager>(), Service<GDPRService>());
    // The tour has been skipped on the way in.
    Preferences::DeleteKey(SandboxTutorialService::TutorialFinishedKey);
    const Task<> run = runner.RunSequence();
    CloseHint();
    // The run comes to an end in spite of the failed step, but it must not store the key that
    // marks the tutorial as finished.
    EXPECT_TRUE(run.IsDone());
    Game.RunFrames(3);
    EXPECT_FALSE(Gui().LogoMode());
    EXPECT_FALSE(Preferences::HasKey(SandboxTutorialService::TutorialFinishedKey));
}

}  // namespace
}  // namespace plonx
