/*
 * Exercises the panels that open over a selected object, for resizing, turning, extending,
 * copying, heating and naming, mostly by dragging and pressing their controls as a finger would. A
 * typical test spawns an object, opens a panel with Run, works its handles or arrows on the
 * screen, and then reads the object back in world units. Running the same function again closes
 * its panel, so tests tap empty sky before reopening one. Several tests place objects near the
 * screen edges, the HUD or other objects, where the controls have to move or disappear.
 */
#include <fmt/format.h>

#include "engine/physics/body.h"
#include "engine/physics/colliders/collider.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/pointer/raycast.h"
#include "engine/ui/text/world_text.h"
#include "engine/ui/ui_rect.h"
#include "game/content/props/rotation_inverter.h"
#include "game/functions_tools/composite/composite_object_parts_controller.h"
#include "game/functions_tools/handlers/copy_paste_function_handler.h"
#include "game/functions_tools/handlers/extend_function_handler.h"
#include "game/functions_tools/handlers/resize_function_handler.h"
#include "game/functions_tools/names/add_name_function_handler.h"
#include "game/functions_tools/names/object_name_panel.h"
#include "game/functions_tools/panels/change_temperature_function_panel.h"
#include "game/functions_tools/panels/extend_function_panel.h"
#include "game/functions_tools/panels/extend_function_panel_button.h"
#include "game/functions_tools/panels/interactable_object_canvas.h"
#include "game/functions_tools/panels/object_rotate_angle.h"
#include "game/functions_tools/panels/object_rotate_panel.h"
#include "game/functions_tools/panels/object_rotate_stick.h"
#include "game/functions_tools/panels/reachable_area.h"
#include "game/functions_tools/panels/resize_object_slider.h"
#include "game/objects/geometry/non_scalable_object.h"
#include "game/objects/health/abstract_health_controller.h"
#include "game/objects/health/death_data.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "game/saves/rewind/rewind_service.h"
#include "harness/function_bench.h"

namespace plonx {

namespace {

using FunctionPanels = FunctionBench;

TEST_F(FunctionPanels, ResizingKeepsTheMirrorTheBoundsAndTheProportions) {
    struct Case {
        Vec2 From;
        bool Proportionally;
        Vec2 Delta;
        Vec2 Expected;
    };
    ObjectController& block = Spawn("concrete_block", {0, 2});
    Run(functions::Resize(), block);
    // Deltas add to the size of the scale, not to its signed value: -2 with 0.5 becomes -2.5 and
    // stays mirrored. A proportional resize takes the smaller growth of the two axes: from {2, 1}
    // by 0.5 each, x would grow 1.25 times and y 1.5 times, so both grow 1.25 times, and with no y
    // delta nothing grows. The last two rows hit the limits of 10 and 0.25.
    for (const auto& [from, proportionally, delta, expected] : {
             Case{{1, 1}, true, {0.5f, 0.5f}, {1.5f, 1.5f}},
             Case{{-2, 1}, false, {0.5f, 0}, {-2.5f, 1}},
             Case{{2, 1}, true, {0.5f, 0.5f}, {2.5f, 1.25f}},
             Case{{2, 1}, true, {0.5f, 0}, {2, 1}},
             Case{{1, 1}, false, {50, 0}, {10, 1}},
             Case{{-0.5f, 1}, false, {-3, 0}, {-0.25f, 1}},
         }) {
        // Sets the start of each row under the open panel, so the handler has to work from the
        // scale the object has now, not from the one it had when the panel opened.
        block.GetNode().SetLocalScale(Vec3(from, 1));
        Service<ResizeFunctionHandler>().ResizeObject(proportionally, delta);
        EXPECT_NEAR(block.GetNode().LocalScale().x, expected.x, 1e-5f);
        EXPECT_NEAR(block.GetNode().LocalScale().y, expected.y, 1e-5f);
    }
}

TEST_F(FunctionPanels, AHandleResizesAlongItsOwnAxisOfATurnedObject) {
    ObjectController& block = Spawn("concrete_block", {0, 1.5f});
    Node& node = block.GetNode();
    // After a quarter turn the object's x axis points up the screen, so the upper handle changes
    // x: a sideways drag does nothing, and an upward one widens x alone.
    node.SetRotation(90);
    auto& marker = node.AddChild("Marker").AddComponent<NonScalableObject>();
    // Tied to the block's scale controller, so the marker has to undo its parent's growth and keep
    // a world scale of 1.
    marker._scaleController = PartOf<ObjectScaleController>(block);
    Run(functions::Resize(), block);
    EXPECT_EQ(Handles().size(), 8);

    DragHandle({0, 1}, {40, 0});
    EXPECT_NEAR(node.LocalScale().x, 1, 1e-4f);
    DragHandle({0, 1}, {0, 40});
    EXPECT_GT(node.LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(node.LocalScale().y, 1);
    EXPECT_EQ(node.Position(), Vec2(0, 1.5f));
    EXPECT_FLOAT_EQ(marker.GetNode().LossyScale().x, 1);

    // A copy, so that setting Discrete leaves the data behind ResizeEvenly() as it was.
    const auto inSteps =
        std::make_shared<ResizeFunctionData>(static_cast<ResizeFunctionData&>(*functions::ResizeEvenly()));
    inSteps->Discrete = true;
    ObjectController& other = Spawn("concrete_block", {-2, 1.5f});
    Run(inSteps, other);
    EXPECT_EQ(Handles().size(), 4);
    // Twenty pixels are too few for a step, but they are not lost: the second drag brings the sum
    // to 40, and the scale jumps from 1 to 1.25.
    DragHandle({1, 1}, {20, 20});
    EXPECT_FLOAT_EQ(other.GetNode().LocalScale().x, 1);
    DragHandle({1, 1}, {20, 20});
    EXPECT_FLOAT_EQ(other.GetNode().LocalScale().y, 1.25f);
}

TEST_F(FunctionPanels, ACornerGrowsEachSideAsFarAsAnEdgeThatIsMovedAsFar) {
    ObjectController& edged = Spawn("concrete_block", {-1.5f, 1.5f});
    Run(functions::Resize(), edged);
    DragHandle({1, 0}, {30, 0});
    const float grown = edged.GetNode().LocalScale().x - 1;
    ASSERT_GT(grown, 0.1f);

    ObjectController& cornered = Spawn("concrete_block", {1.5f, 1.5f});
    Run(functions::Resize(), cornered);
    // This is 30 pixels on each axis, not 30 along the diagonal, so each side has to grow as much
    // as it did from the edge handle.
    DragHandle({1, 1}, {30, 30});
    EXPECT_NEAR(cornered.GetNode().LocalScale().x - 1, grown, 1e-4f);
    EXPECT_NEAR(cornered.GetNode().LocalScale().y - 1, grown, 1e-4f);
}

TEST_F(FunctionPanels, TheKnobTurnsACrateOrACharacterAndLetsGoOfTheGesture) {
    for (const char* item : {"crate", "human_ragdoll"}) {
        SCOPED_TRACE(item);
        ObjectController& object = Spawn(item, {0, 1.2f});
        const Node& pose = PoseNodeOf(object);
        Run(functions::Rotate(), object);
        const auto& panel = Service<ObjectRotatePanel>();
        const Vec2 pivot = Game.ToScreen(pose.Position());
        const Vec2 knob = panel.ObjectRotateStick->HandlePos();
        Game.Down(0, knob);
        Game.Slide(0, pivot + Rotated(knob - pivot, 190), 0.1f);
        // 190 and -170 degrees are the same turn, so DeltaAngle compares them round the circle;
        // the label shows the form between -180 and 180.
        EXPECT_NEAR(DeltaAngle(190, pose.Rotation()), 0, 0.4f);
        EXPECT_EQ(panel.ObjectRotateAngle->AngleText->Text(), "-170°");

        // With the finger still down.
        Run(functions::Destroy(), object);
        // No release has come yet, so the gesture has to be given up because the object goes, not
        // because the finger does.
        EXPECT_FALSE(Service<InteractionMergeManager>().HasInteractionKeys({InteractionCode::ObjectRotation}));
        Game.Up(0);
    }
}

TEST_F(FunctionPanels, LabelsChangeSidesAtTheEdgeOfTheScreen) {
    // Near the top right corner, where labels in their usual places would run off the screen: the
    // height label has to go to the left of the object and the angle below it.
    ObjectController& crate = Spawn("crate", Game.ToWorld({1750, 880}));
    Run(functions::Resize(), crate);
    EXPECT_LT(UiRect::Of(Service<ObjectResizePanel>().heightSizeText->GetNode()).WorldCenter().x, 1750);
    Run(functions::Rotate(), crate);
    EXPECT_LT(Service<ObjectRotatePanel>().ObjectRotateAngle->GetNode().Position().y, 800);
}

/// Whether a finger at a screen point meets the node or a node below it, and nothing of the HUD.
bool Reaches(Vec2 screenPoint, const Node& node) {
    // A point off the screen is not raycast and counts as missed, while a hit on a child counts
    // for the node.
    const Node* hit = Rect{{0, 0}, Screen::Size()}.Contains(screenPoint) ? TopGraphicAt(screenPoint) : nullptr;
    return hit && hit->IsAtOrBelow(node);
}

/// Whether all of a rectangle is on the screen, with nothing over it that takes hits on another canvas.
bool IsInView(const UiRect& rect) {
    const Canvas* own = Canvas::RootOf(rect.GetNode());
    const Rect area = rect.LocalRect();
    // A grid of 25 points, with corners, edges and centre, stands in for the whole area. Hitting
    // nothing is fine, and so is a hit on the same canvas; a point off the screen or under another
    // canvas fails the rectangle at once.
    for (const float x : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        for (const float y : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            const Vec2 point = rect.LocalToScreen(area.Min + (area.Size() * Vec2(x, y)));
            const Node* hit = TopGraphicAt(point);
            if (!Rect{{0, 0}, Screen::Size()}.Contains(point) || (hit && Canvas::RootOf(*hit) != own)) {
                return false;
            }
        }
    }
    return true;
}

/// The screen rectangle round the object that the panels are fitted over.
Rect ObjectBounds() {
    return GameShortcuts::Service<InteractableObjectCanvas>().BaseRectTransform->ScreenBounds();
}

TEST_F(FunctionPanels, ControlsByTheEdgesAndTheHudStayWithinReach) {
    for (const auto [width, height] : {std::pair(1920, 1080), std::pair(1280, 720)}) {
        // A new screen size needs a restart, and the restart needs SetUp again for the bench to
        // work on the new game. A size already in use skips both.
        if (Game.Options().Width != width) {
            Game.Options().Width = width;
            Game.Options().Height = height;
            Game.Restart();
            SetUp();
        }
        const Vec2 screenSize = Screen::Size();
        // An arrow farther off than this would be taken for another object's.
        const float nearObject = 0.25f * screenSize.y;
        // Fractions of the screen: by the time controls, the logo, the main list, the right edge, the top, and half
        // under the logo.
        for (const Vec2 place : {Vec2(0.94f, 0.85f), Vec2(0.1f, 0.86f), Vec2(0.1f, 0.55f), Vec2(0.98f, 0.5f),
                                 Vec2(0.5f, 0.97f), Vec2(0.08f, 0.95f)}) {
            SCOPED_TRACE(fmt::format("{}x{} at {}, {}", width, height, place.x, place.y));
            const Ref<ObjectController> crate = Spawn("crate", Game.ToWorld(place * screenSize));

            Run(functions::Copy(), *crate);
            const auto shown = std::ranges::count_if(
                Scenes::FindComponents<ExtendFunctionPanelButton>(),
                [](const ExtendFunctionPanelButton* button) { return button->GetNode().IsActiveInHierarchy(); });
            EXPECT_GE(shown, 4);
            EXPECT_EQ(CountOf("PasteButton") + CountOf("RemoveButton"), shown);
            const Vec2 middle = Game.ToScreen(PoseNodeOf(*crate).Position());
            for (const Player::Control& control : Game.Controls()) {
                if (control.Name == "PasteButton") {
                    EXPECT_LT(Distance(control.Point, middle), nearObject);
                }
            }

            Run(functions::Rotate(), *crate);
            const ObjectRotateStick& stick = *Service<ObjectRotatePanel>().ObjectRotateStick;
            EXPECT_TRUE(Reaches(stick.HandlePos(), stick.RotationHandle->GetNode()));
            EXPECT_TRUE(IsInView(UiRect::Of(Service<ObjectRotatePanel>().ObjectRotateAngle->GetNode())));

            Run(functions::Resize(), *crate);
            for (const Ref<UiText>& text :
                 {Service<ObjectResizePanel>().heightSizeText, Service<ObjectResizePanel>().widthSizeText}) {
                const UiRect& plate = UiRect::Of(*text->GetNode().Parent());
                EXPECT_TRUE(IsInView(plate));
                EXPECT_FALSE(plate.ScreenBounds().Overlaps(ObjectBounds()));
            }
            Run(functions::Temperature(), *crate);
            const UiRect& field = UiRect::Of(Service<ChangeTemperatureFunctionPanel>().GetNode());
            EXPECT_TRUE(IsInView(field));
            EXPECT_FALSE(field.ScreenBounds().Overlaps(ObjectBounds()));
            // The next place starts without this crate, which could otherwise get in the way of
            // the copy arrows.
            Run(functions::Destroy(), *crate);
        }
    }
}

TEST_F(FunctionPanels, AKnobTurnedAwayFromTheHudTurnsTheObjectAsFarAsTheFinger) {
    ObjectController& crate = Spawn("crate", Game.ToWorld(Vec2(0.94f, 0.85f) * Screen::Size()));
    Run(functions::Rotate(), crate);
    const Vec2 pivot = Game.ToScreen(PoseNodeOf(crate).Position());
    const Vec2 knob = Service<ObjectRotatePanel>().ObjectRotateStick->HandlePos();
    EXPECT_GT(std::abs(DeltaAngle(90, AngleOf(knob - pivot))), 10);
    Game.Down(0, knob);
    Game.Slide(0, pivot + Rotated(knob - pivot, -60), 0.1f);
    // The object turns by the -60 degrees that the finger moved. If it took the knob's own angle
    // instead, the shifted start would be added to the turn.
    EXPECT_NEAR(DeltaAngle(-60, PoseNodeOf(crate).Rotation()), 0, 0.4f);
    Game.Up(0);
}

TEST_F(FunctionPanels, ControlsWithRoomKeepToTheObject) {
    ObjectController& crate = Spawn("crate", {0, 2});
    Run(functions::Copy(), crate);
    const Vec2 middle = Game.ToScreen(PoseNodeOf(crate).Position());
    EXPECT_NEAR(Farthest("PasteButton", {1, 0}).y, middle.y, 1);
    EXPECT_NEAR(Farthest("PasteButton", {0, 1}).x, middle.x, 1);
    EXPECT_NEAR(Farthest("PasteButton", {1, 0}).x - middle.x, middle.x - Farthest("PasteButton", {-1, 0}).x, 1);

    Run(functions::Rotate(), crate);
    const Vec2 knob = Service<ObjectRotatePanel>().ObjectRotateStick->HandlePos();
    EXPECT_NEAR(knob.x, middle.x, 1);
    EXPECT_GT(knob.y, middle.y);

    Run(functions::Temperature(), crate);
    ASSERT_EQ(crate.GetNode().GetComponentsInChildren<Collider>().size(), 1);
    // With one collider, its bounds are those of the whole body, so the field can be expected 0.3
    // units above its top.
    const Rect body = PartOf<Collider>(crate).Bounds();
    const Vec2 field = Service<ChangeTemperatureFunctionPanel>().GetNode().Position();
    EXPECT_LT(Distance(field, Game.ToScreen({body.Center().x, body.Max.y + 0.3f})), 1);
}

TEST_F(FunctionPanels, AnArrowOfAMirroredBlockTestsAndFillsTheSideThatItPointsTo) {
    ObjectController& block = Spawn("concrete_block", {0, 0.5f});
    Spawn("concrete_block", {1.1f, 0.5f});
    // The neighbour covers x 0.6 to 1.6 and the ground lies under the block, so just up and left
    // have room. Flipping reverses the block's own x axis, and a test along that axis would offer
    // the wrong side.
    Run(functions::Flip(), block);

    Run(functions::Extend(), block);
    EXPECT_EQ(CountOf("ExtendButton"), 2);
    Press("ExtendButton", {-1, 0});
    EXPECT_NEAR(PiecesOf(block).at(0)->GetNode().Position().x, -1, 1e-4f);
    EXPECT_EQ(Vec2(PiecesOf(block).at(0)->GetNode().LocalScale()), Vec2(1, 1));

    ObjectController& crate = Spawn("crate", {2.5f, 2});
    Run(functions::Flip(), crate);
    Run(functions::Copy(), crate);
    Press("PasteButton", {1, 0});
    EXPECT_GT(WholeObjects().back()->GetNode().Position().x, 2.8f);
}

TEST_F(FunctionPanels, ACopyIsOfferedWhereverItFitsAndNowhereElse) {
    ObjectController& crate = Spawn("crate", {-2, 2.5f});
    Spawn("concrete_block", {-0.7f, 2.5f});
    Spawn("concrete_block", {-4.1f, 2.5f});
    // Counts the arrows to the left and right: the crate stands at x -2, and an arrow within 0.1
    // of that is above or below it.
    const auto sidewaysArrows = [this] {
        return std::ranges::count_if(Game.Controls(), [this](const Player::Control& control) {
            return control.Name == "PasteButton" && std::abs(Game.ToWorld(control.Point).x + 2) > 0.1f;
        });
    };
    // The near faces of the neighbours are at x -1.2 and -3.6, which is 0.8 and 1.6 from the
    // crate's middle: room enough at scale 1, and too little at scale 3.
    Run(functions::Copy(), crate);
    EXPECT_EQ(sidewaysArrows(), 2);
    Choose(EmptySky);

    // Now a copy would reach into the block on the left, and one on the right into the other.
    crate.GetNode().SetLocalScale({3, 3, 1});
    Run(functions::Copy(), crate);
    EXPECT_EQ(sidewaysArrows(), 0);
    EXPECT_GT(CountOf("PasteButton"), 0);
}

TEST_F(FunctionPanels, TheFirstPieceOffersNoRoomWhereAnotherPieceStands) {
    ObjectController& block = Spawn("concrete_block", {0, 2});
    Run(functions::Extend(), block);
    Press("ExtendButton", {1, 0});
    Choose(EmptySky);

    Run(functions::Extend(), block);
    // In the air all four sides were free; the new piece takes the right one, which leaves three.
    EXPECT_EQ(CountOf("ExtendButton"), 3);
    // The right side is taken, so whichever arrow this presses, the second piece has to stand
    // about a block's width away from the first.
    Press("ExtendButton", {1, 0});
    ASSERT_EQ(PiecesOf(block).size(), 2);
    EXPECT_GT(Distance(PiecesOf(block)[0]->GetNode().LocalPosition(), PiecesOf(block)[1]->GetNode().LocalPosition()),
              0.9f);
}

TEST_F(FunctionPanels, TheExtendButtonClosesThePanelWhereverItHasMovedTo) {
    ObjectController& block = Spawn("concrete_block", {0, 2});
    const auto& panel = Service<ExtendFunctionPanel>();
    Run(functions::Extend(), block);
    Press("ExtendButton", {1, 0});
    ASSERT_TRUE(panel.IsEnabled());
    // The panel now stands on the new piece, whose keeper is not the one that it was opened for.
    Service<ExtendFunctionHandler>().HandleFunction(functions::Extend(), Menu(*PiecesOf(block).back()));
    Game.RunFrames(2);
    EXPECT_FALSE(panel.IsEnabled());
}

TEST_F(FunctionPanels, ExtendingOrCopyingWhatIsNoLongerAnObjectOnlySaysSo) {
    const LogCapture log;
    // Has a menu component but no object controller, as if its object had gone. Both handlers are
    // called directly, since Run starts from an ObjectController.
    auto& loose = Scenes::Active().AddRoot("Loose").AddComponent<InteractableObject>();
    Service<ExtendFunctionHandler>().ExtendObject(Service<ExtendFunctionPanel>(), loose, EnumDirection::Right);
    Service<CopyPasteFunctionHandler>().CopyPasteObject(loose, EnumDirection::Right, {1, 1});
    EXPECT_TRUE(log.Contains("Loose cannot be extended: it has gone"));
    EXPECT_TRUE(log.Contains("Loose cannot be copied: it has gone"));
    EXPECT_EQ(TrackedCount(), 0);

    ObjectController& block = Spawn("concrete_block", {0, 2});
    Service<ExtendFunctionPanel>().GetNode().Destroy();
    Game.RunFrames(1);
    Run(functions::Extend(), block);
    EXPECT_TRUE(log.Contains("The panel of Extend has gone"));
}

TEST_F(FunctionPanels, RemovingPiecesStepsBackAndTheLastTakesTheObjectWithIt) {
    const Ref<ObjectController> block = Spawn("concrete_block", {-1, 0.5f});
    Run(functions::Extend(), *block);
    Press("ExtendButton", {1, 0});
    Press("ExtendButton", {1, 0});
    // Not so soon that it would be a double tap on the arrow.
    Game.Wait(0.5f);

    Press("RemoveButton", {});
    ASSERT_EQ(PiecesOf(*block).size(), 1);
    // The pieces stood at x 0 and 1. Taking the outer one away moves the button back to the piece
    // at 0.
    EXPECT_NEAR(Game.ToWorld(Farthest("RemoveButton", {})).x, 0, 0.05f);
    // The last added piece does not go alone: the block and its tracking end with it, and the
    // rotation gesture is given back.
    Press("RemoveButton", {});
    EXPECT_FALSE(block);
    EXPECT_EQ(TrackedCount(), 0);
    EXPECT_FALSE(Blocks(FunctionBlockersFlags::BlockRotation));
}

TEST_F(FunctionPanels, PiecesBreakAndLeaveTheTrackerWithTheirObject) {
    ObjectController& block = Spawn("wooden_block", {0, 0.5f});
    Run(functions::Extend(), block);
    Press("ExtendButton", {1, 0});
    std::optional<DamageType> cause;
    PiecesOf(block).at(0)->OnDeath.Subscribe(RunOwner(),
                                             [&](ObjectController&, const DeathData& death) { cause = death.Reason; });
    block.ObjectHealthController->ForceDestroy({.Reason = DamageType::Cut});
    Game.RunFrames(3);
    EXPECT_EQ(cause, DamageType::Cut);

    ObjectController& other = Spawn("concrete_block", {-2, 2});
    // The total without this block. Pieces are tracked too, so the destruction has to take both
    // out of the count.
    const int before = TrackedCount() - 1;
    Run(functions::Extend(), other);
    Press("ExtendButton", {1, 0});
    Run(functions::Destroy(), other);
    EXPECT_EQ(TrackedCount(), before);
}

TEST_F(FunctionPanels, ARewindTakesAPieceAwayAndLeavesTheObject) {
    const Ref<ObjectController> block = Spawn("concrete_block", {0, 0.5f});
    Service<TimeScaleService>().SetTimeScale(1);
    Run(functions::Extend(), *block);
    // Gives the history two seconds with the block alone, so the rewind can go back past the
    // extension and still find the block.
    Game.Wait(2);
    Press("ExtendButton", {1, 0});
    Game.Wait(0.5f);
    ASSERT_EQ(TrackedCount(), 2);

    Service<RewindService>().StartRewindingData();
    Game.WaitUntil([] { return TrackedCount() < 2; });
    Game.RunFrames(5);
    Service<RewindService>().StopRewindingData();
    ASSERT_TRUE(block);
    EXPECT_TRUE(PiecesOf(*block).empty());
}

TEST_F(FunctionPanels, ACopyOfACharacterLandsBesideWhereItStandsNow) {
    ObjectController& person = Spawn("human_ragdoll", {-2, 2});
    // The pose is moved away from the spawn point. A copy placed from where the character was
    // spawned would come out near (-2, 2), not beside (1, 1).
    PoseNodeOf(person).SetPosition({1, 1});
    Run(functions::Copy(), person);
    Press("PasteButton", {1, 0});
    ASSERT_EQ(WholeObjects().size(), 2);
    const Vec2 copy = PoseNodeOf(*WholeObjects().back()).Position();
    EXPECT_NEAR(copy.y, 1, 0.02f);
    EXPECT_NEAR(copy.x, 1.35f, 0.2f);
}

TEST_F(FunctionPanels, OnlyAFiniteNumberBecomesTheTemperature) {
    ObjectController& brick = Spawn("brick", {0, 1});
    const auto& heat = PartOf<ObjectTemperatureController>(brick);
    Run(functions::Temperature(), brick);
    // The order of the rows matters: the first sets -12.5 and shows that spaces round a number are
    // ignored, the refused texts must leave that value, and +3 shows that the field still works
    // afterwards. 1e60 is written as a number but is too large for a float, so it is refused like
    // inf.
    for (const auto& [text, expected] : std::initializer_list<std::pair<std::string, float>>{{" -12.5 ", -12.5f},
                                                                                             {"nan", -12.5f},
                                                                                             {"inf", -12.5f},
                                                                                             {"1e60", -12.5f},
                                                                                             {"7x", -12.5f},
                                                                                             {"", -12.5f},
                                                                                             {"+3", 3}}) {
        Service<ChangeTemperatureFunctionPanel>()._temperatureInput->OnSubmit.Fire(text);
        EXPECT_EQ(heat.Temperature(), expected) << text;
    }
}

TEST_F(FunctionPanels, ANameIsReplacedStaysReadableAndIsSaved) {
    for (ObjectController* object : {&Spawn("plank", {-1, 1}), &Spawn("human_ragdoll", {1, 1})}) {
        // Named twice, so that the second name has to replace the first: later each object must
        // have one label, not two.
        for (const char* name : {"First", "Second"}) {
            Run(functions::Name(), *object);
            Game.Type(name);
            Game.PressKey(Key::Enter);
            Game.RunFrames(2);
        }
        // Mirrors the object after the label exists, so the label has to turn back for its text to
        // be read.
        Run(functions::Flip(), *object);
    }
    // Run on the live objects and again on the loaded ones. An ASSERT in a lambda leaves just the
    // lambda, so a failure in the first check does not keep the second from running.
    const auto check = [](const std::vector<ObjectController*>& objects) {
        ASSERT_EQ(objects.size(), 2);
        for (ObjectController* object : objects) {
            const auto labels = object->GetNode().GetComponentsInChildren<WorldText>();
            ASSERT_EQ(labels.size(), 1);
            EXPECT_EQ(labels[0]->Text(), "Second");
            EXPECT_FALSE(labels[0]->GetNode().IsMirrored());
            EXPECT_GT(labels[0]->GetNode().Position().y, PoseNodeOf(*object).Position().y);
        }
    };
    check(WholeObjects());
    check(SaveAndLoad());
}

TEST_F(FunctionPanels, AnInverterTurnsItsNodesAgainstTheObjectOfThePanel) {
    Node& holder = Scenes::Active().AddRoot("Holder");
    holder.SetLocalRotation(270);
    Node& child = holder.AddChild("Child");
    Scenes::Active().Services().AddComponent<RotationInverter>(holder).childrenToInvertRotation = {child};
    Game.RunFrames(1);
    // 270 + 90 is a full turn, so the child stands upright in the world.
    EXPECT_FLOAT_EQ(child.LocalRotation(), 90);

    ObjectController& crate = Spawn("crate", {0, 1});
    crate.GetNode().SetRotation(30);
    Run(functions::Copy(), crate);
    // The panel now belongs to an object turned by 30, so 360 - 270 - 30 = 60: the child turns as
    // far the other way as the object does.
    EXPECT_FLOAT_EQ(child.LocalRotation(), 60);
}

TEST_F(FunctionPanels, ACopySpendsAUseOfALimitedObjectAndNoneIsMadeOnceTheyAreSpent) {
    const auto bombs = [] {
        return std::ranges::count_if(Scenes::FindComponents<ObjectController>(), [](ObjectController* object) {
            return object->DefaultInitializationModel()->Id == "bomb";
        });
    };
    ObjectController& bomb = Spawn("bomb", {0, 2});
    // Four attempts against three uses: the fourth must leave the count as it is. Empty sky is
    // tapped each time so that Copy opens the panel anew.
    for (int press = 0; press < 4; ++press) {
        Run(functions::Copy(), bomb);
        Press("PasteButton", {1, 0});
        Choose(EmptySky);
    }
    EXPECT_EQ(bombs(), 1 + 3) << "three uses, and then no more copies";
}

}  // namespace

}  // namespace plonx
