/*
 * Builds a box whose interactable piece sits on a child node, then checks that the piece's menu
 * follows the function preset and the vital state held at the root.
 */
#include "game/functions_tools/functions/interactable_object.h"
#include "game/functions_tools/functions/object_data_initializer.h"
#include "game/objects/catalogue/object_data.h"
#include "game/objects/health/death_data.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

// Making the state a template argument gives each state its own type, which the lookup by type
// below depends on.
template <ObjectTargetVitalState State>
struct Function final : AbstractFunctionData {
    Function() { TargetObjectVitalState = State; }
    // Equal for every function here, so the expected lists follow the order of the preset.
    int Order() const override { return 0; }
};

using Interactable = ObjectWorld;

TEST_F(Interactable, ItsMenuHasEachFunctionOnceAndFollowsItsLife) {
    const auto always = std::make_shared<Function<ObjectTargetVitalState::DeadOrAlive>>();
    const auto alive = std::make_shared<Function<ObjectTargetVitalState::Alive>>();
    const auto dead = std::make_shared<Function<ObjectTargetVitalState::Dead>>();
    const auto entry = std::make_shared<ObjectData>();
    entry->FunctionsPreset = std::make_shared<ObjectFunctionsPreset>();
    // The second "alive" must not show up in the menu again.
    entry->FunctionsPreset->ObjectFunctions = {alive, always, dead, alive};

    Node& root = GetScene().AddRoot("Box");
    root.AddComponent<BaseComponentsKeeper>();
    auto& box = root.AddComponent<ObjectController>();
    auto& piece = root.AddChild("Piece").AddComponent<InteractableObject>();
    root.AddComponent<ObjectDataInitializer>().objectData = std::make_shared<ObjectDataContainer>(entry);
    RunFrames();
    EXPECT_EQ(piece.GetValidFunctions(), (FunctionDataList{alive, always}));
    // The lookup by type finds the function for the dead even while the box lives, unlike the
    // menu.
    EXPECT_EQ(piece.TryToGetFunctionData<Function<ObjectTargetVitalState::Dead>>(), dead);

    // No frame runs after the death, so the menu has to change at once.
    box.RegisterDeath({});
    EXPECT_EQ(piece.GetValidFunctions(), (FunctionDataList{always, dead}));
}

}  // namespace
}  // namespace plonx
