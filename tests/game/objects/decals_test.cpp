/*
 * Squashes tomatoes beside boxes and follows the stains they leave through placement, saving,
 * rewinding, mirroring and hiding. Visible decal nodes and the records in the object's runtime
 * model are read separately, because a record can exist without a visible stain. Time is stopped
 * in the setup, so positions can be compared closely. The blade test restarts the clock and covers
 * streaks, which are renderers looked up by juice colour rather than recorded stains.
 */
#include "authored/catalogue/building/breaking.h"
#include "engine/render/renderers/sprite_mask.h"
#include "game/common/game_object_physics_layer.h"
#include "game/objects/decals/decal.h"
#include "game/objects/decals/decals_service.h"
#include "game/objects/decals/decals_special_target.h"
#include "game/objects/decals/object_decals_controller.h"
#include "game/objects/decals/pierce_decals.h"
#include "game/objects/destruction/decals_on_destroy.h"
#include "game/objects/health/object_health_controller.h"
#include "game/objects/layers/object_render_layers_controller.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

class DecalsTest : public ObjectWorld {
protected:
    /// With time stopped, so that everything stays where it is put.
    void SetUp() override {
        ObjectWorld::SetUp();
        Time::SetScale(0);
    }

    // The first frames let the tomato start before it is destroyed; the leftover pieces are then
    // removed, so later counts and saves are not disturbed by them.
    void Squash(Vec2 position) {
        const ObjectController& tomato = Spawn("tomato", position);
        RunFrames();
        PartOf<ObjectHealthController>(tomato).ForceDestroy({});
        Destruction().DestroyAllObjectsOfType(ObjectType::ObjectPart);
        RunFrames();
    }

    // Inactive nodes are included, so an empty result means the stains are gone and not merely
    // hidden.
    static std::vector<Decal*> DecalsOn(const ObjectController& object) {
        return object.GetNode().GetComponentsInChildren<Decal>(Inactive::Include);
    }
    static auto& RecordsOf(const ObjectController& object) {
        return PartOf<ObjectDecalsController>(object).RuntimeModel()->DecalsData;
    }
};

TEST_F(DecalsTest, ASplatterStainsWhatIsNearAndComesBackWithASave) {
    const ObjectController& near =
        SpawnBox({0, 2}, [](ObjectBuilder& box) { box.Get<SpriteRenderer>().SortingOrder = 5; });
    near.GetNode().SetRotation(90);
    // As close to the splash as the first box, 0.6 units, so it is the added component and not
    // distance that keeps it clean. The third box is 3.4 units away.
    const ObjectController& proof = SpawnBox({1.2f, 2}, [](ObjectBuilder& box) { box.Add<IgnoreDecalsSpawn>(); });
    const ObjectController& far = SpawnBox({4, 2});
    Squash({0.6f, 2});
    EXPECT_TRUE(DecalsOn(proof).empty());
    EXPECT_TRUE(DecalsOn(far).empty());
    ASSERT_EQ(RecordsOf(near).size(), 1);
    // The stain is upright in the world, so under a box turned by 90 its local angle is 0 - 90,
    // which reads as 270.
    EXPECT_NEAR(RecordsOf(near)[0]->LocalRot.z, 270, 1e-3f);
    // Copied before the load replaces the objects, to compare with the rebuilt stain.
    const Vec3 scale = DecalsOn(near).at(0)->GetNode().LocalScale();

    const auto loaded = SaveAndLoad().at(0);
    ASSERT_EQ(DecalsOn(*loaded).size(), 1);
    const Node& stain = DecalsOn(*loaded)[0]->GetNode();
    EXPECT_NEAR(Distance(stain.Position(), {0.6f, 2}), 0, 1e-4f);
    EXPECT_EQ(stain.LocalScale(), scale);
    // One above the box's own order of 5, so the stain is drawn over it.
    EXPECT_EQ(stain.RequireComponent<SpriteRenderer>().SortingOrder, 6);
    EXPECT_EQ(PartOf<SpriteMask>(*loaded).Sprite, Sprite::White());

    PartOf<ObjectRenderLayersController>(*loaded).MoveToFrontLayer();
    EXPECT_FALSE(stain.IsActiveSelf());
}

TEST_F(DecalsTest, ARewindDropsOnlyTheNewerStains) {
    const ObjectController& box = SpawnBox({0, 2});
    Squash({0.6f, 2});
    const Ref first = DecalsOn(box).at(0);
    const ObjectModelPtr before = Snapshot(box);
    Squash({-0.6f, 2});
    Restore(box, before);
    RunFrames();
    // Compares identity, not just count: the older stain must survive the rewind as the same
    // component instead of being rebuilt.
    EXPECT_EQ(DecalsOn(box), std::vector{first.Get()});
}

TEST_F(DecalsTest, AnUnknownStainIsKeptUnseenAndNewKeysAvoidLoadedOnes) {
    const ObjectController& box = SpawnBox({0, 2});
    auto model = std::make_shared<DecalsRuntimeModel>();
    // Loaded keys start from the id just given to the marker and cover the next 200 values, a
    // range that fresh instance ids could run into.
    const int nextInstance = GetScene().AddRoot("Marker").InstanceId();
    constexpr int Count = 200;
    for (int i = 0; i < Count; ++i) {
        auto& record = model->DecalsData.emplace_back(std::make_shared<DecalData>());
        // The last of the 200 records, index 199, is the one with a known id. With the new splash
        // that makes two visible stains.
        record->Id = i + 1 < Count ? "from_the_future" : "oil_stain";
        record->HashCode = nextInstance + i;
    }
    PartOf<ObjectDecalsController>(box).Initialize(nullptr, model);
    Squash({0.6f, 2});
    EXPECT_EQ(DecalsOn(box).size(), 2);
    // Index 200 exists only if the unknown records were all retained. The new record there must
    // have a key past the loaded range.
    EXPECT_GE(RecordsOf(box).at(Count)->HashCode, nextInstance + Count);
}

TEST_F(DecalsTest, ASpriteThatCannotRecordAStainIsReported) {
    const ObjectController& box = SpawnBox({0, 2});
    // Without the controller there is nowhere to record the stain; it is still shown, and the lack
    // is logged once.
    PartOf<ObjectDecalsController>(box).Destroy();
    const LogCapture log;
    Squash({0.6f, 2});
    EXPECT_EQ(log.Count("Renderer havent decal controller "), 1);
    EXPECT_EQ(DecalsOn(box).size(), 1);
}

TEST_F(DecalsTest, OfTwoTemplatesWithOneIdTheFirstWins) {
    const TemplatePtr twin = MakeTemplate("Twin", [](Node& root) { root.AddComponent<Decal>().Id = "oil_stain"; });
    // Capturing starts before the scene is created, since the duplicate is reported while the
    // scene comes up.
    const LogCapture log;
    const Scene& scene = Scenes::Create("Stains", [&](Scene& built) {
        built.AddRoot("Decals").AddComponent<DecalsService>()._decals = {StainTemplate(Stain::Oil), twin,
                                                                         StainTemplate(Stain::Melon)};
    });
    EXPECT_TRUE(log.Contains("Multiple decals with id oil_stain name 1 Twin name 2 oil_stain"));
    EXPECT_EQ(scene.FindComponent<DecalsService>()->GetDecalPrefab("oil_stain"), StainTemplate(Stain::Oil));
    // Listed after the duplicate, so finding it shows that a clash does not stop the rest from
    // being registered.
    EXPECT_EQ(scene.FindComponent<DecalsService>()->GetDecalPrefab("melon_stain"), StainTemplate(Stain::Melon));
}

TEST_F(DecalsTest, AMirroredTwinHidesShakesAndGoesWithItsStain) {
    ObjectController& box = SpawnBox({0, 2}, [](ObjectBuilder& built) {
        auto& target = built.Add<DecalsSpecialTarget>();
        target.MirrorDecalsHorizontally = target.HideDecalsWhileControllerDisabled = true;
        target.AnimateSpriteMask = target.UseAnimatedRandomPosition = true;
        target.AnimatedSpriteRenderer = built.Get<SpriteRenderer>();
    });
    const ObjectModelPtr clean = Snapshot(box);
    Squash({0.6f, 2.2f});
    ASSERT_EQ(DecalsOn(box).size(), 2);
    const Node& twin = DecalsOn(box)[1]->GetNode();
    // The splash lies at (0.6, 0.2) in the box's space; the twin has x negated and the same y.
    EXPECT_NEAR(Distance(twin.LocalPosition(), {-0.6f, 0.2f}), 0, 1e-4f);
    EXPECT_TRUE(twin.RequireComponent<SpriteRenderer>().FlipY);

    // Changing the sprite drives both animated options: the mask takes the new shape and the twin
    // is shifted by more than 0.001 but no more than 0.1.
    PartOf<SpriteRenderer>(box).SetSprite(Sprite::Disc());
    EXPECT_EQ(PartOf<SpriteMask>(box).Sprite, Sprite::Disc());
    const float shaken = Distance(twin.LocalPosition(), {-0.6f, 0.2f});
    EXPECT_TRUE(shaken > 1e-3f && shaken <= 0.1f) << shaken;

    box.ChangeSelfEnabledState(false, false);
    // This lookup skips inactive nodes, so it finds nothing while the stains are hidden.
    EXPECT_FALSE(box.GetNode().GetComponentInChildren<Decal>());

    // Restored while the box is disabled, then enabled again, to make sure that enabling does not
    // bring removed stains or their twins back.
    Restore(box, clean);
    RunFrames();
    box.ChangeSelfEnabledState(true, false);
    EXPECT_TRUE(DecalsOn(box).empty());
}

TEST_F(DecalsTest, ABladeShowsTheDeepestAndTheLatestJuiceAndLetsTheRestFade) {
    const ObjectController& blade = SpawnBox({0, 10}, [](ObjectBuilder& built) {
        auto& streaks = built.Add<PierceDecals>();
        streaks._qqRagDollDecalColor = colors::Blue;
        streaks.BloodDecal = built.Child("Blood").Sprite(Sprite::White());
        streaks.PositionMinMax = {1, 0};
        streaks.HeightMinMax = {0, 2};
    });
    auto& streaks = PartOf<PierceDecals>(blade);
    // The step runs before the victim is placed, so physics cannot move it between placing and
    // measuring. Contact is switched on just for one update, which leaves the streak behind after
    // the victim is released.
    const auto stab = [&](const ObjectController& victim, float y) {
        Time::SetScale(1);
        RunSteps();
        victim.GetNode().SetPosition(blade.GetNode().TransformPoint({5, y}));
        streaks.ChageCollisionState(PartOf<Body>(victim), true);
        streaks.UpdateDecals(PartOf<Collider>(blade));
        streaks.ChageCollisionState(PartOf<Body>(victim), false);
    };
    const ObjectController& flesh = SpawnBox({20, 1});
    EXPECT_FALSE(streaks.CheckAwailableForDecals(flesh.GetNode()));
    flesh.GetNode().SetLayer(GameObjectPhysicsLayer::Ragdoll);
    const ObjectController& melon = Spawn("watermelon", {30, 1});
    const ObjectController& pumpkin = Spawn("pumpkin", {40, 1});
    stab(flesh, -0.5f);
    stab(melon, 0.5f);
    stab(pumpkin, 0.35f);
    // No victim is in contact during these updates, giving the streak that is neither deepest nor
    // latest time to fade out.
    for (int i = 0; i < 25; ++i) {
        streaks.UpdateDecals(PartOf<Collider>(blade));
    }

    const SpriteRenderer& deepest = streaks.CheckDecalInstance(colors::Blue);
    const SpriteRenderer& faded = streaks.CheckDecalInstance(PartOf<DecalsOnDestroy>(melon).Color());
    const SpriteRenderer& latest = streaks.CheckDecalInstance(PartOf<DecalsOnDestroy>(pumpkin).Color());
    // The latest juice is drawn on top, the deepest next, and the faded one at the bottom.
    EXPECT_EQ(std::tuple(deepest.SortingOrder, latest.SortingOrder, faded.SortingOrder), std::tuple(1, 2, 0));
    // The deepest stab reaches the far end of HeightMinMax, 2, while the latest sits halfway along
    // PositionMinMax, between 1 and 0.
    EXPECT_EQ(deepest.Size().y, 2);
    EXPECT_NEAR(latest.GetNode().LocalPosition().y, 0.5f, 1e-4f);
    EXPECT_EQ(faded.Color.A, 0);
}

}  // namespace
}  // namespace plonx
