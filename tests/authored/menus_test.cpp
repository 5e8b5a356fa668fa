/*
 * Spawns the objects of the catalogue one after another, checks that the menu of each agrees with
 * the parts it has, and then checks the offered functions against the registered handlers. The
 * first half runs per object, while that object is alive. The second half runs once over the
 * collected set, so a function that many objects share is looked up a single time.
 */
#include <set>

#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/functions/function_presets.h"
#include "engine/physics/colliders/collider.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/functions_tools/names/object_name_container.h"
#include "game/objects/behaviours/abstract_object_flipper.h"
#include "game/objects/behaviours/camera_follow_target.h"
#include "game/objects/components/activatable.h"
#include "game/objects/health/damagable.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "harness/function_bench.h"

namespace plonx {

namespace {

class Menus : public FunctionBench {
protected:
    // Copies the functions that stand directly in the menu, then appends those held in its
    // folders. Folders are opened one level deep.
    static FunctionDataList AllFunctionsOf(const InteractableObject& menu) {
        FunctionDataList all = menu.SupportedFunctionsData();
        for (const auto& folder : menu.SupportedWrapperFunctionsData()) {
            all.insert(all.end(), folder->ObjectFunctions.begin(), folder->ObjectFunctions.end());
        }
        return all;
    }

    template <class Data>
    static bool Offers(ObjectController& object) {
        return Menu(object)->TryToGetFunctionData<Data>() != nullptr;
    }

    // Three kinds of rule are used here. EXPECT_EQ ties an offer to a part in both directions, &&
    // demands both the offer and the part on every object, and "!Offers || part" lets an object
    // have the part without offering the function.
    static void ExpectPartsForFunctions(ObjectController& object) {
        EXPECT_TRUE(Offers<DestroyFunctionData>(object));
        EXPECT_EQ(Offers<ActivateFunctionData>(object), FirstAtRoot<IActivatable>(&object) != nullptr);
        EXPECT_EQ(Offers<ChangeEquipmentFunctionData>(object), object.IsRagdoll());
        EXPECT_TRUE(Offers<FlipFunctionData>(object) && object.ObjectFlipper);
        EXPECT_TRUE(Offers<RotateFunctionData>(object) && object.ObjectsPhysicsController);
        EXPECT_TRUE(Offers<FreezeToggleFunctionData>(object) && FirstAtRoot<IObjectFreezeMovementController>(&object));
        EXPECT_TRUE(!Offers<CameraFollowToggleFunctionData>(object) || FirstInObject<CameraFollowTarget>(&object));
        EXPECT_TRUE(!Offers<ChangeIsDestructibleStateToggleFunctionData>(object) ||
                    FirstAtRoot<IDestructibleStateController>(&object));
        EXPECT_TRUE(!Offers<ChangeTemperatureFunctionData>(object) ||
                    FirstInObject<ObjectTemperatureController>(&object));
        EXPECT_TRUE(!object.IsRagdoll() || FirstInObject<ObjectNameContainer>(&object));
        if (Offers<ExtendFunctionData>(object)) {
            EXPECT_EQ(PartOf<SpriteRenderer>(object).Size(), Vec2(1, 1));
        }
    }
};

TEST_F(Menus, EveryObjectHasThePartsThatItsFunctionsNeedAndEveryFunctionAHandler) {
    std::set<FunctionDataPtr> offered;
    for (const ObjectsDataLibraryPtr& library : Catalogue().DataLibrariesList) {
        for (const ObjectDataContainerPtr& entry : library->Data) {
            SCOPED_TRACE(entry->ObjectData->Id);
            ObjectController& object = Spawn(entry->ObjectData->Id, {0, 2});
            Game.RunFrames(1);
            ExpectPartsForFunctions(object);
            const FunctionDataList functions = AllFunctionsOf(*Menu(object));
            offered.insert(functions.begin(), functions.end());
            Run(functions::Destroy(), object);
        }
    }
    // These come from the multiselect menu and not from the menu of an object, so the loop above
    // does not gather them itself.
    offered.insert(MultiselectFunctions()->ObjectFunctions.begin(), MultiselectFunctions()->ObjectFunctions.end());

    const auto handlers = Scenes::Active().Services().ResolveAll<IFunctionHandler>();
    for (const FunctionDataPtr& function : offered) {
        // typeid on a reference to a polymorphic object gives its dynamic type, so a handler is
        // matched with the concrete function data and not with the base class.
        const AbstractFunctionData& data = *function;
        const auto serves = [&data](const IFunctionHandler* it) { return it->SupportedFunctionType() == typeid(data); };
        // A missing handler and a second one both fail here. ASSERT ends the test, so the find_if
        // below is never dereferenced without a match.
        ASSERT_EQ(std::ranges::count_if(handlers, serves), 1) << data.Name;
        // Otherwise deselecting an object would undo a property, or leave a panel open.
        if (const auto* toggle = dynamic_cast<const AbstractToggleFunctionData*>(&data)) {
            const bool showsGui =
                dynamic_cast<IGuiFunctionHandler*>(*std::ranges::find_if(handlers, serves)) != nullptr;
            // The rule holds both ways: a toggle whose handler shows a panel must have some
            // disable flag, and a toggle without a panel must have none.
            EXPECT_EQ(toggle->DisableFlags != ToolDisableFlags::None, showsGui) << data.Name;
        }
    }
}

}  // namespace

}  // namespace plonx
