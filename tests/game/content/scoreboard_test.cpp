/*
 * Drops balls through a basketball hoop and checks the score on its board, the reported
 * collections, and what survives a save, a mirroring and a rewind. SetUp subscribes to the
 * collection service before a hoop is spawned, so `Collected` gathers the reports from the whole
 * test. A test usually spawns with Hoop, scores with Shoot and compares the score or the displayed
 * text, which are separate things that must agree.
 */
#include "engine/physics/body.h"
#include "engine/physics/colliders/box_collider.h"
#include "game/content/scoreboard/sport_scoreboard_controller.h"
#include "game/objects/behaviours/abstract_object_flipper.h"
#include "game/scenarios/bonus/bonus_object_collection_service.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

class ScoreboardTest : public ObjectWorld {
protected:
    void SetUp() override {
        ObjectWorld::SetUp();
        Service<BonusObjectCollectionService>().OnObjectCollected.Subscribe(
            GetScene(), [this](ObjectController& object, BonusCollectionType type) {
                // Checked inside the handler, so a report of another type fails whichever test
                // caused it.
                EXPECT_EQ(type, BonusCollectionType::BasketballHoop);
                Collected.emplace_back(object);
            });
    }

    ObjectController& Hoop() {
        ObjectController& hoop = Spawn("basketball_hoop", {0, 0.875f});
        RunFrames();
        return hoop;
    }

    static Node& Basket(const ObjectController& hoop) { return *Ref(hoop.GetNode().Find("Basket")); }

    /// Drops a ball from above the rim through the basket, and takes it aside before it can bounce back up.
    ObjectController& Shoot(const ObjectController& hoop) {
        // Placed relative to the basket, so the same shot also works on a hoop that came out of a
        // save.
        ObjectController& ball = Spawn("ball", Basket(hoop).Position() + Vec2(0, 0.6f));
        RunFor(0.5f);
        ball.GetNode().SetPosition(ball.GetNode().Position() + Vec2(3, 0));
        RunFor(0.5f);
        return ball;
    }

    static std::string Shown(const ObjectController& hoop) {
        return PartOf<SportScoreboardController>(hoop)._scoreText->Text();
    }

    // Held as Ref, which reads false once the object is gone, so a test can tell whether a
    // reported ball still exists.
    std::vector<Ref<ObjectController>> Collected;
};

TEST_F(ScoreboardTest, ABallThroughTheHoopCountsAndIsReportedAndTheScoreComesBackWithASave) {
    const ObjectController& hoop = Hoop();
    EXPECT_EQ(Shown(hoop), "0");
    EXPECT_TRUE(PartOf<SportScoreboardController>(hoop).IsActivated());

    const Ref<ObjectController> ball(Shoot(hoop));
    EXPECT_EQ(PartOf<SportScoreboardController>(hoop).Score(), 1);
    EXPECT_EQ(Shown(hoop), "1");
    ASSERT_EQ(Collected.size(), 1u);
    EXPECT_EQ(Collected[0], ball);
    EXPECT_TRUE(ball) << "a hoop keeps what it collects";

    Ref<ObjectController> loaded;
    // The ball is in the scene too, so the hoop is picked out by its scoreboard and not by its
    // place in the list.
    for (const Ref<ObjectController>& object : SaveAndLoad()) {
        if (object->GetNode().GetComponent<SportScoreboardController>()) {
            loaded = object;
        }
    }
    ASSERT_TRUE(loaded);
    RunFrames(2);
    EXPECT_EQ(Shown(*loaded), "1");
    // A further shot has to lead to 2, which shows that the score itself was restored and not just
    // the text.
    Shoot(*loaded);
    EXPECT_EQ(Shown(*loaded), "2");
}

TEST_F(ScoreboardTest, SwitchedOffTheBoardHidesAndCountsNothingAndAKinematicBodyNeverCounts) {
    ObjectController& hoop = Hoop();
    auto& board = PartOf<SportScoreboardController>(hoop);
    board.ChangeActivatedState(false);
    EXPECT_FALSE(board._scroreboard->IsActiveSelf());
    Shoot(hoop);
    EXPECT_EQ(board.Score(), 0);
    EXPECT_TRUE(Collected.empty());

    // Switched on again, so that the body being kinematic is the only reason left for the sweep
    // not to count.
    board.ChangeActivatedState(true);
    ObjectController& sweeper = SpawnBox(Basket(hoop).Position() + Vec2(0, 0.6f));
    Body& body = sweeper.GetNode().RequireComponent<Body>();
    body.SetType(BodyType::Kinematic);
    // At speed 1 from 0.6 above, the box passes the basket's centre after 0.6 seconds and ends 0.4
    // below it, well within the second that is run.
    body.SetVelocity({0, -1});
    RunFor(1);
    EXPECT_EQ(board.Score(), 0);
}

TEST_F(ScoreboardTest, TwoZonesShareOneScore) {
    ObjectController& hoop = Hoop();
    auto& board = PartOf<SportScoreboardController>(hoop);
    // Lies 0.3 below the basket on the ball's way down, so one ball crosses both triggers and adds
    // 2 to the shared board.
    Node& second = hoop.GetNode().AddChild("Second", Basket(hoop).LocalPosition() + Vec2(0, -0.3f));
    second.AddComponent<BoxCollider>().SetSize({0.2f, 0.05f});
    second.RequireComponent<BoxCollider>().SetTrigger(true);
    second.AddComponent<ScoreboardTrigger>()._scoreboardController = board;
    Shoot(hoop);
    EXPECT_EQ(board.Score(), 2);
}

TEST_F(ScoreboardTest, MirroredTheBoardStillReadsRight) {
    ObjectController& hoop = Hoop();
    const auto& board = PartOf<SportScoreboardController>(hoop);
    PartOf<AbstractObjectFlipper>(hoop).Flip();
    // The lossy scale includes the parents, so a positive x means the board has undone the
    // mirroring of the hoop above it.
    EXPECT_GT(board._scroreboard->LossyScale().x, 0);
    PartOf<AbstractObjectFlipper>(hoop).Flip();
    EXPECT_GT(board._scroreboard->LossyScale().x, 0);

    // The third flip leaves the hoop mirrored when it is saved. It is the only object in the
    // scene, so index 0 is enough to find it.
    PartOf<AbstractObjectFlipper>(hoop).Flip();
    const Ref<ObjectController> loaded = SaveAndLoad().at(0);
    RunFrames(2);
    EXPECT_GT(PartOf<SportScoreboardController>(*loaded)._scroreboard->LossyScale().x, 0) << "loaded mirrored";
}

TEST_F(ScoreboardTest, RewoundTheBoardShowsTheScoreAndStateItHeld) {
    ObjectController& hoop = Hoop();
    auto& board = PartOf<SportScoreboardController>(hoop);
    const ObjectModelPtr before = Snapshot(hoop);
    Shoot(hoop);
    board.ChangeActivatedState(false);
    // Makes sure there is a score to undo; otherwise the checks after the restore could pass
    // without it doing anything.
    ASSERT_EQ(Shown(hoop), "1");

    Restore(hoop, before);
    RunFrames();
    EXPECT_EQ(Shown(hoop), "0");
    EXPECT_TRUE(board._scroreboard->IsActiveSelf());
}

}  // namespace
}  // namespace plonx
