#include <set>

#include "authored/catalogue/catalogue.h"
#include "authored/screens/library/variant_picker.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/variants/object_images_data.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

class CatalogueTest : public ObjectWorld {
protected:
    static std::vector<std::shared_ptr<ObjectData>> ShownObjects() {
        std::vector<std::shared_ptr<ObjectData>> objects;
        for (const auto& [group, library] : Catalogue().SpawnableLibrariesGroupDictionary()) {
            for (const ObjectDataContainerPtr& entry : library->Data) {
                objects.push_back(entry->ObjectData);
            }
        }
        return objects;
    }

    static float BottomOf(const ObjectController& object) {
        float bottom = std::numeric_limits<float>::infinity();
        for (const Collider* collider : object.GetNode().GetComponentsInChildren<Collider>()) {
            bottom = collider->IsTrigger() ? bottom : std::min(bottom, collider->Bounds().Min.y);
        }
        return bottom;
    }
};

TEST_F(CatalogueTest, IdsAreUniqueAndWhatIsShownHasANameAndAPicture) {
    std::set<std::string> ids;
    for (const ObjectsDataLibraryPtr& library : Catalogue().DataLibrariesList) {
        for (const ObjectDataContainerPtr& entry : library->Data) {
            EXPECT_TRUE(ids.insert(entry->ObjectData->Id).second) << entry->ObjectData->Id;
        }
    }
    for (const auto& object : ShownObjects()) {
        EXPECT_TRUE(object->Image && !object->Name.empty()) << object->Id;
        if (object->ObjectImagesDataLibrary) {
            EXPECT_LE(std::ssize(object->ObjectImagesDataLibrary->ObjectImagesDatas), MaxLooks) << object->Id;
        }
    }
}

TEST_F(CatalogueTest, EverythingInTheLibraryLandsUnharmedCanBeTappedAndSurvivesASave) {
    constexpr float Spacing = 3;
    constexpr float DropHeight = 0.3f;
    std::vector<Ref<ObjectController>> objects;
    float x = -195;
    for (const auto& data : ShownObjects()) {
        ObjectController& object = Spawn(data->Id, {x += Spacing, 0});
        object.GetNode().SetPosition({x, DropHeight - BottomOf(object)});
        objects.emplace_back(object);
    }
    RunSteps(150);

    std::multiset<std::string> ids;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        SCOPED_TRACE(ShownObjects()[i]->Id);
        ASSERT_TRUE(objects[i]);
        EXPECT_FALSE(objects[i]->IsDead());
        EXPECT_NEAR(BottomOf(*objects[i]), 0, 0.05f);
        EXPECT_TRUE(objects[i]->GetNode().GetComponentInChildren<InteractableObject>());
        ids.insert(ShownObjects()[i]->Id);
    }
    std::multiset<std::string> loadedIds;
    for (const Ref<ObjectController>& loaded : SaveAndLoad()) {
        loadedIds.insert(loaded->CurrentInitializationModel()->Id);
    }
    EXPECT_TRUE(std::ranges::includes(loadedIds, ids));
}

TEST_F(CatalogueTest, TenStackedCratesStayStacked) {
    const float side = CatalogueEntry("crate")->ObjectData->Image->Size().y;
    Ref<ObjectController> top;
    for (int i = 0; i < 10; ++i) {
        top = Spawn("crate", {0, (static_cast<float>(i) + 0.5f) * side});
    }
    RunSteps(500);
    EXPECT_NEAR(top->GetNode().Position().x, 0, 0.05f);
    EXPECT_NEAR(top->GetNode().Position().y, 9.5f * side, 0.06f);
}

TEST_F(CatalogueTest, DebrisAndObjectsWithoutCollisionsStillRestOnTheGround) {
    const ObjectController& first = SpawnBox({0, 1});
    const ObjectController& second = SpawnBox({0, 3});
    const ObjectController& third = SpawnBox({0, 5});
    PartOf<ObjectCollisionsController>(first).ChangeIsDebrisState(true);
    PartOf<ObjectCollisionsController>(second).ChangeIsDebrisState(true);
    PartOf<ObjectCollisionsController>(third).CollideOnlyWithBoundsEnabledState(true);
    RunSteps(100);
    for (const ObjectController* box : {&first, &second, &third}) {
        EXPECT_NEAR(BottomOf(*box), 0, 0.02f);
    }
}

}  // namespace
}  // namespace plonx
