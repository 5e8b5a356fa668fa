/*
 * Checks what happens around a function rather than inside it: when it switches on or off, when it
 * is refused, which input it blocks, and how much of an object it reaches. The tests of functions
 * spawn objects, apply functions to them and read the state back with IsOn or Blocks, while
 * TapEmptySpace takes the selection away. Selection matters because blockers and panels hold for
 * the selected object, whereas property toggles outlast it. The last two tests go straight to the
 * outline service and the detached renderer.
 */
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/content/lights/glow_light.h"
#include "game/functions_tools/outlines/object_outline.h"
#include "game/functions_tools/outlines/outline_object_service.h"
#include "game/functions_tools/pictures/detached_renderer.h"
#include "game/locations/camera/camera_follow_controller.h"
#include "game/objects/behaviours/camera_follow_target.h"
#include "game/objects/health/death_data.h"
#include "game/objects/layers/object_render_layers_controller.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/object_tags.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "harness/function_bench.h"

namespace plonx {

namespace {

using FunctionExecutor = FunctionBench;
using enum FunctionBlockersFlags;

// Keeps just the enabled sprites with the outline tag, so an outline that is switched off and one
// that is removed both read as none.
std::vector<SpriteRenderer*> OutlinesOf(const Component& object) {
    auto sprites = object.GetNode().GetComponentsInChildren<SpriteRenderer>();
    std::erase_if(sprites, [](const SpriteRenderer* sprite) {
        return sprite->GetNode().Tag() != tags::ObjectOutline || !sprite->IsEnabled();
    });
    return sprites;
}

TEST_F(FunctionExecutor, PropertiesStayOnWhenDeselectedAndSavedAndSwitchOffAgain) {
    using namespace functions;
    const FunctionDataList properties{Freeze(), Gravity(), Collision(), Indestructible(), FireResistance(), Glow()};
    for (ObjectController* object : {&Spawn("crate", {-1, 1}), &Spawn("human_ragdoll", {1, 1})}) {
        for (const FunctionDataPtr& function : properties) {
            EXPECT_FALSE(IsOn(function, *object)) << function->Name;
            Run(function, *object);
        }
    }
    // Selection ends here, and the six properties must hold without it, through the save as well.
    TapEmptySpace();

    const std::vector<ObjectController*> loaded = SaveAndLoad();
    ASSERT_EQ(loaded.size(), 2);
    for (ObjectController* object : loaded) {
        for (const FunctionDataPtr& function : properties) {
            EXPECT_TRUE(IsOn(function, *object)) << object->GetNode().Name() << ": " << function->Name;
            Run(function, *object);
            EXPECT_FALSE(IsOn(function, *object)) << object->GetNode().Name() << ": " << function->Name;
        }
        // One light after switching on, loading and switching off shows that loading did not add a
        // second beside the saved one.
        EXPECT_EQ(AllInObject<GlowLight>(object).size(), 1);
    }
}

TEST_F(FunctionExecutor, RefusesAFunctionOfTheLivingOnceTheyAreDead) {
    ObjectController& person = Spawn("human_ragdoll", {0, 1});
    EXPECT_TRUE(Run(functions::Kill(), person));
    EXPECT_TRUE(person.IsDead());

    const LogCapture log;
    EXPECT_FALSE(Run(functions::CharacterAnimations().front(), person));
    EXPECT_TRUE(log.Contains("TRYING TO EXECUTE INVALID FUNCTION Stand with Human"));
    EXPECT_FALSE(Run(functions::Joystick(), person));
}

TEST_F(FunctionExecutor, EachDisableFlagAnswersItsOwnEventOnly) {
    using enum ToolDisableFlags;
    // Each event is paired with the flags it raises. Temperature opens a panel and raises two, so
    // it ends a toggle that has either one, while Extinguish raises just ActivateOtherTool and
    // leaves a toggle with ActivateOtherGUITool on.
    const std::vector<std::pair<ToolDisableFlags, std::function<void(ObjectController&)>>> events{
        {ActivateOtherTool, [this](ObjectController& it) { Run(functions::Extinguish(), it); }},
        {ActivateOtherTool | ActivateOtherGUITool, [this](ObjectController& it) { Run(functions::Temperature(), it); }},
        {TargetDeath, [](ObjectController& it) { it.RegisterDeath({}); }},
        {All, [](ObjectController&) { TapEmptySpace(); }},
        {All, [this](ObjectController&) { Run(functions::Flip(), Spawn("crate", {2, 1})); }},
    };
    // One data object serves all 25 pairs of event and flag. Its flags are set before each Run,
    // and each pair gets a fresh brick, so no state carries over from the pair before.
    const auto toggle = std::make_shared<FreezeToggleFunctionData>();
    for (const auto& [raised, raise] : events) {
        for (const ToolDisableFlags flag :
             {None, EmptySpaceTap, ActivateOtherTool, ActivateOtherGUITool, TargetDeath}) {
            ObjectController& brick = Spawn("brick", {0, 1});
            toggle->DisableFlags = flag;
            Run(toggle, brick);
            raise(brick);
            EXPECT_EQ(IsOn(toggle, brick), !Intersects(raised, flag))
                << "event " << static_cast<int>(raised) << ", flag " << static_cast<int>(flag);
        }
    }
}

TEST_F(FunctionExecutor, BlockersFollowTheToggleAtTheCurrentTarget) {
    ObjectController& crate = Spawn("crate", {0, 1});
    const auto toggle = std::make_shared<ChangeGravityToggleFunctionData>();
    toggle->OnActivatedBlockers = BlockMultiTouch;
    // Holds two fingers down at once and counts the touches that the input lets through. Both are
    // lifted and a frame is run, so that the next call starts with none.
    const auto fingersSeen = [this] {
        Game.Down(0, Game.ToScreen({0, 1}));
        Game.Down(1, Game.ToScreen({1, 2}));
        const std::size_t count = Input::Touches().size();
        Game.Up(1);
        Game.Up(0);
        Game.RunFrames(1);
        return count;
    };
    Run(toggle, crate);
    EXPECT_EQ(fingersSeen(), 1);

    // The toggle stays on but its crate is no longer the target, so the blocker is lifted and both
    // fingers count.
    TapEmptySpace();
    EXPECT_TRUE(IsOn(toggle, crate));
    EXPECT_EQ(fingersSeen(), 2);

    // Another function makes the crate the target again, which brings back the blocker of the
    // toggle that is still on there.
    Run(functions::Flip(), crate);
    EXPECT_TRUE(Blocks(BlockMultiTouch));
}

TEST_F(FunctionExecutor, OnlyOnePanelIsOpenAndItGivesItsGesturesBackHoweverItCloses) {
    using namespace functions;
    for (const FunctionDataPtr& panel : {Resize(), Rotate(), Extend(), Copy(), Temperature(), Name()}) {
        SCOPED_TRACE(panel->Name);
        ObjectController& block = Spawn("wooden_block", {0, 2});
        // Destruction comes last because the four endings share one block. The others are a second
        // press, a tap beside the object, and another function.
        const std::vector<std::function<void()>> endings{
            [&] { Run(panel, block); },
            [&] { TapEmptySpace(); },
            [&] { Run(Freeze(), block); },
            [&] { Service<ObjectDestructionService>().DestroyByController(block); },
        };
        for (const auto& end : endings) {
            Run(panel, block);
            EXPECT_TRUE(IsOn(panel, block));
            EXPECT_TRUE(Blocks(BlockRotation));
            const Ref<InteractableObject> menu = Menu(block);
            end();
            Game.RunFrames(2);
            EXPECT_FALSE(Executor().TryToGetFunctionActivatedState(panel, menu.Get()));
            EXPECT_FALSE(Blocks(BlockRotation));
        }
    }
}

TEST_F(FunctionExecutor, ActsOnTheWholeObject) {
    ObjectController& person = Spawn("human_ragdoll", {0, 1});
    Executor().TryToExecuteFunction(functions::Ignite(), Menu(person));
    const auto heat = AllInObject<ObjectTemperatureController>(&person);
    // Keeps all_of and none_of from passing on an empty list or on a single part.
    ASSERT_GT(heat.size(), 1);
    EXPECT_TRUE(std::ranges::all_of(heat, &ObjectTemperatureController::IsBurning));
    Executor().TryToExecuteFunction(functions::Extinguish(), Menu(person));
    EXPECT_TRUE(std::ranges::none_of(heat, &ObjectTemperatureController::IsBurning));

    for (int layer = 0; layer < 3; ++layer) {
        Run(functions::Layers()[layer], person);
        EXPECT_EQ(static_cast<int>(PartOf<ObjectRenderLayersController>(person).ActiveLayer()), layer);
    }
}

TEST_F(FunctionExecutor, TheCameraForgetsAnObjectThatItNoLongerFollows) {
    const auto& camera = Service<ICameraFollowController>();
    ObjectController& first = Spawn("crate", {-1, 1});
    ObjectController& second = Spawn("crate", {0, 1});
    ObjectController& third = Spawn("crate", {1, 1});
    // First is dropped when second is chosen, so destroying it must leave the camera on second.
    // Destroying second passes the camera to this fallback, and once third has gone nothing is
    // followed and the Following key is released.
    PartOf<CameraFollowTarget>(second).Fallback = PartOf<CameraFollowTarget>(third);

    Run(functions::CameraFollow(), first);
    Run(functions::CameraFollow(), second);
    Run(functions::Destroy(), first);
    EXPECT_TRUE(IsOn(functions::CameraFollow(), second));

    Run(functions::Destroy(), second);
    EXPECT_TRUE(IsOn(functions::CameraFollow(), third));
    Run(functions::Destroy(), third);
    EXPECT_EQ(camera.FollowTarget(), nullptr);
    EXPECT_FALSE(Service<InteractionMergeManager>().HasInteractionKeys({InteractionCode::Following}));
}

TEST_F(FunctionExecutor, AnOutlineHasOneWidthSkipsWhatIsUnseenAndLeavesNothingBehind) {
    ObjectController& block = Spawn("concrete_block", {0, 1});
    Node& node = block.GetNode();
    // Mirrored and uneven, so a margin scaled along with the node would show: the outline must
    // measure 2 and 0.5 plus the same margin, not a margin that is doubled and halved.
    node.SetLocalScale({-2, 0.5f, 0});
    auto& unseen = node.AddChild("Unseen").AddComponent<SpriteRenderer>();
    unseen.SetSprite(PartOf<SpriteRenderer>(block).Sprite());
    unseen.Color.A = 0;
    auto& line = node.AddChild("Line").AddComponent<LineRenderer>();
    // Kept because a line is recoloured in place, without an outline sprite, and must get this
    // colour back.
    const Color tint = line.Material.Color = {0.5f, 0.2f, 0.1f, 1};

    auto& outlines = Service<OutlineObjectService>();
    // The null is skipped, and the repeated block gets no second outline.
    outlines.SetupOutlines({block, nullptr, block});
    outlines.UpdateOutline(Menu(block));
    ASSERT_EQ(OutlinesOf(block).size(), 1);
    const float margin = Service<ObjectOutlineSettingsData>().OutlineScale;
    EXPECT_NEAR(OutlinesOf(block)[0]->Bounds().Width(), 2 + margin, 1e-4f);
    EXPECT_NEAR(OutlinesOf(block)[0]->Bounds().Height(), 0.5f + margin, 1e-4f);
    EXPECT_EQ(line.Material.Color, Color(0, 1, 0, 1));

    outlines.DisableCoupleOutlines({nullptr, block});
    EXPECT_TRUE(OutlinesOf(block).empty());
    EXPECT_EQ(line.Material.Color, tint);
}

TEST_F(FunctionExecutor, ADetachedRendererFramesItsSpritesAndDrawsThemInOrder) {
    auto& wood = PartOf<SpriteRenderer>(Spawn("wooden_block", {2, 1}));
    auto& concrete = PartOf<SpriteRenderer>(Spawn("concrete_block", {2.5f, 1}));
    wood.SortingOrder = 1;
    Node& node = Scenes::Active().AddRoot("Preview");
    auto& preview = node.AddComponent<DetachedRenderer>();
    preview._renderCamera = node.AddComponent<Camera>();
    preview._renderTexture = Texture::Create(64, 64);
    // Wood is listed first but has the higher sorting order, so rendering has to move it to the
    // back of the list, where it is drawn last and on top.
    preview.renderers = {wood, concrete};
    preview.RenderFromBuffer();

    EXPECT_EQ(preview.renderers.back(), &wood);
    // The blocks span x 1.5 to 3, so the centre is 2.25 and the width 1.5. Half of that width is
    // 0.75; taking 0.55 of it gives 0.825, which leaves a tenth more as a margin.
    EXPECT_NEAR(node.Position().x, 2.25f, 1e-4f);
    EXPECT_NEAR(preview._renderCamera->OrthographicSize, 1.5f * 0.55f, 1e-4f);
    EXPECT_EQ(preview._renderTexture->Pixel(0, 0).A, 0);
    // The middle pixel looks at x 2.25, where both blocks lie; more red than blue means that wood
    // is on top.
    const Color32 overlap = preview._renderTexture->Pixel(32, 32);
    EXPECT_GT(overlap.R, overlap.B);
}

}  // namespace

}  // namespace plonx
