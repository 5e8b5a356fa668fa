/*
 * Checks how the location camera pans, zooms, follows and shakes, by comparing its position and
 * zoom before and after simulated input. Movement() gives the true position, which the camera node
 * may leave during a shake, and Zoom() the camera size, where a smaller number means a closer
 * view. Gestures() holds the running actions and blocks that decide whether a finger or the wheel
 * may steer at all. Expected numbers follow from the view's half extents: the zoom vertically, and
 * the zoom times the aspect ratio horizontally.
 */
#include "authored/screens/kit/ui_builder.h"
#include "engine/render/camera.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_shake_service.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/objects/behaviours/camera_follow_target.h"
#include "harness/location_test.h"

namespace plonx {
namespace {

class LocationCamera : public LocationTest {
protected:
    // Looked up on each call and not stored, so it also holds after a test restarts the game.
    static CameraMovement& Movement() { return Service<CameraMovement>(); }
    static CameraZoom& Zoom() { return Service<CameraZoom>(); }
    static InteractionMergeManager& Gestures() { return Service<InteractionMergeManager>(); }
    static Vec2 Position() { return Movement().CurrentPos(); }

    // Really drags the camera when panning is allowed, so a caller that compares positions has to
    // read them afresh afterwards.
    bool Pans(Vec2 from = EmptySpace) {
        const Vec2 before = Position();
        Game.Drag(from, from + Vec2(60, 0), 0.1f);
        return Position() != before;
    }

    // Moves the second finger from 200 to 200 + pixels away from the first. A positive value
    // spreads the fingers and zooms in, a negative one brings them together and zooms out.
    void Spread(float pixels) {
        Game.Down(0, EmptySpace);
        Game.Down(1, EmptySpace + Vec2(200, 0));
        Game.Slide(1, EmptySpace + Vec2(200 + pixels, 0), 0.1f);
        Game.Up(1);
        Game.Up(0);
    }
};

TEST_F(LocationCamera, TheWorldStaysUnderAPanningFingerOnEveryFrameAtEveryZoom) {
    constexpr int Frames = 36;
    for (const float zoom : {1.0f, 12.0f}) {
        Zoom().ChangeCameraZoom(zoom);
        // The world point under the finger at the start; drawn back to the screen, it should stay
        // under the finger.
        const Vec2 held = Service<Camera>().ScreenToWorld(EmptySpace);
        float stray = 0;
        Game.Down(0, EmptySpace);
        for (int frame = 1; frame <= Frames; ++frame) {
            // The cast keeps the fraction from being an integer division, which would give 0 until
            // the last frame.
            const Vec2 finger = EmptySpace + Vec2(300, -100) * (static_cast<float>(frame) / Frames);
            Game.Move(0, finger);
            // Keeps the worst frame, so a camera that lags on the way and catches up at the end
            // still fails.
            stray = std::max(stray, Distance(Game.ToScreen(held), finger));
        }
        Game.Up(0);
        EXPECT_LT(stray, 1) << zoom;
    }
}

TEST_F(LocationCamera, PanningStopsAtTheBordersAndZoomingOutPushesTheViewInward) {
    // An aspect ratio of 2 makes the view twice as wide as high; the restart follows the change of
    // options.
    Game.Options().Width = 2 * Game.Options().Height;
    Game.Restart();
    Shortcuts.FinishStarting();
    Zoom().ChangeCameraZoom(10);
    Movement().Setup({145, 145}, {50, 60});
    Game.Drag(EmptySpace, EmptySpace - Vec2(300, 300));
    // At zoom 10 the view reaches 20 sideways and 10 up. The area of 145 reaches 72.5 from its
    // centre, so the camera stops at 72.5 - 20 = 52.5 and 72.5 - 10 = 62.5.
    EXPECT_EQ(Position(), Vec2(52.5f, 62.5f));

    Zoom().Zoom(-2);
    // Zooming out by 2 gives half extents of 24 and 12, and the limits move in to 48.5 and 60.5.
    EXPECT_EQ(Position(), Vec2(48.5f, 60.5f));

    Movement().Setup({30, 145}, {-9, -900});
    // An area 30 wide is narrower than the view of 48, so x settles in the centre. The height
    // still has room, and -900 is held at -60.5.
    EXPECT_EQ(Position(), Vec2(0, -60.5f));
}

TEST_F(LocationCamera, OnlyAFreeFingerOnEmptySpaceOrGroundPans) {
    EXPECT_TRUE(Pans(Game.ToScreen({0, -0.5f})));
    // The same drag begun on an object belongs to that object and leaves the camera where it is.
    EXPECT_FALSE(Pans(Game.ToScreen(Spawn("crate", {0, 0.19f}).GetNode().Position())));

    using enum InteractionCode;
    for (const InteractionCode code : {ObjectRotation, Following}) {
        Gestures().AddAction(code);
        EXPECT_FALSE(Pans());
        // Ended before the next code is added, so each code is shown to block by itself.
        Gestures().EndAction(code);
    }
    Gestures().SetFunctionBlock(FunctionBlockersFlags::BlockCameraMove);
    EXPECT_FALSE(Pans());
}

TEST_F(LocationCamera, APinchZoomsWithinTheLimitsAndDoesNotPan) {
    Zoom()._zoomSpeed = 0.001f;
    Zoom().ChangeCameraZoom(5);
    const Vec2 before = Position();
    Spread(100);
    // 100 pixels at 0.001 each take 0.1 off the size of 5.
    EXPECT_NEAR(Zoom().CurrentZoom(), 4.9f, 1e-4f);
    EXPECT_EQ(Position(), before);
    // The pinch has to take its own key back, or the zoom would count as running after the fingers
    // are gone.
    EXPECT_FALSE(Gestures().HasInteractionKeys({InteractionCode::CameraZoom}));

    Zoom().ChangeCameraZoom(50);
    // Setting the zoom directly is not held to MaxZoomValue; the pinch below is, and brings it
    // back to that limit.
    EXPECT_EQ(Zoom().CurrentZoom(), 50);
    Spread(-100);
    EXPECT_EQ(Zoom().CurrentZoom(), Zoom().MaxZoomValue);

    Gestures().SetFunctionBlock(FunctionBlockersFlags::BlockCameraZoom);
    Spread(100);
    EXPECT_EQ(Zoom().CurrentZoom(), Zoom().MaxZoomValue);
}

TEST_F(LocationCamera, TheLastMoveOfAFingerThatNowRestsDoesNotZoom) {
    Zoom()._zoomSpeed = 0.001f;
    Zoom().ChangeCameraZoom(5);
    Game.Down(0, EmptySpace);
    // Leaves a last movement of 30 pixels on finger 0, which then rests. Counting it again during
    // the pinch would shift the result away from 5 - 0.1 = 4.9.
    Game.Move(0, EmptySpace + Vec2(30, 0));
    Game.Down(1, EmptySpace + Vec2(200, 0));
    Game.Slide(1, EmptySpace + Vec2(300, 0), 0.1f);
    EXPECT_NEAR(Zoom().CurrentZoom(), 4.9f, 1e-4f);
}

TEST_F(LocationCamera, TheWheelZoomsUnlessItIsBlockedOrOverTheInterface) {
    const float start = Zoom().CurrentZoom();
    Game.TurnWheel(2, EmptySpace);
    EXPECT_LT(Zoom().CurrentZoom(), start);
    Game.TurnWheel(-2, EmptySpace);
    EXPECT_NEAR(Zoom().CurrentZoom(), start, 1e-4f);

    // Both blocked turns below go the same way, so they could not cancel out, and the one exact
    // comparison at the end covers them both.
    const float settled = Zoom().CurrentZoom();
    Gestures().AddAction(InteractionCode::DragAndDrop);
    Game.TurnWheel(1, EmptySpace);
    Gestures().EndAction(InteractionCode::DragAndDrop);
    UiBuilder::Screen(Scenes::Active().AddRoot("Cover")).Backdrop();
    // Lets a frame pass with the backdrop in place before the wheel is turned over it.
    Game.RunFrames(1);
    Game.TurnWheel(1, EmptySpace);
    EXPECT_EQ(Zoom().CurrentZoom(), settled);
}

TEST_F(LocationCamera, AZoomThatCannotBeShownGivesTheNearestView) {
    float announced = 0;
    Zoom().OnCameraZoomChanged.Subscribe(RunOwner(), [&](float zoom) { announced = zoom; });
    // NaN compares false with every number, so an ordinary clamp would let it through. Infinity
    // also ends at the nearest view, not at the farthest.
    for (const float zoom : {0.0f, -3.0f, NAN, INFINITY}) {
        // Starts from a valid zoom each time, so the limit has to be reached anew and not left
        // over from the case before.
        Zoom().ChangeCameraZoom(4);
        Zoom().ChangeCameraZoom(zoom);
        EXPECT_EQ(Zoom().CurrentZoom(), Zoom().MinZoomBorders) << zoom;
        EXPECT_EQ(announced, Zoom().MinZoomBorders) << zoom;
    }
}

TEST_F(LocationCamera, ALockKeepsItsTargetInTheMiddleAndBlocksPanningUntilItIsReleased) {
    Node& crate = Spawn("crate", {59, 6}).GetNode();
    Movement().EnableFollowingTarget(&crate.EnsureComponent<CameraFollowTarget>());
    for (int frame = 0; frame < 30; ++frame) {
        Game.RunFrames(1);
        // Compared with the position the crate is drawn at, and exactly, on each of the 30 frames.
        ASSERT_EQ(Position(), crate.DrawPosition());
    }
    // Shows that the crate has dropped from y = 6, so the camera was following something that
    // moves.
    EXPECT_LT(Position().y, 5.9f);

    crate.Destroy();
    Game.RunFrames(1);
    // Losing the target does not end the lock: panning stays blocked until the lock is released
    // explicitly.
    EXPECT_FALSE(Pans());
    Movement().DisableFollowingTarget();
    EXPECT_TRUE(Pans());
}

TEST_F(LocationCamera, AGlideZoomsEvenInAPauseButMovesOnlyWithTimeAndUntilItIsStopped) {
    Node& target = Scenes::Active().AddRoot("Target", {10, 4});
    Time::SetScale(0);
    // The target at (10, 4) and the offset of 1 put the goal at (11, 4); 1.5 is the zoom that the
    // glide ends at.
    Movement().CameraTargetFollower().FollowCameraToTarget(target, {1, 0, 0}, 6, 1.5f);
    const Vec2 paused = Position();
    Game.Wait(1.1f);
    EXPECT_EQ(Zoom().CurrentZoom(), 1.5f);
    // The zoom arrived during the pause, while the position waits for game time.
    EXPECT_EQ(Position(), paused);

    Time::SetScale(1);
    Game.Wait(1.5f);
    EXPECT_LT(Distance(Position(), {11, 4}), 0.01f);

    Movement().CameraTargetFollower().TryStopFollowingTarget();
    // Moved away after the stop, so a camera still attached would leave (11, 4).
    target.SetPosition({});
    Game.Wait(0.2f);
    EXPECT_LT(Distance(Position(), {11, 4}), 0.01f);
}

TEST_F(LocationCamera, OverlappingShakesLeaveTheTruePositionAloneAndEndStraight) {
    const Node& camera = Service<Camera>().GetNode();
    auto& shaker = Service<CameraShakeService>();
    const Vec2 rest = Position();
    for (const float power : {100.0f, 1.5f, 0.0f}) {
        shaker.ExplosionShake(power);
        // Shorter than a shake lasts, so the next one begins on top of the last.
        Game.Wait(0.05f);
        EXPECT_NE(camera.Position(), rest);
        EXPECT_NE(camera.Rotation(), 0);
        // The shake moves and turns the node, while the position that panning and borders work
        // with stays put.
        EXPECT_EQ(Position(), rest);
    }
    Game.Wait(1);
    shaker.IsExplosionShakeEnabled = false;
    shaker.ExplosionShake(100);
    Game.Wait(0.05f);
    // Holds two things at once: the earlier shakes ended without leaving an offset or a tilt, and
    // a disabled shake adds none.
    EXPECT_EQ(camera.Position(), rest);
    EXPECT_EQ(camera.Rotation(), 0);
}

// Half of 5 is 2.5 and goes down to 2, while half of 7 is 3.5 and goes up to 4. Rounding halves
// upward would give 3 for the first.
TEST(CameraShakeParams, HalfASwingRoundsToTheEvenCount) {
    EXPECT_EQ(CameraShakeParams{.Vibrato = 5}.Scaled(0.5f).Vibrato, 2);
    EXPECT_EQ(CameraShakeParams{.Vibrato = 7}.Scaled(0.5f).Vibrato, 4);
}

}  // namespace
}  // namespace plonx
