/*
 * Exercises team membership on small static dolls and a ragdoll, watching what shows on nodes:
 * layers, flag colour and flag visibility. Teams are assigned through the shared TeamService,
 * while the detector tests advance time and collect what arrives through subscriptions. An
 * ObjectCollisionsDetector performs the search and announces the nodes it found, and an
 * EnemyTeamDetector on the same object turns such findings into reports of enemies. Time has to
 * run after the subscriptions are made, or there is nothing to hear.
 */
#include <algorithm>

#include "game/objects/layers/object_render_layers_controller.h"
#include "game/objects/object_tags.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/object_collisions_detector.h"
#include "game/objects/teams/enemy_team_detector.h"
#include "game/objects/teams/team_member.h"
#include "game/objects/teams/team_member_flag.h"
#include "game/objects/teams/team_service.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

class DollController final : public ObjectController {
    bool IsRagdoll() const override { return true; }
};

// The body is static, so a doll stays at the distance from the others at which a test placed it.
// The member is given its flag by hand, from a child that the tests later look up by the name
// "Flag".
void BuildDoll(ObjectBuilder& doll) {
    doll.Sprite(Sprite::White());
    doll.BoxBody(materials::Wood).RigidbodyType = BodyType::Static;
    doll.Box();
    doll.GetNode().SetTag(tags::CharacterTeamMarker);
    const ObjectBuilder flag = doll.Child("Flag");
    flag.Sprite(Sprite::White());
    doll.Add<TeamMember>().Flag = flag.Add<TeamMemberFlag>();
    doll.Add<ObjectCollisionsDetector>();
    doll.Add<EnemyTeamDetector>();
}

class TeamsTest : public ObjectWorld {
protected:
    void Install(Scene&) override {
        Define({.Id = "doll", .Build = BuildDoll, .Controller = AddController<DollController>});
    }

    ObjectController& SpawnDoll(float x, Team team) {
        ObjectController& doll = Spawn("doll", {x, 5});
        // The team is set before the doll is returned, so no time passes with the doll outside its
        // team.
        Service<TeamService>().PutInTeam(PartOf<TeamMember>(doll), team);
        return doll;
    }
};

TEST_F(TeamsTest, TeamMovesTheWholeObjectAndPaintsAFlagThatShowsWithTheTool) {
    const Node& flag = *SpawnDoll(0, Team::Blue).GetNode().Find("Flag");
    auto& teams = Service<TeamService>();
    // The layer is read on the flag, a child, which shows that the team's layer reaches below the
    // root.
    EXPECT_EQ(flag.Layer(), 13);
    EXPECT_EQ(flag.GetComponent<SpriteRenderer>()->Color, (Color{0, 1, 1, 1}));
    EXPECT_FALSE(flag.IsActiveSelf());

    // Either reason is enough to show the flag: with both on, putting the tool away leaves it
    // visible, and only clearing the second one hides it.
    teams.ActiveToolChanged.Fire(true);
    EXPECT_TRUE(flag.IsActiveSelf());
    teams.ToggleFlagsAlwaysVisible(true);
    teams.ActiveToolChanged.Fire(false);
    EXPECT_TRUE(flag.IsActiveSelf());
    teams.ToggleFlagsAlwaysVisible(false);
    EXPECT_FALSE(flag.IsActiveSelf());
}

TEST_F(TeamsTest, CharacterStaysInItsTeamThroughARewindAndAModeOfCollisions) {
    const ObjectController& human = Spawn("human_ragdoll");
    const auto expectAllOn = [&](int layer) {
        for (const Collider* bone : PartOf<ObjectCollisionsController>(human).GetAllColliders()) {
            ASSERT_EQ(bone->GetNode().Layer(), layer) << bone->GetNode().Path();
        }
    };
    Service<TeamService>().PutInTeam(PartOf<TeamMember>(human), Team::Blue);
    // Moving between render layers must not undo the team: every collider has to be on Blue's
    // layer 13 afterwards.
    human.objectRenderLayersController->MoveToBackLayer();
    human.objectRenderLayersController->MoveToMiddleLayer();
    expectAllOn(13);

    Service<TeamService>().PutInTeam(PartOf<TeamMember>(human), Team::Red);
    Restore(human, Snapshot(human));
    expectAllOn(8);
}

TEST_F(TeamsTest, MemberIsBuiltOnTheRootAndNeedsNoFlag) {
    const ObjectController& box = SpawnBox({}, [](ObjectBuilder& it) { it.Limb("Arm"); });
    auto& arm = box.GetNode().Find("Arm")->RequireComponent<BaseComponentsKeeper>();
    // The arm is passed in, yet the member appears on the root, and the arm still gets Red's layer
    // 8.
    EXPECT_EQ(&Service<TeamService>().BuildTeamMember(arm, Team::Red).GetNode(), &box.GetNode());
    EXPECT_EQ(arm.GetNode().Layer(), 8);
}

TEST_F(TeamsTest, DetectorReportsEachNearbyEnemyOnce) {
    auto& detector = PartOf<EnemyTeamDetector>(SpawnDoll(0, Team::Red));
    // One neighbour for each case: a near teammate, a near enemy, and an enemy 20 units off that
    // is out of reach. The list keeps every report, so a second one about Green would fail the
    // comparison too.
    SpawnDoll(-2, Team::Red);
    SpawnDoll(2, Team::Green);
    SpawnDoll(20, Team::Blue);
    std::vector<Team> seen;
    detector.OnEnemyDetected.Subscribe(RunOwner(), [&](ObjectController&, Team team) { seen.push_back(team); });
    RunFor(0.4f);
    EXPECT_EQ(seen, std::vector{Team::Green});
}

TEST_F(TeamsTest, WhoeverHearsTheSearchOfADetectorThatNobodyHearsStillHasItsFindings) {
    const ObjectController& doll = SpawnDoll(0, Team::Red);
    const Node& other = SpawnDoll(1, Team::Green).GetNode();
    bool isOtherFound = false;
    PartOf<ObjectCollisionsDetector>(doll).OnSearchPerformed.Subscribe(
        RunOwner(), [&](std::span<const Ref<Node>> nodes) {
            isOtherFound = std::ranges::any_of(nodes, [&](const Ref<Node>& node) { return node == &other; });
        });
    RunFor(0.4f);
    EXPECT_TRUE(isOtherFound);

    // Switched off, the detector hears its search no more, and the other still does.
    PartOf<EnemyTeamDetector>(doll).SetEnabled(false);
    isOtherFound = false;
    RunFor(0.4f);
    EXPECT_TRUE(isOtherFound);
}

}  // namespace
}  // namespace plonx
