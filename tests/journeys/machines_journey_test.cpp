/*
 * Builds small machines from library items and tools, runs them, and checks how the joined parts
 * move. Items are placed and joined while time stands still, then the pause is lifted and the
 * physics decides the outcome. Most tests also save and load on the way, after which objects are
 * found again by position or through their joints, since references taken earlier belong to the
 * scene before the load.
 */
#include "engine/render/particles/particle_system.h"
#include "engine/ui/controls/ui_slider.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/functions_tools/activation/activation_command_source.h"
#include "game/functions_tools/joints/controllers/spawnable_tool_controller.h"
#include "game/functions_tools/outlines/object_outline.h"
#include "game/functions_tools/panels/object_rotate_angle.h"
#include "game/functions_tools/panels/object_rotate_panel.h"
#include "game/hud/time/time_scale_panel.h"
#include "game/hud/tools/undo_item.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "harness/function_bench.h"

namespace plonx {
namespace {

/// Machines that are built by touch alone. It starts paused, and points are in the world.
class MachinesJourney : public FunctionBench {
protected:
    static Vec2 At(const Component& part) { return part.GetNode().Position(); }
    // Gives the signed turn from upright, so a rotation of 350 reads as -10 and can be compared
    // with values around 0.
    static float AngleOf(const Component& part) { return DeltaAngle(0, part.GetNode().Rotation()); }
    static std::vector<SpawnableToolController*> Joints() { return Scenes::FindComponents<SpawnableToolController>(); }
    static bool IsRunning(const ObjectController& gadget) { return PartOf<IActivatable>(gadget).IsActivated(); }

    // Picks the whole object whose position is closest, however far away that is, and needs at
    // least one to exist.
    static ObjectController& ObjectNear(Vec2 point) {
        return *std::ranges::min(WholeObjects(), {}, [point](const auto* it) { return Distance(At(*it), point); });
    }

    ObjectController& PlaceFrozen(std::string_view item, Vec2 point) {
        ObjectController& object = Hud.DragOut(item, point);
        Use("Freeze", object);
        return object;
    }

    void Draw(Vec2 from, Vec2 to) { Game.Drag(Game.ToScreen(from), Game.ToScreen(to), 0.1f); }

    // Both ends have to lie on the objects to be joined. Tool mode is left at the end, so later
    // drags move objects again.
    void Join(std::string_view tool, Vec2 from, Vec2 to) {
        Hud.PickTool(tool);
        Draw(from, to);
        Hud.LeaveToolMode();
    }

    void TapWith(std::string_view tool, std::initializer_list<Vec2> points) {
        Hud.PickTool(tool);
        for (const Vec2 point : points) {
            Game.Tap(Game.ToScreen(point));
        }
        Hud.LeaveToolMode();
    }

    // Flips the pause whatever its state, so a test has to keep count: the first call starts time,
    // the next one stops it.
    void TogglePause() { Game.Tap("StartStopToggle"); }

    /// Holds the object, and circles a second finger a quarter turn about it. Returns what the label then says.
    std::string TurnByAQuarter(const ObjectController& object, float way) {
        const Vec2 center = At(object);
        Game.Down(0, Game.ToScreen(center));
        // For a way of 1 the second finger goes from 45 to 135 degrees, counterclockwise. For -1
        // it goes from 135 to 45, clockwise.
        Game.Down(1, Game.ToScreen(center + DirectionOf(90 - 45 * way)));
        Game.Slide(1, Game.ToScreen(center + DirectionOf(90 + 45 * way)), 0.1f);
        Game.RunFrames(2);
        // The text is taken while both fingers are still down, after two frames for the turn to
        // reach the label.
        std::string label = Service<ObjectRotatePanel>().ObjectRotateAngle->AngleText->Text();
        Game.Up(1);
        Game.Up(0);
        return label;
    }

    // One full press and release: the button runs under the weight and stops once that is deleted.
    // Time has to be running for the weight to fall.
    void DropWeightOn(const ObjectController& button) {
        ObjectController& weight = Hud.DragOut("Weight", At(button) + Vec2(0, 0.35f));
        Game.Wait(0.6f);
        EXPECT_TRUE(IsRunning(button));
        Use("Delete", weight);
        EXPECT_FALSE(IsRunning(button));
    }
};

TEST_F(MachinesJourney, RopesAreDrawnInAPauseUndoneSavedAndGoWithAnEnd) {
    // The anchor and the post are kept as points, not references, so they can still be used after
    // the load.
    const Vec2 anchor = At(PlaceFrozen("Crate", {-1, 2}));
    const Vec2 post = At(PlaceFrozen("Crate", {0, 1}));
    ObjectController& load = Hud.DragOut("Crate", {2, 2});
    Hud.Open(MainListViewItem::Time);
    const UiSlider& slider = *Gui().TimeScalePanel->ScaleSlider;
    Game.Drag(slider.Handle->WorldCenter(), UiRect::Of(slider.GetNode()).WorldCenter());
    const float speed = Time::Scale();
    EXPECT_NEAR(speed, 0.5f, 0.01f);

    Hud.PickTool("Steel Rope");
    // Picking the tool stops time by itself. Leaving it has to restore the half speed set above,
    // not the full speed.
    EXPECT_EQ(Time::Scale(), 0);
    const float length = Distance(anchor, At(load));
    Draw(anchor, At(load));
    Draw(post, At(load) - Vec2(0, 0.1f));
    Draw(post + Vec2(0, 0.1f), anchor - Vec2(0, 0.1f));
    // This stroke is about 0.05 long and starts and ends on the post, so it makes no rope: four
    // strokes leave three entries.
    Draw(post - Vec2(0.1f, 0.1f), post - Vec2(0.05f, 0.1f));
    const std::vector<UndoItem*> entries = Scenes::FindComponents<UndoItem>();
    ASSERT_EQ(entries.size(), 3);
    // Undoing the middle entry removes the rope from post to load. The rope from anchor to load is
    // needed for the length check, and the one from post to anchor is what remains when the load
    // is deleted.
    Choose(entries[1]->UndoButton->RectTransform().WorldCenter());
    Hud.LeaveToolMode();
    EXPECT_EQ(Time::Scale(), speed);
    EXPECT_EQ(Service<ObjectTracker>().GetNumCurrentTypeObject(ObjectType::Tool), 2);
    EXPECT_EQ(Scenes::FindComponents<ConnectingToolPoint>().size(), 4);
    EXPECT_TRUE(PartOf<ObjectOutline>(ObjectNear(post)).IsOutlineEnabled()) << "Its menu is shown";

    const Vec2 saved = At(load);
    SaveAndLoad();
    TogglePause();
    ObjectController& loaded = ObjectNear(saved);
    Game.Down(0, PointOn(loaded));
    // The finger pulls to about 4.3 units from the anchor, while the rope is about 3 long, so the
    // load has to stop short of the finger at the rope's length.
    Game.Slide(0, Game.ToScreen({3.3f, 1.5f}), 0.3f);
    Game.Wait(0.5f);
    EXPECT_NEAR(Distance(At(loaded), anchor), length, 0.05f);
    Game.Up(0);

    TogglePause();
    Use("Delete", loaded);
    EXPECT_EQ(Joints().size(), 1);
}

TEST_F(MachinesJourney, HitchedCratesTurnAsOneAStapledOneDoesNotAndANailedOneSwings) {
    ObjectController& held = Hud.DragOut("Crate", {0, 1.2f});
    const ObjectController& hitched = Hud.DragOut("Crate", {0.6f, 1.2f});
    ObjectController& nailed = Hud.DragOut("Crate", {2, 1.5f});
    Join("Rigid Hitch", {0.12f, 1.08f}, {0.5f, 1.08f});
    EXPECT_EQ(TurnByAQuarter(held, 1), "90°");
    EXPECT_NEAR(AngleOf(held), 90, 0.5f);
    EXPECT_NEAR(AngleOf(hitched), 90, 0.5f);
    // The hitched crate began 0.6 to the right of the held one. A quarter turn about the centre
    // (0, 1.2) carries it to 0.6 above, at (0, 1.8).
    EXPECT_LT(Distance(At(hitched), {0, 1.8f}), 0.02f);

    TapWith("Staple", {{-0.13f, 1.08f}});
    TurnByAQuarter(held, 1);
    // Without the staple this second quarter turn would bring the crate to 180 degrees.
    EXPECT_NEAR(AngleOf(held), 90, 0.5f);

    // The nail sits 0.14 to the right of the centre, so the crate's weight makes it swing. The
    // centre has to stay on a circle of that radius.
    const Vec2 nail = At(nailed) + Vec2(0.14f, 0);
    TapWith("Nail Pin", {nail});
    TogglePause();
    float widestSwing = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Game.RunFrames(1);
        // Checked on each of the 120 frames, so a nail that gives way for a moment is caught too.
        ASSERT_NEAR(Distance(At(nailed), nail), 0.14f, 0.02f);
        widestSwing = std::max(widestSwing, std::abs(AngleOf(nailed)));
    }
    // The centre starts level with the nail and hangs straight below it after 90 degrees, so more
    // than 90 means it swung through to the other side.
    EXPECT_GT(widestSwing, 90);
}

TEST_F(MachinesJourney, AButtonSwitchesAThrusterForAsLongAsTheyAreWired) {
    const Vec2 button = At(PlaceFrozen("Activation Button", {0, 1}));
    const Vec2 thruster = At(PlaceFrozen("Thruster", {2, 1}));
    Hud.PickTool("Activation Wire");
    Draw(button, thruster);
    // A second wire between the same two objects, from slightly different points, must not add
    // another joint.
    Draw(button + Vec2(-0.08f, 0), thruster + Vec2(0, 0.1f));
    Hud.LeaveToolMode();
    ASSERT_EQ(Joints().size(), 1);

    TogglePause();
    // Each press flips the thruster, and it keeps its state after the button is released: the
    // first press leaves it on, the second off.
    for (const bool isOn : {true, false}) {
        DropWeightOn(ObjectNear(button));
        EXPECT_EQ(IsRunning(ObjectNear(thruster)), isOn);
    }
    EXPECT_EQ(ObjectNear(thruster).GetNode().GetComponentInChildren<ParticleSystem>(), nullptr);

    SaveAndLoad();
    TogglePause();
    ASSERT_EQ(Joints().size(), 1);
    // The wire was drawn from the button to the thruster, so its start point leads to the button
    // and its end point to the thruster, also after a load.
    const ObjectController& loadedButton = *Joints()[0]->StartPoint()->TargetObjectController();
    const ObjectController& loadedThruster = *Joints()[0]->EndPoint()->TargetObjectController();
    DropWeightOn(loadedButton);
    EXPECT_TRUE(IsRunning(loadedThruster));

    // The eraser is tapped halfway along the wire, at about (1, 1), clear of both objects. The
    // thruster was left running, and a press that no longer reaches it leaves it so.
    TapWith("Eraser", {Mix(button, thruster, 0.5f)});
    DropWeightOn(loadedButton);
    EXPECT_TRUE(IsRunning(loadedThruster));
    EXPECT_TRUE(Scenes::FindComponents<ActivationCommandSource>().empty());
    EXPECT_TRUE(Scenes::FindComponents<ActivationCommandTarget>().empty());
}

TEST_F(MachinesJourney, ARocketCartRollsAwayInOnePieceAfterALoad) {
    Hud.DragOut("Long Plank", {0.5f, 0.35f});
    Hud.DragOut("Wheel", {-0.1f, 0.3f});
    Hud.DragOut("Wheel", {1.1f, 0.3f});
    TurnByAQuarter(Hud.DragOut("Thruster", {-0.3f, 0.7f}), -1);
    // Each hinge is put at a wheel, at a height where the wheel and the plank overlap, so that it
    // joins the two.
    TapWith("Hinge Joint", {{-0.1f, 0.33f}, {1.1f, 0.33f}});
    Join("Rigid Hitch", {-0.2f, 0.7f}, {0.3f, 0.35f});
    SaveAndLoad();

    // The pause has not been lifted yet, so the parts still lie where they were placed and can be
    // found by those points.
    const ObjectController& plank = ObjectNear({0.5f, 0.35f});
    ObjectController& thruster = ObjectNear({-0.3f, 0.7f});
    Use("Activate", thruster);
    TogglePause();
    Game.Wait(1.5f);
    EXPECT_GT(At(plank).x, 4);
    EXPECT_NEAR(AngleOf(plank), 0, 10);
    // The thruster was placed 0.8 behind the plank's centre, from 0.5 to -0.3. Keeping that gap
    // shows that the hitch held during the ride.
    EXPECT_NEAR(At(plank).x - At(thruster).x, 0.8f, 0.08f);
    EXPECT_EQ(Joints().size(), 3);
}

}  // namespace
}  // namespace plonx
