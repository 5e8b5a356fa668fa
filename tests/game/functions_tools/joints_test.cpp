/*
 * Checks the tools that join objects, from ropes and hitches to pins, by using them as a player
 * would with fingers on the screen. A parameterized fixture joins a frozen crate to a loose one
 * and puts each tool through saving, rewinding, undoing and removal, with shared checks for a
 * working joint and for one that has gone without a trace. Single tests then cover interrupted
 * drawing, outlines, ragdoll limbs, groups, and the plain calculations behind line shapes and
 * saved offsets.
 */
#include <limits>

#include "engine/physics/joints/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/renderers/line_renderer.h"
#include "game/common/signals.h"
#include "game/functions_tools/joints/controllers/spawnable_tool_controller.h"
#include "game/functions_tools/joints/object_grouper_service.h"
#include "game/functions_tools/joints/points/connecting_tool_point_factory.h"
#include "game/functions_tools/joints/services/connecting_tool_manager_visualizer.h"
#include "game/functions_tools/joints/strategies/spawnable_tool_strategies_utils.h"
#include "game/functions_tools/joints/visualizers/abstract_line_visualizer.h"
#include "game/functions_tools/joints/visualizers/line_visualization_jobs.h"
#include "game/functions_tools/outlines/object_outline.h"
#include "game/functions_tools/tool_bench.h"
#include "game/objects/health/damagable.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/saves/rewind/rewind_service.h"

namespace plonx {
namespace {

/// What a joint does for the crate at its loose end.
enum class Grip { Hangs, HoldsStill, PassesThrough };

struct JointCase {
    const char* Tool;
    // True for a tool dragged from one crate to the other, false for one tapped at a single spot.
    bool IsDrawn;
    plonx::Grip Grip;

    /// A nail holds to the background only.
    bool HoldsToAnchor = true;
};

void PrintTo(const JointCase& joint, std::ostream* out) {
    *out << joint.Tool;
}

/// A frozen crate, and a tilted loose one that is joined to it.
class EveryJoint : public ToolBench, public testing::WithParamInterface<JointCase> {
protected:
    static constexpr float Tilt = 20;

    // Leaves the tool active on return, because the undo test needs its history; the other tests
    // call LeaveTool first.
    void SetUp() override {
        ToolBench::SetUp();
        // For the nail the anchor stands 2 to the left, out of reach of the tap at 0.12, so that
        // only the load is pinned.
        _anchor = SpawnFrozen("crate", {GetParam().HoldsToAnchor ? 0 : -2, 2.5f});
        _load = Spawn("crate", GetParam().IsDrawn ? Vec2(1, 2.5f) : Vec2(0.22f, 2.5f));
        _load->GetNode().SetRotation(Tilt);
        Pick(GetParam().Tool);
        // Taken after the tool is picked but before anything is joined, so rewinding to it has to
        // remove the joint.
        _unjoined = Snapshot();
        if (GetParam().IsDrawn) {
            Draw({0.08f, 2.5f}, {0.92f, 2.5f});
        } else {
            Tap({0.12f, 2.5f});
        }
        // Stops the test here if the gesture made no joint, or more than one.
        ASSERT_EQ(Tools().ActiveToolPerformedActions().size(), 1u);
    }

    // Handles from before a load or rewind may no longer point at the crates in the scene. The
    // crates are told apart by the frozen flag alone, so exactly one of them has to be frozen.
    void FindCratesAgain() {
        for (const Placed& crate : Objects(ObjectType::Environment)) {
            (crate->ObjectsPhysicsController->IsMovementFrozen() ? _anchor : _load) = crate;
        }
    }

    // Dereferences both crates, so both must still exist.
    bool CratesCollide() const {
        return !Physics::IsCollisionIgnored(*_anchor->ObjectsPhysicsController->ObjectCollider,
                                            *_load->ObjectsPhysicsController->ObjectCollider);
    }

    // Throws if there is no tool object, because of at(0).
    static const SpawnableToolController& TheJoint() {
        return Objects(ObjectType::Tool).at(0)->GetNode().RequireComponent<SpawnableToolController>();
    }

    // A joint with a line must have the line's two ends on its points. A pin has no line, so both
    // of its points must lie within 0.02 of the pin itself.
    static void ExpectDrawnAtItsPoints() {
        const SpawnableToolController& joint = TheJoint();
        const auto* line = joint.GetNode().GetComponent<LineRenderer>();
        const Vec2 start = line ? line->Points.front() : joint.GetNode().Position();
        const Vec2 end = line ? line->Points.back() : joint.GetNode().Position();
        EXPECT_LT(Distance(start, joint.StartPoint()->GetDrawPosition()), 0.02f);
        EXPECT_LT(Distance(end, joint.EndPoint()->GetDrawPosition()), 0.02f);
    }

    // Lets 0.9 s pass and can be called repeatedly, since it compares the load with where it was
    // at the start of the call and not with where it was spawned. The early return leaves out the
    // holding checks for a link that carries nothing.
    void ExpectItWorks() {
        ASSERT_EQ(Objects(ObjectType::Tool).size(), 1u);
        EXPECT_EQ(CountOf<ConnectingToolPoint>(), 2u);
        const Vec2 before = At(_load);
        const float angleBefore = AngleOf(_load);
        Game.Wait(0.9f);
        ExpectDrawnAtItsPoints();
        if (GetParam().Grip == Grip::PassesThrough) {
            EXPECT_FALSE(CratesCollide());
            return;
        }
        // The physics joint may sit on either crate, so both are counted and the sum has to be
        // one.
        EXPECT_EQ(_load->GetNode().GetComponents<Joint>().size() + _anchor->GetNode().GetComponents<Joint>().size(),
                  1u);
        // A crate on the ground is at about 0.2, so a load above 0.7 has not dropped away.
        EXPECT_GT(At(_load).y, 0.7f);
        if (GetParam().Grip == Grip::HoldsStill) {
            EXPECT_LT(Distance(At(_load), before), 0.06f);
            EXPECT_NEAR(AngleOf(_load), angleBefore, 3);
        }
    }

    // Checks the tracker's count as well as the live components, since either could keep a
    // leftover of the joint.
    void ExpectItHasGone() {
        EXPECT_EQ(Service<ObjectTracker>().GetNumCurrentTypeObject(ObjectType::Tool), 0);
        EXPECT_EQ(CountOf<SpawnableToolController>(), 0u);
        EXPECT_EQ(CountOf<ConnectingToolPoint>(), 0u);
        EXPECT_EQ(CountOf<Joint>(), 0u);
        // A removal may have destroyed a crate, and then there is no pair to test. If both remain,
        // any collision that the joint had switched off must be back.
        EXPECT_TRUE(!_anchor || !_load || CratesCollide());
    }

    Placed _anchor;
    Placed _load;
    std::vector<ObjectModelPtr> _unjoined;
};

TEST_P(EveryJoint, HoldsThroughFlippingResizingAndSaving) {
    LeaveTool();
    SaveAndLoad();
    FindCratesAgain();
    ExpectItWorks();
    // After the wait inside ExpectItWorks, a stiff joint must still have the load at its 20 degree
    // tilt, while a hanging load must have swung more than 3 degrees from it. A load that merely
    // passes through is held by nothing, so its angle is not checked.
    if (GetParam().Grip == Grip::HoldsStill) {
        EXPECT_NEAR(AngleOf(_load), Tilt, 3);
    } else if (GetParam().Grip != Grip::PassesThrough) {
        EXPECT_GT(std::abs(AngleOf(_load) - Tilt), 3);
    }

    // A pin pulls its two points together again, which a bar must not do.
    _load->GetNode().SetLocalScale({-1.4f, 1.4f, 0});
    // Both crates are mirrored as well as resized, so the joint's points have to follow a negative
    // x scale.
    _anchor->GetNode().SetLocalScale({-0.8f, 0.8f, 0});
    // Pins get time to settle before ExpectItWorks notes the reference position. A drawn joint is
    // judged almost at once, so that a bar pulling its ends together would show up as movement.
    Game.Wait(GetParam().IsDrawn ? 0.02f : 0.6f);
    ExpectItWorks();

    SaveAndLoad();
    FindCratesAgain();
    ExpectItWorks();
}

TEST_P(EveryJoint, GoesWithEitherEndAndComesBackInARewind) {
    LeaveTool();
    const std::vector<ObjectModelPtr> joined = Snapshot();
    // Each entry is one way for the joint to end: erasing it, destroying either crate, rewinding
    // to before it was made, or the load's death. A nail does not hold to the anchor, so its third
    // entry switches the load off instead.
    const std::function<void()> removals[] = {
        [&] { Destroy(Objects(ObjectType::Tool).at(0)); },
        [&] { Destroy(_load); },
        [&] { GetParam().HoldsToAnchor ? Destroy(_anchor) : _load->ChangeSelfEnabledState(false, false); },
        [&] { RewindTo(_unjoined); },
        [&] { _load->RegisterDeath({}); },
    };
    for (const auto& remove : removals) {
        // Brings back the joint and whatever the previous removal destroyed, so every removal
        // starts from the same scene. The crates must be found again before the next line uses
        // them.
        RewindTo(joined);
        FindCratesAgain();
        // Needed after the nail's third removal, which leaves the load switched off.
        _load->ChangeSelfEnabledState(true, false);
        ExpectItWorks();
        remove();
        Game.RunFrames(1);
        ExpectItHasGone();
    }
}

TEST_P(EveryJoint, OutlastsALocationSaveAndARewindPastItsErasing) {
    LeaveTool();
    Shortcuts.Save("Machine");
    Shortcuts.Load("Machine");
    // ExpectItWorks relies on physics moving during its wait, so time has to run from here on.
    SetTimeScale(1);
    FindCratesAgain();
    ExpectItWorks();
    Game.Wait(0.6f);
    // Only the joint is erased, so the crate handles stay good through the rewind below.
    Destroy(Objects(ObjectType::Tool).at(0));
    Game.Wait(0.5f);

    Service<RewindService>().StartRewindingData();
    // The erasing lies 0.5 s back, and the rewind runs for 1.3 s to get past it.
    Game.Wait(1.3f);
    // Checked while the rewind is still running, so the joint's line must follow its points during
    // playback too.
    ExpectDrawnAtItsPoints();
    Service<RewindService>().StopRewindingData();
    ExpectItWorks();
}

// Undo only hides the joint, which is why the node reference stays usable across undo and redo.
// Leaving the tool with the action undone destroys the joint, so the reference must not be used
// after that.
TEST_P(EveryJoint, IsHiddenByUndoAndGoesWhenTheToolIsLeft) {
    const Node& object = TheJoint().GetNode();
    Tools().UndoAllToolActions();
    EXPECT_FALSE(object.IsActiveSelf());
    Tools().RedoAllToolActions();
    EXPECT_TRUE(object.IsActiveSelf());
    Tools().UndoAllToolActions();
    LeaveTool();
    ExpectItHasGone();
}

// Ten tools times four tests gives forty runs. A new tool needs only a row here, with the grip
// that it should have.
INSTANTIATE_TEST_SUITE_P(
    Tools, EveryJoint,
    testing::Values(JointCase{"Steel Rope", true, Grip::Hangs}, JointCase{"Rope Bridge", true, Grip::Hangs},
                    JointCase{"Spring Hitch", true, Grip::Hangs}, JointCase{"Activation Wire", true, Grip::Hangs},
                    JointCase{"Hinge Hitch", true, Grip::Hangs}, JointCase{"Rigid Hitch", true, Grip::HoldsStill},
                    JointCase{"Passthrough Link", true, Grip::PassesThrough},
                    JointCase{"Nail Pin", false, Grip::Hangs, false}, JointCase{"Hinge Joint", false, Grip::Hangs},
                    JointCase{"Staple", false, Grip::HoldsStill}));

using Joints = ToolBench;

// Neither finger is lifted before the tool is left, so the cleanup can't depend on a finger going
// up.
TEST_F(Joints, ADrawingThatIsInterruptedLeavesNothingBehind) {
    SpawnFrozen("crate", {-1, 2});
    SpawnFrozen("crate", {1, 2});
    const LineRenderer& preview = *Service<ConnectingToolManagerVisualizer>().LineRenderer;
    Pick("Steel Rope");
    Down(0, {-1, 2});
    Slide(0, {0, 2});
    EXPECT_EQ(preview.Points.size(), 2u);

    // A second finger landing on the other crate must not finish the link: only the start point
    // exists.
    Down(1, {1, 2});
    Game.RunFrames(1);
    EXPECT_EQ(CountOf<ConnectingToolPoint>(), 1u);

    Slide(1, {0.5f, 2});
    LeaveTool();
    EXPECT_EQ(CountOf<ConnectingToolPoint>(), 0u);
    EXPECT_TRUE(preview.Points.empty());
}

TEST_F(Joints, OutlinesTheStartAndWhatIsUnderTheFingerOnlyWhileDrawing) {
    const Placed objects[] = {SpawnFrozen("crate", {-1.5f, 2}), SpawnFrozen("crate", {0, 2}),
                              SpawnFrozen("crate", {1.5f, 2})};
    // Gives one mark per crate from left to right, X when outlined. A crate without an outline
    // component counts as not outlined.
    const auto outlined = [&objects] {
        std::string marks;
        for (const Placed& object : objects) {
            const auto* outline = object->GetNode().GetComponent<ObjectOutline>();
            marks += outline && outline->IsOutlineEnabled() ? 'X' : '.';
        }
        return marks;
    };
    Pick("Spring Hitch");
    Down(0, At(objects[0]));
    Slide(0, At(objects[1]));
    EXPECT_EQ(outlined(), "XX.");
    // The middle crate loses its outline once the finger moves on, while the start keeps its own.
    Slide(0, At(objects[2]));
    EXPECT_EQ(outlined(), "X.X");
    Game.Up(0);
    EXPECT_EQ(outlined(), "...");
}

TEST_F(Joints, ALinkMayEndOnItsOwnObjectAndAPresetMayHaveNoLength) {
    const Placed crate = Spawn("crate", {0, 0.2f});
    // Each tool makes two links on the one crate, a drawn one 0.2 long and one of no length
    // through signals, so six are expected below.
    for (const char* tool : {"Steel Rope", "Rope Bridge", "Rigid Hitch"}) {
        Pick(tool);
        Draw({-0.1f, 0.2f}, {0.1f, 0.2f});
        Service<SignalBus>().Fire(ObjectToolsSignals::CustomCreateFirstPoint{crate->GetNode(), At(crate)});
        Service<SignalBus>().Fire(ObjectToolsSignals::CustomCreateConnectingPointToTarget{nullptr, At(crate)});
        LeaveTool();
    }
    Game.Wait(0.3f);
    EXPECT_EQ(Objects(ObjectType::Tool).size(), 6u);
    for (const Placed& joint : Objects(ObjectType::Tool)) {
        // A point that had become NaN would fail here too, since any comparison with NaN is false.
        EXPECT_LT(Distance(joint->GetNode().RequireComponent<LineRenderer>().Points.at(1), At(crate)), 0.2f);
    }
    Destroy(crate);
    EXPECT_EQ(CountOf<ConnectingToolPoint>(), 0u);
}

TEST_F(Joints, PinsHoldALoneCrateToTheBackgroundWithoutCreeping) {
    const std::string tools[] = {"Nail Pin", "Hinge Joint", "Staple"};
    for (int i = 0; i < 3; ++i) {
        Spawn("crate", {i - 1, 2});
        // Each pin goes in 0.12 to the right of its crate's centre, at x -0.88, 0.12 and 1.12, so
        // the crate's weight tries to turn it.
        Pin(tools[i], {static_cast<float>(i) - 0.88f, 2});
    }
    SaveAndLoad();
    Game.Wait(2.3f);
    for (int i = 0; i < 3; ++i) {
        // Matching pins to tools by index relies on the list keeping the order of creation, even
        // after a load.
        const auto& pin = Objects(ObjectType::Tool).at(i)->GetNode().RequireComponent<SpawnableToolController>();
        EXPECT_LT(Distance(pin.StartPoint()->GetPointPosition(), {static_cast<float>(i) - 0.88f, 2}), 0.015f) << i;
        // Compares two truth values, so the staple must stay within 2 degrees and the other two
        // must have turned further.
        EXPECT_EQ(std::abs(pin.StartPoint()->GetNode().Rotation()) < 2, tools[i] == "Staple") << i;
    }
}

TEST_F(Joints, ANailThatIsCarriedElsewhereHoldsThereAndLetsTheCrateSwingFreely) {
    const Placed crate = Spawn("crate", {0, 2});
    Pin("Nail Pin", {0, 2.1f});
    // With time stopped, the drag carries the crate and its nail 1 to the right without the crate
    // swinging meanwhile.
    SetTimeScale(0);
    Draw({0, 2.1f}, {1, 2.1f});
    SetTimeScale(1);
    Game.Wait(0.5f);
    // The nail sits 0.1 above the centre, and that distance stays the same at whatever angle the
    // crate hangs.
    EXPECT_NEAR(Distance(At(crate), {1, 2.1f}), 0.1f, 0.01f);

    crate->ObjectsPhysicsController->Rigidbody()->SetAngularVelocity(2000);
    Game.Wait(1);
    EXPECT_GT(std::abs(crate->ObjectsPhysicsController->Rigidbody()->AngularVelocity()), 300);
}

TEST_F(Joints, AWireThatIsCutLetsGo) {
    SpawnFrozen("crate", {0, 2.5f});
    const Placed load = Spawn("crate", {0, 1.5f});
    Join("Activation Wire", {0, 2.5f}, {0, 1.5f});
    // Cuts at the wire's middle, halfway between the crates at 2.5 and 1.5.
    Objects(ObjectType::Tool).at(0)->FindSibling<IDamagable>()->Damage({0, 2}, 20, DamageType::Cut, false, {});
    Game.Wait(0.8f);
    EXPECT_TRUE(Objects(ObjectType::Tool).empty());
    EXPECT_LT(At(load).y, 0.3f);
}

TEST_F(Joints, ABridgeCarriesACrateAndTakesNoJoints) {
    SpawnFrozen("crate", {-1.5f, 2});
    SpawnFrozen("crate", {1.5f, 2});
    Join("Rope Bridge", {-1.4f, 2}, {1.4f, 2});
    // The nail lands on the bridge's middle and must be refused, leaving the bridge as the only
    // tool object.
    Pin("Nail Pin", {0, 2});
    EXPECT_EQ(Objects(ObjectType::Tool).size(), 1u);

    const Placed crate = Spawn("crate", {0, 2.4f});
    Game.Wait(2);
    // The handle is tested first because At would dereference it.
    ASSERT_TRUE(crate);
    EXPECT_GT(At(crate).y, 1.5f);
}

TEST_F(Joints, ACharacterHangsByTheLimbThatWasRoped) {
    SpawnFrozen("crate", {0, 3});
    // Keeps the ragdoll from falling before it is roped and saved.
    SetTimeScale(0);
    Spawn("human_ragdoll", {0, 1.5f});
    Game.RunFrames(1);
    const Vec2 head =
        Objects(ObjectType::Character).at(0)->GetNode().GetComponentsInChildren<Body>().back()->Position();
    Join("Steel Rope", {0, 3}, head);
    SaveAndLoad();
    SetTimeScale(1);
    Game.Wait(1.5f);

    const auto& rope = Objects(ObjectType::Tool).at(0)->GetNode().RequireComponent<SpawnableToolController>();
    // The roped limb should hang as far from the anchor as it was when the rope was drawn.
    EXPECT_NEAR(Distance(rope.EndPoint()->GetPointPosition(), {0, 3}), Distance(head, {0, 3}), 0.05f);
}

TEST_F(Joints, APinTakesTheLimbUnderItAndNeverTheRestOfTheSameCharacter) {
    SetTimeScale(0);
    const Placed person = Spawn("human_ragdoll", {0, 1.5f});
    Game.RunFrames(1);
    const auto bones = person->GetNode().GetComponentsInChildren<Body>();
    // Picks the head as the body that is highest up, which holds while time stands still.
    const Vec2 head = std::ranges::max(bones, {}, [](const Body* bone) { return bone->Position().y; })->Position();

    Pin("Hinge Joint", head);
    const auto& pin = PartOf<SpawnableToolController>(*Objects(ObjectType::Tool).at(0));
    // With only one character under the pin, its end point must stay on the pin's own node and not
    // take a second limb.
    EXPECT_EQ(&pin.EndPoint()->GetNode(), &pin.GetNode());

    // Lies over the head, so a point on the crate has the ragdoll's limb as something to connect
    // to.
    const Placed crate = SpawnFrozen("crate", head);
    const ConnectingToolPoint& onCrate =
        Service<ConnectingToolPointFactory>().CreateAndInitConnectingToolPointToTarget(&crate->GetNode(), head);
    const Body* limb = SpawnableToolStrategiesUtils::GetConnectToBody(onCrate, 0.01f);
    ASSERT_TRUE(limb);
    EXPECT_LT(Distance(limb->Position(), head), 0.15f);
}

TEST_F(Joints, ARigidHitchKeepsItsLengthThroughRewindsOfASpin) {
    const Placed crates[] = {Spawn("crate", {-0.5f, 2}), Spawn("crate", {0.5f, 2})};
    for (const Placed& crate : crates) {
        crate->ObjectsPhysicsController->ChangeGravityEnabledState(false);
    }
    Join("Rigid Hitch", At(crates[0]), At(crates[1]));
    for (const float seconds : {0.23f, 0.27f, 0.35f}) {
        for (const Placed& crate : crates) {
            // Each crate is 0.5 from (0, 2), so it gets a speed of 5 at right angles to the bar.
            // The two velocities are opposite, which spins the pair about its middle.
            crate->ObjectsPhysicsController->Rigidbody()->SetVelocity(Rotated(At(crate) - Vec2(0, 2), 90) * 10.0f);
        }
        Game.Wait(1.2f);
        Service<RewindService>().StartRewindingData();
        Game.Wait(seconds);
        Service<RewindService>().StopRewindingData();
        Game.Wait(0.3f);
    }
    // Checked only after all three rounds, so small errors from each rewind would add up.
    EXPECT_NEAR(Distance(At(crates[0]), At(crates[1])), 1, 0.02f);
}

TEST_F(Joints, HitchedObjectsShareOneGroupUntilTheyAreDestroyed) {
    std::vector<Placed> crates;
    for (int i = 0; i < 4; ++i) {
        crates.push_back(SpawnFrozen("crate", {static_cast<float>(i) - 1.5f, 2}));
    }
    Join("Rigid Hitch", At(crates[0]), At(crates[1]));
    Join("Rigid Hitch", At(crates[2]), At(crates[3]));
    // Links the two pairs into one group of four; the comparison below expects crates from both
    // pairs to return the very same group object.
    Join("Hinge Hitch", At(crates[1]), At(crates[3]));
    const auto& grouper = Service<ObjectGrouperService>();
    const auto group = grouper.GetGroupObjects(*crates[0]);
    EXPECT_EQ(group->size(), 4u);
    EXPECT_EQ(grouper.GetGroupObjects(*crates[2]), group);

    Destroy(crates[0]);
    // The group held here is live: a destroyed crate leaves it at once, without asking the service
    // again.
    EXPECT_EQ(group->size(), 3u);
    ObjectGrouperService::CheckForBrokenJoints(*group);
    EXPECT_EQ(group->size(), 2u);

    Join("Rigid Hitch", At(crates[2]), At(crates[1]));
    EXPECT_EQ(grouper.GetGroupObjects(*crates[1])->size(), 3u);
}

TEST(LineShape, SagsByItsSlackAndHasAtLeastTwoPoints) {
    std::vector<Vec2> points(5);
    // A rope of length 1 between ends 0.5 apart hangs 0.25 low in the middle. A quarter of the way
    // along it hangs three quarters of that, 0.1875, which gives 0.8125.
    ConnectingToolAnimatedLineVisualizationJob{{0, 1}, {0.5f, 1}, 1}.Execute(points);
    EXPECT_EQ(points, (std::vector<Vec2>{{0, 1}, {0.125f, 0.8125f}, {0.25f, 0.75f}, {0.375f, 0.8125f}, {0.5f, 1}}));

    // A length below the distance between the ends leaves no slack, so the line is straight and
    // the second of five points lies a quarter of the way along.
    ConnectingToolAnimatedLineVisualizationJob{{0, 1}, {4, 1}, 0}.Execute(points);
    EXPECT_EQ(points[1], Vec2(1, 1));

    // A saved rope may be far too short for its ends.
    ConnectingToolAnimatedLineVisualizationJob{{0, 99'000}, {0, -99'000}, 1e-30f}.Execute(points);
    EXPECT_EQ(points[2], Vec2(0, 0));

    // A length of 1 in steps of 0.2 gives 5. No length, or a step of zero, falls back to the two
    // points that a line needs.
    EXPECT_EQ(AbstractLineVisualizer::CalculateRopeSegmentCount(1, 0.2f), 5u);
    EXPECT_EQ(AbstractLineVisualizer::CalculateRopeSegmentCount(0, 0.2f), 2u);
    EXPECT_EQ(AbstractLineVisualizer::CalculateRopeSegmentCount(1, 0), 2u);
}

TEST(ConnectingPointRuntimeModel, RefusesAReadOffsetBeyondTheWorld) {
    const LogCapture log;
    ConnectingPointRuntimeModel model;
    model.localOffset = {std::numeric_limits<float>::quiet_NaN(), 0, 0};
    // Only y is out of range here, yet the whole offset is reset to zero, including the usable x.
    model.jointOffset = {-0.54f, -100'000, 0};
    model.AfterRead();
    EXPECT_EQ(model.localOffset.GetVector3(), Vec3(0));
    EXPECT_EQ(model.jointOffset.GetVector3(), Vec3(0));
    EXPECT_TRUE(log.Contains("Refused a connecting point's offset"));

    // An ordinary offset must come through the same check unchanged.
    model.localOffset = {0.5f, -0.25f, 0};
    model.AfterRead();
    EXPECT_EQ(model.localOffset.GetVector2(), Vec2(0.5f, -0.25f));
}

}  // namespace
}  // namespace plonx
