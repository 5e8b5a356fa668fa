/*
 * Checks the drawing order of objects within a layer and what moving between the back, middle and
 * front layers does to physics and decals. Add spawns a named crate, the cases move it through its
 * layers controller, and Stack writes the result as one string, such as "a1b2" for a drawn below
 * b. The later cases compare that state before and after a save, a restore or a partial rewind.
 */
#include <algorithm>
#include <array>

#include "game/objects/layers/object_layers_service.h"
#include "game/objects/layers/object_render_layers_controller.h"
#include "game/objects/object_tags.h"
#include "game/saves/applying/object_initializer.h"
#include "game/saves/models/model_provider.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

class RenderLayersTest : public ObjectWorld {
protected:
    ObjectRenderLayersController& Add(const std::string& name) {
        ObjectController& object = Spawn("crate", {0, 5});
        object.GetNode().SetName(name);
        return *object.objectRenderLayersController;
    }

    /// The names, each with its order, as they are drawn.
    std::string Stack() const {
        std::vector<SortingGroup*> groups;
        GetScene().AppendComponents(groups);
        // Sorts with the groups' own drawing rule, which looks at the layer as well as the order.
        // That is why two groups with order 1 in different layers still have a fixed place in the
        // string.
        std::ranges::sort(groups, [](const auto* a, const auto* b) { return a->IsDrawnBefore(*b); });
        std::string stack;
        for (const SortingGroup* group : groups) {
            stack += fmt::format("{}{}", group->GetNode().Name(), group->SortingOrder);
        }
        return stack;
    }
};

TEST_F(RenderLayersTest, ObjectsJoinOnTopAndMoveThroughTheStack) {
    auto& a = Add("a");
    auto& b = Add("b");
    auto& c = Add("c");
    EXPECT_EQ(Stack(), "a1b2c3");
    a.SendToFront();
    EXPECT_EQ(Stack(), "b1c2a3");
    // Moving past either end changes nothing: a is already on top and b already at the bottom.
    a.MoveOneLayerUp();
    b.MoveOneLayerDown();
    EXPECT_EQ(Stack(), "b1c2a3");
    a.MoveOneLayerDown();
    EXPECT_EQ(Stack(), "b1a2c3");
    b.MoveOneLayerUp();
    EXPECT_EQ(Stack(), "a1b2c3");
    c.SendToBack();
    EXPECT_EQ(Stack(), "c1a2b3");

    c.GetNode().Destroy();
    // Destruction is finished only by a running frame. After it the gap left by c at 1 has closed,
    // so d joins at 3.
    RunFrames();
    Add("d");
    EXPECT_EQ(Stack(), "a1b2d3");
}

TEST_F(RenderLayersTest, OnlyTheMiddleHasPhysicsAndTheFrontHidesDecals) {
    const ObjectController& box = SpawnBox({0, 3});
    const ObjectController& dropped = SpawnBox({0, 4.5f});
    Node& decal = box.GetNode().AddChild("Stain");
    decal.SetTag(tags::Decal);
    ObjectRenderLayersController& layers = *box.objectRenderLayersController;

    // In the back layer the box hangs at height 3, and the one dropped from 4.5 falls past it to
    // the floor instead of landing on it.
    layers.MoveToBackLayer();
    RunFor(2);
    EXPECT_EQ(box.GetNode().Position(), Vec2(0, 3));
    EXPECT_LT(dropped.GetNode().Position().y, 1);
    EXPECT_TRUE(decal.IsActiveSelf());

    layers.MoveToFrontLayer();
    EXPECT_EQ(layers.SortingGroup().SortingLayer, SortingLayer::Front);
    EXPECT_FALSE(decal.IsActiveSelf());

    layers.MoveToMiddleLayer();
    RunFor(2);
    // Back in the middle, the box falls onto the other one, which lies on the floor: 1 for that
    // box and 0.5 to its own centre.
    EXPECT_NEAR(box.GetNode().Position().y, 1.5f, 0.05f);
    EXPECT_TRUE(decal.IsActiveSelf());
}

TEST_F(RenderLayersTest, SaveKeepsDepthAndPlaceButNoOverride) {
    Add("a").SendToFront();
    Add("b").SendToBack();
    auto& c = Add("c");
    c.MoveToBackLayer();
    // The overrides put c on top with order 40, though it belongs to the back layer. They are not
    // saved, so after the load c is drawn first, with order 1 in its own layer.
    c.OverrideLayer("Front");
    c.OverrideOrder(40);
    EXPECT_EQ(Stack(), "b1a2c40");

    const auto loaded = SaveAndLoad();
    // The loaded objects come in the order of spawning, so counting up from 'a' gives each its old
    // letter.
    for (int i = 0; i < 3; ++i) {
        loaded.at(i)->GetNode().SetName(std::string(1, static_cast<char>('a' + i)));
    }
    EXPECT_EQ(Stack(), "c1b1a2");
}

TEST_F(RenderLayersTest, LoadsAndRewindsKeepEveryArrangementOfTheStack) {
    // Starts sorted so that next_permutation goes through all 24 orders before it wraps round and
    // ends the loop. Since each object is sent to the front in turn, the stack ends up in the
    // order of raised: {3, 1, 0, 2} gives "d1b2a3c4".
    std::array<int, 4> raised{0, 1, 2, 3};
    do {
        // Clears what the previous round loaded, as leftovers would appear in Stack and shift the
        // orders.
        Destruction().DestroyAllObjects();
        RunFrames();
        const std::array objects{&Add("a"), &Add("b"), &Add("c"), &Add("d")};
        for (const int i : raised) {
            objects[i]->SendToFront();
        }
        const std::string arranged = Stack();

        std::vector<ProviderModelPair> someOfThem;
        // Only two of the four are rewound, and the later one first, so neither the untouched
        // neighbours nor the order of applying may disturb the stack.
        for (const int i : {3, 1}) {
            const auto& object = PartOf<ObjectController>(*objects[i]);
            someOfThem.push_back({&PartOf<ModelProvider>(object), Snapshot(object)});
        }
        Service<ObjectInitializer>().ApplyModels(false, someOfThem);
        ASSERT_EQ(Stack(), arranged);

        char name = 'a';
        for (const auto& loaded : SaveAndLoad()) {
            loaded->GetNode().SetName({name++});
        }
        ASSERT_EQ(Stack(), arranged);
    } while (std::ranges::next_permutation(raised).found);
}

TEST_F(RenderLayersTest, RewindAcrossAChangeOfDepthLeavesNoEntryBehind) {
    auto& a = Add("a");
    const ObjectController& object = PartOf<ObjectController>(a);
    const ObjectModelPtr inMiddle = Snapshot(object);
    a.MoveToBackLayer();
    Restore(object, inMiddle);

    EXPECT_EQ(a.ActiveLayer(), EnvironmentLayer::Middle);
    // False means that the back layer holds no entry for a. One left there by the rewind would
    // make the removal succeed.
    EXPECT_FALSE(Service<IObjectLayersService>().TryToRemoveFromLayer(EnvironmentLayer::Back, a));
}

TEST_F(RenderLayersTest, OffsetIsAddedOnce) {
    const ObjectController& box =
        SpawnBox({}, [](ObjectBuilder& it) { it.Get<ObjectRenderLayersController>()._layerOffset = 10; });
    box.objectRenderLayersController->ClearOrderOverride();
    Restore(box, Snapshot(box));
    // The only object has order 1, plus the offset of 10. Adding the offset again on the clear or
    // the restore would give 21 or more.
    EXPECT_EQ(box.objectRenderLayersController->SortingGroup().SortingOrder, 11);
}

}  // namespace
}  // namespace plonx
