/*
 * Drives the look, measured extent and size of spawned objects through the live services and
 * checks the values that end up on renderers and nodes. The fixture's two helpers read results
 * back: one attaches a bounds component and measures by sprites, the other names the sprite shown.
 * Each fixture test spawns an object, changes it through a service or component, then compares
 * exact numbers. The last test needs no world and covers a pure direction lookup.
 */
#include "authored/catalogue/catalogue.h"
#include "engine/render/renderers/line_renderer.h"
#include "game/objects/colors/override_object_color_controller.h"
#include "game/objects/colors/override_object_color_service.h"
#include "game/objects/geometry/bounds_provider.h"
#include "game/objects/geometry/enum_direction.h"
#include "game/objects/geometry/object_scale_controller.h"
#include "game/objects/geometry/spawnable_object_bounds.h"
#include "game/objects/geometry/update_position_to_line_renderer_center.h"
#include "game/objects/object_tags.h"
#include "game/objects/spawning/component_factory.h"
#include "game/objects/variants/object_images_data.h"
#include "game/objects/variants/sprites_changer.h"
#include "harness/object_world.h"
#include "harness/ui_test.h"

namespace plonx {
namespace {

class AppearanceTest : public ObjectWorld {
protected:
    ObjectBounds Measure(ObjectController& object) {
        auto& bounds = Service<ComponentFactory>().SpawnObjectBoundsComponentToTarget(object, true);
        bounds.Initialize(*object.Keeper());
        return bounds.GetObjectBoundsBySpriteRenderers();
    }

    static std::string PictureOf(const ObjectController& object) {
        return PartOf<SpriteRenderer>(object).Sprite()->Name();
    }
};

// Colour and opacity are settled separately. GhostEquip's alpha 0.5 beats OnSpawn's 0.25 and
// multiplies the object's own 0.8 to give 0.4, while OnSpawn's green beats the molten lerp; the
// 0.2 inside that green is not used. With OnSpawn reset, white lerped halfway to red shows as (1,
// 0.5, 0.5) and alpha stays 0.4.
TEST_F(AppearanceTest, HighestKeyWinsForTintAndOpacityApart) {
    using enum ChangeColorInvokerType;
    constexpr Color Own{1, 1, 1, 0.8f};
    ObjectController& box = SpawnBox({}, [&](ObjectBuilder& it) {
        it.Get<SpriteRenderer>().Color = Own;
        const ObjectBuilder flag = it.Child("Flag");
        flag.Sprite(Sprite::White());
        flag.Add<IgnoreOverrideObjectCollorTag>();
    });
    auto& service = Service<OverrideObjectColorService>();
    const Ref<BaseComponentsKeeper> keeper = box.Keeper();
    // Held by reference, so each later check reads the renderer's current colour.
    const Color& shown = PartOf<SpriteRenderer>(box).Color;

    service.ChangeObjectAlpha(keeper, 0.5f, GhostEquip);
    service.ChangeObjectAlpha(keeper, 0.25f, OnSpawn);
    service.ChangeObjectColor(keeper, {0, 1, 0, 0.2f}, OnSpawn);
    service.LerpObjectColor(keeper, colors::Red, 0.5f, MoltenTemperature);
    EXPECT_EQ(shown, (Color{0, 1, 0, 0.4f}));
    EXPECT_EQ(box.GetNode().Find("Flag")->GetComponent<SpriteRenderer>()->Color, colors::White);
    service.ResetObject(keeper, OnSpawn);
    EXPECT_EQ(shown, (Color{1, 0.5f, 0.5f, 0.4f}));
    service.ResetObjectAlpha(keeper, GhostEquip);
    service.ResetObjectColor(keeper, MoltenTemperature);
    EXPECT_EQ(shown, Own);

    // The keeper's node is gone after these frames, yet a late reset through the old handle must
    // be harmless.
    box.GetNode().Destroy();
    RunFrames();
    EXPECT_NO_THROW(service.ResetObject(keeper, OnSpawn));
}

TEST_F(AppearanceTest, NewObjectTakesTheChosenLookAndALoadedOneKeepsItsOwn) {
    ObjectImagesDataLibrary& looks = *CatalogueEntry("ball")->ObjectData->ObjectImagesDataLibrary;
    // The choice lives in the catalogue entry's library, not in the object: changing it to 2
    // affects later spawns, while the saved ball comes back with look 1. An index outside the
    // list, 99, yields the beach ball.
    looks.Choose(1);
    Spawn("ball");
    looks.Choose(2);
    EXPECT_EQ(PictureOf(*SaveAndLoad().at(0)), "playroom/ball_basket");
    EXPECT_EQ(PictureOf(Spawn("ball")), "playroom/ball_football");
    looks.Choose(99);
    EXPECT_EQ(PictureOf(Spawn("ball")), "playroom/ball_beach");
}

TEST_F(AppearanceTest, ObjectWithoutLooksKeepsItsPicture) {
    Define({.Id = "plain", .Picture = "containers/crate", .Build = [](ObjectBuilder& it) { it.HasLooks(); }});
    const ObjectController& object = Spawn("plain");
    EXPECT_EQ(PictureOf(object), "containers/crate");
    EXPECT_EQ(PartOf<SpritesChanger>(object).RuntimeModel()->ID, 0);
}

// Local bounds follow the object's own axes: a picture centred at (3, 2) with size 2 spans (2, 1)
// to (4, 3), and its negative x scale must not swap min and max.
TEST_F(AppearanceTest, BoundsLieAlongTheObjectAndLeaveOutDecalsAndOutlines) {
    Define({.Id = "offset", .Build = [](ObjectBuilder& it) {
                it.Child("Picture", {3, 2}).Sprite(Sprite::White()).GetNode().SetLocalScale({-2, 2, 1});
                it.Child("Stain", {9, 9}).Sprite(Sprite::White()).GetNode().SetTag(tags::Decal);
                it.Child("Outline", {9, 9}).Sprite(Sprite::White()).GetNode().SetTag(tags::ObjectOutline);
            }});
    ObjectController& object = Spawn("offset", {10, 10});
    object.GetNode().SetRotation(90);

    const ObjectBounds bounds = Measure(object);
    EXPECT_TRUE(IsNear(bounds.Local.Min, {2, 1}));
    EXPECT_TRUE(IsNear(bounds.Local.Max, {4, 3}));
    // After the 90 degree turn the picture covers x 7 to 9 and y 12 to 14. The expected centre is
    // that of this box stretched to the object's position (10, 10): x 7 to 10, y 10 to 14.
    EXPECT_TRUE(IsNear(bounds.WorldCenter, {8.5f, 12}));
}

TEST_F(AppearanceTest, AuthoredBoundsTakeThePlaceOfTheSprites) {
    ObjectController& box =
        SpawnBox({}, [](ObjectBuilder& it) { it.Add<BoundsProvider>().localBounds = {{-1, -2}, {1, 2}}; });
    // Scale applies by magnitude: x ±1 times 2 gives ±2, y ±2 times 0.5 gives ±1, still ordered
    // despite the mirroring.
    box.GetNode().SetLocalScale({-2, 0.5f, 1});
    EXPECT_EQ(Measure(box).Local, (Rect{{-2, -1}, {2, 1}}));
}

TEST_F(AppearanceTest, ResizingKeepsWorldSizeUnderANewParentAndPinnedNodesInPlace) {
    const ObjectController& box = SpawnBox({}, [](ObjectBuilder& it) {
        it.Child("Label", {1, 0}).Add<ObjectOnScaleChangedPositionSaver>().ObjectScaleController =
            it.Get<ObjectScaleController>();
    });
    auto& scale = PartOf<ObjectScaleController>(box);
    scale.SetScaleMultiplier({2, 2, 1});
    EXPECT_EQ(box.GetNode().Find("Label")->Position(), Vec2(1, 0));

    Node& parent = GetScene().AddRoot("Parent");
    parent.SetLocalScale({2, 2, 1});
    box.GetNode().SetParent(&parent);
    // Setting the same multiplier again must recompute the local scale against the new parent;
    // otherwise the two factors of 2 would multiply to 4.
    scale.SetScaleMultiplier({2, 2, 1});
    EXPECT_EQ(box.GetNode().LossyScale(), Vec3(2, 2, 1));
}

TEST_F(AppearanceTest, NodeSitsAtTheMiddleOfALine) {
    Node& node = GetScene().AddRoot("Middle");
    auto& line = node.AddComponent<LineRenderer>();
    node.AddComponent<UpdatePositionToLineRendererCenter>().LineRenderer = line;
    line.Points = {{0, 0}, {2, 0}, {4, 0}, {9, 0}};
    // The middle is taken by point index, not by length: four points average the inner pair, (2 +
    // 4) / 2 = 3, and three use the second, 2. One point and none both expect 0.
    for (const float expected : {3, 2, 1, 0, 0}) {
        RunFrames();
        EXPECT_EQ(node.Position().x, expected);
        // The max keeps the unsigned size from wrapping below zero once the line is empty.
        line.Points.resize(std::max<std::size_t>(line.Points.size(), 1) - 1);
    }
}

TEST(EnumDirectionTest, OnlySidesAreSimple) {
    EXPECT_EQ(CastToVector2(EnumDirection::TopLeft), Vec2(-1, 1));
    EXPECT_TRUE(IsSimpleDirection(EnumDirection::Down));
    EXPECT_FALSE(IsSimpleDirection(EnumDirection::TopLeft));
    EXPECT_FALSE(IsSimpleDirection(EnumDirection::None));
    EXPECT_THROW(CastToVector2(static_cast<EnumDirection>(9)), std::out_of_range);
}

}  // namespace
}  // namespace plonx
