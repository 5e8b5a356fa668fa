/*
 * Plays finger gestures against a live location and checks what dragging, aiming, erasing,
 * clearing and tool picking leave behind. The Dragging tests hold a finger down while something
 * else changes, such as the time scale, the active tool or the held object, and then look at
 * positions and at the interaction claim. The SimpleTools tests pick tools by their names and
 * count or compare the objects that remain. The last test walks the whole tool catalogue.
 */
#include <algorithm>
#include <set>

#include "authored/catalogue/tools/tool_catalogue.h"
#include "engine/physics/joints/target_joint.h"
#include "game/common/signals.h"
#include "game/functions_tools/joints/spawnable_tool_data.h"
#include "game/functions_tools/tool_bench.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/objects/teams/team_service.h"
#include "game/ragdolls/equipment/abstract_weapon_input.h"

namespace plonx {
namespace {

class Dragging : public ToolBench {
protected:
    // Asks the merge manager whether a gesture currently holds this code; a claim left behind
    // after its gesture ended shows up here.
    static bool IsClaimed(InteractionCode code) {
        return Service<InteractionMergeManager>().HasInteractionKeys({code});
    }
};

TEST_F(Dragging, AGripTakenInAPauseHoldsWhenTimeRunsAgain) {
    SetTimeScale(0);
    const Placed crate = Spawn("crate", {0, 1});
    Down(0, At(crate));
    SetTimeScale(1);
    Game.Wait(0.5f);
    // The crate starts at y 1, so staying above 0.9 for half a second means the finger carries it.
    // The fall below 0.3 after the lift shows that nothing else did.
    EXPECT_GT(At(crate).y, 0.9f);
    Game.Up(0);
    Game.Wait(0.7f);
    EXPECT_LT(At(crate).y, 0.3f);
}

TEST_F(Dragging, DoesNotPushACrateThroughTheGround) {
    const Placed crate = Spawn("crate", {0, 0.19f});
    Down(0, At(crate));
    // The finger goes well below the crate's resting height of about 0.19, yet the crate has to
    // stay above 0.1.
    Slide(0, {0, -1.2f});
    Game.Wait(0.5f);
    EXPECT_GT(At(crate).y, 0.1f);
}

TEST_F(Dragging, EndsWithItsObjectOrItsTool) {
    const Placed crate = Spawn("crate", {0, 0.19f});
    Down(0, At(crate));
    // The tool changes while finger 0 is still down, so the grip must end without a lift. The late
    // lift further on only frees the finger for the second half.
    Pick("Eraser");
    LeaveTool();
    EXPECT_FALSE(IsClaimed(InteractionCode::DragAndDrop));
    EXPECT_EQ(CountOf<TargetJoint>(), 0u);
    Game.Up(0);

    Down(0, At(crate));
    EXPECT_TRUE(IsClaimed(InteractionCode::DragAndDrop));
    Destroy(crate);
    EXPECT_FALSE(IsClaimed(InteractionCode::DragAndDrop));
}

TEST_F(Dragging, PausingWhileACharacterIsHeldDoesNotGripTheCrateFromBefore) {
    const Placed crate = Spawn("crate", {-1.5f, 0.19f});
    const Placed human = Spawn("human_ragdoll", {1, 0.5f});
    Game.Wait(0.5f);
    // Drags the crate once and lets go, so that there is an earlier grip which the pause could
    // wrongly bring back.
    Draw(At(crate), At(crate) + Vec2(0, 0.1f));
    Game.Wait(0.5f);

    const std::vector<Body*> bones = human->GetNode().GetComponentsInChildren<Body>();
    Down(0, bones.front()->Position());
    SetTimeScale(0);
    const Vec2 before = At(crate);
    Slide(0, {1, 2});
    Game.Wait(0.3f);
    // An exact comparison is possible because time stands still: the crate may not move at all,
    // while the held character still follows the finger up past 1.5.
    EXPECT_EQ(At(crate), before);
    EXPECT_TRUE(std::ranges::any_of(bones, [](const Body* bone) { return bone->Position().y > 1.5f; }));
}

/// Records the finger that it has been told to track.
class WeaponProbe final : public AbstractWeaponInput {
public:
    // Empty while nothing is tracked. Finger 0 counts as present, since the checks ask whether
    // there is a value and not whether it is nonzero.
    std::optional<int> Finger;

    void StartTrackingInput(int fingerID, bool /*hasInvertDirection*/) override { Finger = fingerID; }
    void StopTrackingInput() override { Finger.reset(); }
};

TEST_F(Dragging, AimsOneWeaponAtATimeUntilAnyFingerLifts) {
    const Placed crate = SpawnFrozen("crate", {-1, 1});
    const auto& first = crate->GetNode().AddComponent<WeaponProbe>();
    const auto& second = SpawnFrozen("crate", {1, 1})->GetNode().AddComponent<WeaponProbe>();
    Down(0, {-1, 1});
    EXPECT_TRUE(first.Finger);
    EXPECT_TRUE(IsClaimed(InteractionCode::WeaponWorkflow));
    Game.Up(0);
    EXPECT_FALSE(first.Finger);

    // With moving and rotating blocked, a second finger on another weapon takes over the aim: the
    // first weapon is released when finger 1 lands. Lifting finger 0 then stops the second weapon,
    // although finger 1 is the one on it.
    Service<InteractionMergeManager>().SetFunctionBlock(FunctionBlockersFlags::BlockMoveTool |
                                                        FunctionBlockersFlags::BlockRotation);
    Down(0, {-1, 1});
    Down(1, {1, 1});
    EXPECT_FALSE(first.Finger);
    EXPECT_TRUE(second.Finger);
    Game.Up(0);
    EXPECT_FALSE(second.Finger);

    Down(0, {-1, 1});
    Destroy(crate);
    EXPECT_FALSE(IsClaimed(InteractionCode::WeaponWorkflow));
}

using SimpleTools = ToolBench;

// Only the last tap may erase. Before it come a tap without the eraser, a tap on empty air, and a
// stroke that lands on the left crate but lifts on the right one.
TEST_F(SimpleTools, TheEraserTakesOnlyWhatAFingerBothLandsAndLiftsOn) {
    const Placed left = SpawnFrozen("crate", {-1, 1});
    const Placed right = SpawnFrozen("crate", {1, 1});
    Tap(At(left));
    Pick("Eraser");
    Tap({0, 2.5f});
    Draw(At(left), At(right));
    Tap(At(right));
    Game.RunFrames(1);
    EXPECT_TRUE(left);
    EXPECT_FALSE(right);
}

TEST_F(SimpleTools, EachCleanerTakesItsOwnKind) {
    SpawnFrozen("crate", {-1, 1});
    Pin("Nail Pin", {-1, 1});
    Spawn("human_ragdoll", {1, 0.5f});
    // Counts tools, characters and environment objects, in that order. {0, 1, 1} after Clear
    // Joints means that the nail is gone while the human and the crate remain.
    const auto countAfter = [this](const char* cleaner) {
        Pick(cleaner);
        LeaveTool();
        return std::vector{Objects(ObjectType::Tool).size(), Objects(ObjectType::Character).size(),
                           Objects(ObjectType::Environment).size()};
    };
    using Counts = std::vector<std::size_t>;
    // The order matters, as each cleaner works on what the one before left. The human is alive, so
    // Clear Dead must spare it and Clear Living must take it.
    EXPECT_EQ(countAfter("Clear Debris"), (Counts{1, 1, 1}));
    EXPECT_EQ(countAfter("Clear Dead"), (Counts{1, 1, 1}));
    EXPECT_EQ(countAfter("Clear Joints"), (Counts{0, 1, 1}));
    EXPECT_EQ(countAfter("Clear Living"), (Counts{0, 0, 1}));
    EXPECT_EQ(countAfter("Clear All"), (Counts{0, 0, 0}));
}

TEST_F(SimpleTools, TheTeamAndLayerToolsAnnounceThemselves) {
    const Object listener;
    bool showsFlags = false;
    bool showsLayers = false;
    Service<TeamService>().ActiveToolChanged.Subscribe(listener, [&](bool isTeamTool) { showsFlags = isTeamTool; });
    Service<SignalBus>().Subscribe<ObjectToolsSignals::ActiveLayerToolSignal>(
        &listener, [&](const ObjectToolsSignals::ActiveLayerToolSignal& signal) { showsLayers = signal.State; });
    Pick("Teams");
    EXPECT_TRUE(showsFlags);
    LeaveTool();
    Pick("Layers");
    EXPECT_FALSE(showsFlags);
    EXPECT_TRUE(showsLayers);
}

TEST_F(SimpleTools, EveryListedToolHasAServiceANameAndAnIdOfItsOwn) {
    // Starts with the default tool's name, so a listed tool that reuses it fails like any other
    // duplicate.
    std::set<std::string> names{ToolCatalogue().DefaultTool->Name};
    int type = 0;
    for (const ObjectToolsLibraryPtr& library : ToolCatalogue().DataLibrariesList) {
        // The libraries must stand in the order of the enum: the first has type 0, the next 1, and
        // so on without gaps.
        EXPECT_EQ(library->ToolType, static_cast<ToolType>(type++));
        for (const ToolDataContainerPtr& tool : library->Tools) {
            EXPECT_TRUE(names.insert(tool->Name).second) << tool->Name;
            Pick(tool->Name);
            EXPECT_EQ(Tools().ActiveTool(), tool->AbstractToolData());
            LeaveTool();
        }
    }
    for (const auto& record : ToolCatalogue().SpawnableToolDataList()) {
        // If two records shared an id, the lookup could return only one of them, and the check
        // would fail for the other.
        EXPECT_EQ(ToolCatalogue().GetSpawnableToolDataById(record->Id), record);
    }
    // Every listed tool has been picked and left by now, so one that alters time must have put it
    // back.
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace plonx
