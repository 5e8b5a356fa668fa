/*
 * Plays a slingshot level from the pull to the win or lose popup. Levels are loaded straight
 * through the scenario services, and the outcome is brought about by aimed shots, by killing the
 * targets directly or by destroying the projectiles. The popups and the saved scenario file then
 * show the result. Both win and loss come after a delay, so the waits are part of what is tested.
 * The aiming helper uses only the dots drawn for the player, which ties the drawn path to the real
 * flight.
 */
#include "engine/physics/body.h"
#include "game/locations/data/scenario_data_library.h"
#include "game/objects/lifecycle/object_tracker.h"
#include "game/objects/object_controller.h"
#include "game/saves/files/file_io_util.h"
#include "game/scenarios/data/scenarios_data_provider.h"
#include "game/scenarios/loading/scenario_loader.h"
#include "game/scenarios/progress/scenario_save_service.h"
#include "game/scenarios/slingshot/slingshot.h"
#include "game/scenarios/ui/leaderboard_manager.h"
#include "game/scenarios/ui/result_popups.h"
#include "harness/game_journey.h"

namespace plonx {
namespace {

class SlingshotJourney : public GameJourney {
protected:
    // Skips the menus by resolving the provider and loader from the persistent services. Loading
    // is awaited and then finished, so the level's objects can be looked up on return.
    void Play(const std::string& levelId) {
        auto& provider = Scenes::Persistent().Services().Resolve<ScenariosDataProvider>();
        auto& loader = Scenes::Persistent().Services().Resolve<ScenarioLoader>();
        _player.Await(loader.LoadScenarioLevel(*provider.GetConcreteScenarioData(levelId, ScenarioType::Slingshot)));
        FinishLoading();
    }

    static std::vector<ObjectController*> Placed(const std::string& id) {
        std::vector<ObjectController*> found;
        GameShortcuts::Service<ObjectTracker>().ForEachTrackedObject([&](const TrackedObjectData& entry) {
            // Tracked objects without a controller are skipped; the rest are matched by the id of
            // their default model.
            auto* object = entry.SceneObject->GetComponent<ObjectController>();
            if (object && object->DefaultInitializationModel()->Id == id) {
                found.push_back(object);
            }
        });
        return found;
    }

    static void KnockTargets() {
        // Placed() has finished its walk through the tracker before the first target dies, so
        // deaths cannot disturb that walk.
        for (ObjectController* target : Placed("target")) {
            target->RegisterDeath({DamageType::Default});
        }
    }

    /// Every projectile of the level, wherever it is.
    static void DestroyProjectiles() {
        for (const char* id : {"ball", "crate", "human_ragdoll"}) {
            for (ObjectController* projectile : Placed(id)) {
                projectile->GetNode().Destroy();
            }
        }
    }

    /// Pulls the slingshot back on its ring, turning the pull until its dots, carried on along their curve, pass
    /// closest to the point, and lets go.
    void AimAt(Vec2 point) {
        SlingshotController& sling = Find<SlingshotController>();
        const Vec2 centre = sling.CenterPosition();
        const auto& dots = Find<TrajectoryDrawer>().Points();
        // Fits a parabola through the first three dots and returns how near it comes to the point.
        // If the dots' heights are 0, 3 and 5, step is 3 and bend is -1: t = 2 gives 6 - 1 = 5,
        // the third dot, and t = 3 gives 9 - 3 = 6. At least three dots are needed.
        const auto missBy = [&] {
            // The dots are evenly spaced in time: their curve goes on as theirs does.
            const Vec2 p0 = dots[0]->GetNode().Position();
            const Vec2 step = dots[1]->GetNode().Position() - p0;
            const Vec2 bend = dots[2]->GetNode().Position() - (2.f * dots[1]->GetNode().Position()) + p0;
            float nearest = 1e9f;
            // Samples at whole dot intervals, 400 of them, so the path is followed far beyond the
            // last dot drawn.
            for (int n = 0; n < 400; ++n) {
                const auto t = static_cast<float>(n);
                nearest = std::min(nearest, glm::distance(p0 + (t * step) + (t * (t - 1) / 2 * bend), point));
            }
            return nearest;
        };
        _player.Down(0, _player.ToScreen(centre));
        float best = 1e9f;
        Vec2 bestPull{};
        // Tries 60 angles from 180 to 268.5 with three strengths each, 180 pulls in all. The
        // finger stays down throughout, so nothing is launched while searching.
        for (float angle = 180; angle < 270; angle += 1.5f) {
            // No reach goes beyond the ring, so a pull is not cut short by it and each strength
            // gives a different path.
            for (const float reach : {0.6f, 0.8f, 1.0f}) {
                const Vec2 pull = centre + (DirectionOf(angle) * sling.TouchZoneRadius() * reach);
                _player.Move(0, _player.ToScreen(pull));
                if (const float miss = missBy(); miss < best) {
                    best = miss;
                    bestPull = pull;
                }
            }
        }
        // The search ends on the last pull tried, not the best one, so the finger returns to the
        // best before it is lifted.
        _player.Move(0, _player.ToScreen(bestPull));
        _player.Up(0);
    }

    static bool IsShown(const BaseWindow& popup) { return popup.mainPanel->IsActiveInHierarchy(); }
    static bool AnyShown(std::string_view name) {
        // Hidden popups are searched too, so one that exists but is not open gives false, just as
        // a missing one does.
        for (BaseWindow* popup : Scenes::FindComponents<BaseWindow>(Inactive::Include)) {
            if (popup->GetNode().Name() == name && IsShown(*popup)) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(SlingshotJourney, APullFromInsideTheRingLaunchesThroughTheCentreAsFastAsItWasPulledFar) {
    Launch();
    Play("slingshot-yard");
    _player.Wait(2);
    SlingshotController& sling = Find<SlingshotController>();
    Body& ball = *sling.ProjectTile.RigidBody;
    const Vec2 centre = sling.CenterPosition();
    EXPECT_GT(sling.TouchZoneRadius(), 0.7f);

    // A press outside the square does nothing.
    _player.Down(0, _player.ToScreen(centre + Vec2(0, sling.TouchZoneRadius() + 0.3f)));
    _player.Slide(0, _player.ToScreen(centre + Vec2(-2, -2)), 0.2f);
    EXPECT_EQ(ball.GetNode().Position(), centre);
    _player.Up(0);

    // A pull far out stops on the ring, and the shot goes back through the centre.
    _player.Down(0, _player.ToScreen(centre));
    _player.Slide(0, _player.ToScreen(centre + Vec2(-3, 0)), 0.2f);
    // The finger is 3 units away, but the ball stops at the ring's radius.
    EXPECT_NEAR(glm::distance(ball.GetNode().Position(), centre), sling.TouchZoneRadius(), 0.02f);
    const auto& dots = Find<TrajectoryDrawer>().Points();
    EXPECT_TRUE(dots.back()->GetNode().IsActiveInHierarchy());
    EXPECT_GT(dots.back()->GetNode().Position().x, centre.x + 4);
    _player.Up(0);
    _player.RunFrames(1);
    EXPECT_EQ(ball.Type(), BodyType::Dynamic);
    // Launch speed is 14 times the distance pulled: a radius of 0.75 would give 10.5. The pull was
    // to the left, so the speed along x is positive.
    EXPECT_NEAR(ball.Velocity().x, sling.TouchZoneRadius() * 14, 0.5f);
    EXPECT_FALSE(dots.back()->GetNode().IsActiveInHierarchy());
}

TEST_F(SlingshotJourney, KnockingEveryTargetWinsASecondLaterWithFullMarks) {
    Launch();
    Play("slingshot-yard");
    _player.Wait(2);
    KnockTargets();
    // No win may show after 0.9 seconds; the longer wait that follows covers the rest of the delay
    // and the popup's opening.
    _player.Wait(0.9f);
    EXPECT_FALSE(AnyShown("WinPopup"));
    _player.Wait(2.5f);
    const WinPopup& popup = Find<WinPopup>();
    ASSERT_TRUE(IsShown(popup));
    EXPECT_EQ(popup._levelScoreText->Text(), "90000");
    EXPECT_EQ(popup._leaderboardManager->Rows().front()->_playerName->Text(), "Player");
    EXPECT_TRUE(popup._leaderboardManager->Rows().front()->_playerOutline->IsEnabled());
    const auto file = FileIoUtil::ReadFromFile(ScenarioSaveService::GetScenarioFullPath(ScenarioType::Slingshot));
    ASSERT_TRUE(file);
    // Searches for the exact text, so the order of the fields matters as well as their values.
    EXPECT_NE(file->find(R"("slingshot-yard":{"$id":"3","LevelId":"slingshot-yard","TopScore":0,"IsFinished":true})"),
              std::string::npos);
}

TEST_F(SlingshotJourney, ShotsAimedByTheirDotsKnockEveryTargetAndWinWithFullMarks) {
    Launch();
    Play("slingshot-yard");
    _player.Wait(2);
    // Held as references that can be tested, because a target may be gone by the time it is looked
    // at again.
    std::vector<Ref<ObjectController>> targets;
    for (ObjectController* target : Placed("target")) {
        targets.emplace_back(*target);
    }
    // Up to five shots, fewer if the targets fall sooner. Each is aimed at the first target still
    // standing, so one that was missed is tried again.
    for (int shot = 0;
         shot < 5 && std::ranges::any_of(targets, [](const auto& t) { return t && !t->IsDead(); }); ++shot) {
        const auto next = std::ranges::find_if(targets, [](const auto& t) { return t && !t->IsDead(); });
        AimAt((*next)->GetNode().Position());
        _player.Wait(3);
    }
    EXPECT_FALSE(std::ranges::any_of(targets, [](const auto& t) { return t && !t->IsDead(); })) << "all knocked";
    _player.Wait(2);
    const WinPopup& popup = Find<WinPopup>();
    ASSERT_TRUE(IsShown(popup));
    EXPECT_EQ(popup._levelScoreText->Text(), "90000");
    int stars = 0;
    for (const Ref<Node>& star : popup._winPopupAnimation._stars) {
        // A star counts once it has grown to practically its full size.
        stars += star->LocalScale().x > 0.99f ? 1 : 0;
    }
    EXPECT_EQ(stars, 3);
    EXPECT_EQ(popup._leaderboardManager->Rows().front()->_playerName->Text(), "Player");
    EXPECT_TRUE(popup._leaderboardManager->Rows().front()->_playerOutline->IsEnabled());
    const auto file = FileIoUtil::ReadFromFile(ScenarioSaveService::GetScenarioFullPath(ScenarioType::Slingshot));
    ASSERT_TRUE(file);
    EXPECT_NE(file->find(R"("LevelId":"slingshot-yard","TopScore":0,"IsFinished":true)"), std::string::npos);
}

TEST_F(SlingshotJourney, ProjectilesThatAreDestroyedBeforeTheyFlyEndTheirTurnsAndTheLevelIsLost) {
    Launch();
    Play("slingshot-yard");
    // Short enough that the projectiles are still waiting when they are destroyed.
    _player.Wait(0.2f);
    DestroyProjectiles();
    // The loss is due about 8.5 seconds into the level: 1 before the row moves, 5 * 0.3 for the
    // empty turns, 1 more and then 5. By now 9.2 have passed.
    _player.Wait(9);
    EXPECT_TRUE(AnyShown("LosePopup"));
    EXPECT_FALSE(AnyShown("WinPopup"));
}

TEST_F(SlingshotJourney, GoalsMetInTheLastSecondBeforeTheLossStillWin) {
    Launch();
    Play("slingshot-yard");
    _player.Wait(0.2f);
    DestroyProjectiles();
    // A second before the row moves, five empty turns of 0.3 s, a second, then five seconds until the loss: the
    // targets fall half a second before it.
    _player.Wait(7.7f);
    ASSERT_FALSE(AnyShown("LosePopup"));
    // The win takes about a second to show, so it would come after the moment the loss was due.
    // The pending loss must therefore give way as soon as the goals are met.
    KnockTargets();
    _player.Wait(2);
    EXPECT_TRUE(AnyShown("WinPopup"));
    EXPECT_FALSE(AnyShown("LosePopup"));
}

}  // namespace
}  // namespace plonx
