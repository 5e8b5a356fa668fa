/*
 * Checks that collecting an object reports it to the subscribers of OnObjectCollected and then
 * destroys it if the last argument asks for that. The tests follow an object in two ways: by the
 * number of tracked objects, which drops at once, and by a Ref, which is looked at after frames
 * have run.
 */
#include "game/objects/object_controller.h"
#include "game/scenarios/bonus/bonus_object_collection_service.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

class BonusCollectionTest : public ObjectWorld {
protected:
    BonusObjectCollectionService& Collection() const { return Service<BonusObjectCollectionService>(); }
    std::size_t Tracked() const { return Tracker().GetAllTrackedObjects().size(); }
};

TEST_F(BonusCollectionTest, HandlersReadTheObjectBeforeItIsDestroyed) {
    ObjectController& box = SpawnBox();
    const Ref<ObjectController> kept(box);
    const std::size_t before = Tracked();
    const Object listener;
    std::vector<std::pair<std::size_t, BonusCollectionType>> heard;
    Collection().OnObjectCollected.Subscribe(listener, [&](ObjectController& object, BonusCollectionType type) {
        // The count is taken inside the handler, so it equals `before` only if the report comes
        // while the object is still tracked.
        heard.emplace_back(Tracked(), type);
        EXPECT_EQ(&object, &box);
    });

    Collection().CollectObject(box, BonusCollectionType::FinishLine, true);

    EXPECT_EQ(heard,
              (std::vector<std::pair<std::size_t, BonusCollectionType>>{{before, BonusCollectionType::FinishLine}}));
    EXPECT_EQ(Tracked(), before - 1);
    RunFrames();
    EXPECT_FALSE(kept);
}

TEST_F(BonusCollectionTest, AKeptObjectCountsEachTimeItIsCollected) {
    ObjectController& ball = SpawnBox();
    const std::size_t before = Tracked();
    const Object listener;
    int count = 0;
    Collection().OnObjectCollected.Subscribe(listener, [&] { ++count; });

    Collection().CollectObject(ball, BonusCollectionType::BasketballHoop, false);
    Collection().CollectObject(ball, BonusCollectionType::BasketballHoop, false);
    RunFrames();

    EXPECT_EQ(count, 2);
    // A kept object stays alive and tracked, and nothing marks it as already collected, so the
    // second report counts too.
    EXPECT_TRUE(Ref(ball));
    EXPECT_EQ(Tracked(), before);
}

TEST_F(BonusCollectionTest, WithNobodyListeningADestroyingReportStillDestroys) {
    ObjectController& cow = SpawnBox();
    const Ref<ObjectController> kept(cow);
    Collection().CollectObject(cow, BonusCollectionType::UfoMagneticRay, true);
    RunFrames();
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace plonx
