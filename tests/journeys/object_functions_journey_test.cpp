/*
 * Tries the function menu on objects in a location: freeze, extend, copy, resize, name, flip,
 * temperature and the actions on a boxed selection. Each test spawns its objects, works the
 * buttons as a player would, and compares the resulting nodes, panels and popups. Several then
 * send the scene through SaveAndLoad and repeat the check on the loaded objects, so that a state
 * held only in memory is noticed. References taken before that step belong to the old objects, and
 * the checks use the list it returns.
 */
#include "engine/physics/body.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/text/world_text.h"
#include "game/ads/consumables/consumable_objects_manager.h"
#include "game/ads/consumables/not_enough_items_popup.h"
#include "game/functions_tools/composite/composite_object_factory.h"
#include "game/functions_tools/handlers/extend_function_handler.h"
#include "game/functions_tools/panels/change_temperature_function_panel.h"
#include "game/functions_tools/panels/extend_function_panel.h"
#include "game/functions_tools/panels/object_resize_panel.h"
#include "game/input_ui/selection/selection_input.h"
#include "game/objects/components/activatable.h"
#include "game/objects/object_tags.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "harness/function_bench.h"

namespace plonx {

namespace {

class ObjectFunctionsJourney : public FunctionBench {
protected:
    // Takes world positions. The finger has to rest longer than the selection delay before it
    // moves, or the press would not become a selection box; the last wait gives the menu time to
    // appear.
    void BoxSelect(Vec2 from, Vec2 to) {
        Game.Down(0, Game.ToScreen(from));
        Game.Wait(SelectionInput::SelectionDelay + 0.1f);
        Game.Slide(0, Game.ToScreen(to), 0.2f);
        Game.Up(0);
        Game.Wait(0.75f);
    }

    // Replaces the text of the field: the cursor goes to the end and one backspace is sent for
    // each character counted at the start, then the new text is typed and confirmed.
    void Submit(const std::string& text) {
        Choose("TemperatureField");
        Game.PressKey(Key::End);
        for (std::size_t left = Service<ChangeTemperatureFunctionPanel>()._temperatureInput->Text().size(); left > 0;
             --left) {
            Game.PressKey(Key::Backspace);
        }
        Game.Type(text);
        Game.PressKey(Key::Enter);
    }
};

TEST_F(ObjectFunctionsJourney, ACrateIsSwungPausedInMidDragAndFrozenForGood) {
    Choose("StartStopToggle");
    ObjectController& crate = Hud.DragOut("Crate", {0, 0.3f});
    const Node& node = crate.GetNode();
    Game.Wait(0.5f);
    // The crate is held 0.14 to the right of its centre, so it hangs from that point and swings.
    // Its centre therefore stays about 0.14 from the finger and not on it.
    Game.Down(0, Game.ToScreen(node.Position() + Vec2(0.14f, 0)));
    Game.Slide(0, Game.ToScreen({0.5f, 2}), 0.1f);
    Game.Wait(0.4f);
    EXPECT_NEAR(Distance(node.Position(), {0.5f, 2}), 0.14f, 0.05f);
    EXPECT_GT(std::abs(DeltaAngle(0, node.Rotation())), 10);

    Game.Tap("StartStopToggle");
    ASSERT_EQ(Time::Scale(), 0);
    // While the game is paused nothing swings, so the crate must keep this exact distance to the
    // finger as it is dragged on.
    const Vec2 offset = node.Position() - Vec2(0.5f, 2);
    Game.Slide(0, Game.ToScreen({0, 1.5f}), 0.1f);
    const Vec2 place = Vec2(0, 1.5f) + offset;
    EXPECT_LT(Distance(node.Position(), place), 0.005f);
    Game.Up(0);
    Choose(EmptySky);

    Use("Freeze", crate);
    EXPECT_TRUE(IsOutlined(crate));
    Choose(EmptySky);
    EXPECT_FALSE(IsOutlined(crate));

    const ObjectController& loaded = *SaveAndLoad().at(0);
    // Time has to run again for this check: a crate that had lost its freeze would fall during the
    // second.
    Service<TimeScaleService>().SetTimeScale(1);
    Game.Wait(1);
    EXPECT_LT(Distance(loaded.GetNode().Position(), place), 0.01f);
}

TEST_F(ObjectFunctionsJourney, AnExtendedBlockIsOneBodyAndKeepsItsPiecesWhenCopiedAndLoaded) {
    ObjectController& block = Spawn("concrete_block", {-1.5f, 0.5f});
    // Stands 1.1 to the left of a block that is one metre wide and so takes up the room on that
    // side. Two arrows remain, and the test uses the one to the right.
    const Ref<ObjectController> wall = Spawn("concrete_block", {-2.6f, 0.5f});
    Use("Extend", block);
    EXPECT_EQ(CountOf("ExtendButton"), 2);
    Press("ExtendButton", {1, 0});
    Press("ExtendButton", {1, 0});
    for (const Ref<ObjectController>& piece : PiecesOf(block)) {
        EXPECT_EQ(PartOf<ObjectOutlineIgnoreTag>(*piece).GetNode().Tag(), tags::ObjectOutline);
    }
    Choose(EmptySky);
    // Removed before the copy is made, so that the block and its copy are the two whole objects
    // counted below.
    Use("Delete", *wall);

    Use("Copy", block);
    Press("PasteButton", {0, 1});
    EXPECT_TRUE(IsOn(functions::Copy(), *WholeObjects().back()));
    EXPECT_TRUE(IsOutlined(*WholeObjects().back()));

    // Run before and after loading. The two pieces lie one and two metres to the right, both
    // directly under the first block, and a single body in the whole tree shows that they move as
    // one.
    const auto check = [](const std::vector<ObjectController*>& objects) {
        ASSERT_EQ(objects.size(), 2);
        for (ObjectController* object : objects) {
            const auto pieces = PiecesOf(*object);
            ASSERT_EQ(pieces.size(), 2);
            EXPECT_LT(Distance(pieces[0]->GetNode().LocalPosition(), {1, 0}), 1e-3f);
            EXPECT_LT(Distance(pieces[1]->GetNode().LocalPosition(), {2, 0}), 1e-3f);
            EXPECT_EQ(pieces[1]->GetNode().Parent(), &object->GetNode());
            EXPECT_EQ(object->GetNode().GetComponentsInChildren<Body>().size(), 1);
        }
    };
    check(WholeObjects());
    check(SaveAndLoad());
}

// The panel moves onto the copy at once, and its remove button then lies under the finger.
TEST_F(ObjectFunctionsJourney, ADoubleTapOnAnArrowKeepsTheCopyThatItMade) {
    ObjectController& crate = Spawn("crate", {0, 0.3f});
    Use("Copy", crate);
    // The place is found once and tapped twice, as a quick double tap would do, although the panel
    // has moved in between.
    const Vec2 arrow = Farthest("PasteButton", {1, 0});
    Game.Tap(arrow);
    Game.Tap(arrow);
    Game.Wait(0.5f);
    ASSERT_EQ(WholeObjects().size(), 2);
    const Ref<ObjectController> copy = WholeObjects().back();
    EXPECT_TRUE(IsOn(functions::Copy(), *copy));

    // The panel now belongs to the copy, so this removes the copy and leaves the crate. The
    // reference turns false when its object is destroyed.
    Game.Tap(Farthest("RemoveButton", {}));
    Game.RunFrames(2);
    EXPECT_FALSE(copy);
    EXPECT_EQ(TrackedCount(), 1);
}

// Copying or extending spends a use like any spawn, and one that is used up says when more come instead.
TEST_F(ObjectFunctionsJourney, ABombWithoutUsesIsNeitherCopiedNorExtendedAndOffersMoreInstead) {
    ObjectController& bomb = Spawn("bomb", {0, 0.3f});
    auto& consumables = Service<ConsumableObjectsManager>();
    // Uses up whatever amount is left, so the test does not depend on how many bombs a player
    // starts with.
    consumables.ConsumeObject("bomb", consumables.GetConsumableObjectData("bomb")->CurrentAmount, true, "Test");
    auto& popup = Find<NotEnoughItemsPopup>();
    ASSERT_FALSE(popup.GetNode().IsActiveInHierarchy());

    Use("Copy", bomb);
    Press("PasteButton", {1, 0});
    Game.Wait(0.5f);
    EXPECT_EQ(WholeObjects().size(), 1);
    ASSERT_TRUE(popup.GetNode().IsActiveInHierarchy());
    EXPECT_EQ(popup.currentAmountText->Text(), "0/3");
    EXPECT_EQ(popup.getButtonText->Text(), "Get 1 now");
    // Closed and checked, so that the popup seen at the end can come from extending alone.
    Game.Tap("CloseButton");
    Game.Wait(0.5f);
    ASSERT_FALSE(popup.GetNode().IsActiveInHierarchy());

    // A bomb has no extend in its menu, so its panel is opened from here.
    Service<CompositeObjectFactory>().Create(bomb, nullptr, nullptr);
    Service<ExtendFunctionHandler>().ExtendObject(Service<ExtendFunctionPanel>(), *Menu(bomb), EnumDirection::Right);
    Game.Wait(0.5f);
    EXPECT_TRUE(PiecesOf(bomb).empty());
    EXPECT_TRUE(popup.GetNode().IsActiveInHierarchy());
    EXPECT_EQ(TrackedCount(), 1);
}

TEST_F(ObjectFunctionsJourney, ABlockIsResizedNamedAndFlipped) {
    ObjectController& block = Spawn("concrete_block", {0, 1.2f});
    Use("Resize", block);
    // The size that one pixel of dragging adds. Dividing 0.5 by it gives the drag that takes the
    // block from 1 m to 1.5 m on both axes.
    const float perPixel =
        Menu(block)->TryToGetFunctionData<ResizeFunctionData>()->InputMult() * Camera::Main()->OrthographicSize;
    DragHandle({1, 1}, Vec2(0.5f / perPixel));
    const auto& panel = Service<ObjectResizePanel>();
    EXPECT_EQ(panel.heightSizeText->Text(), "1.50m (x1.5)");
    EXPECT_EQ(panel.widthSizeText->Text(), "1.50m (x1.5)");
    Choose(Vec2(1600, 700));
    EXPECT_FALSE(panel.IsEnabled());

    Use("Name", block);
    Game.Type("Nobody");
    Choose("CancelNameButton");
    // Cancelling must leave no label behind, not even an empty one.
    EXPECT_EQ(block.GetNode().GetComponentInChildren<WorldText>(), nullptr);
    Hud.PressFunction("Name");
    Game.Type("Rock");
    Choose("SaveNameButton");
    Hud.PressFunction("Flip");
    EXPECT_TRUE(block.GetNode().IsMirrored());
    const Vec2 place = PartOf<WorldText>(block).GetNode().Position();

    const auto& label = PartOf<WorldText>(*SaveAndLoad().at(0));
    EXPECT_EQ(label.Text(), "Rock");
    // The block is mirrored and one and a half times as large, yet its label has a scale of 1 in
    // the world, so the name stays readable and keeps its size.
    EXPECT_NEAR(label.GetNode().LossyScale().x, 1, 1e-4f);
    EXPECT_LT(Distance(label.GetNode().Position(), place), 0.01f);
}

TEST_F(ObjectFunctionsJourney, ATypedTemperatureReachesEveryPart) {
    ObjectController& person = Spawn("human_ragdoll", {0, 0.4f});
    const auto parts = AllInObject<ObjectTemperatureController>(&person);
    for (ObjectTemperatureController* part : parts) {
        // Gives every part the same start, so the panel has one clear value to show and the later
        // checks owe nothing to the ragdoll's own temperatures.
        part->SetTemperature(20);
    }
    Use("Temperature", person);
    EXPECT_EQ(Service<ChangeTemperatureFunctionPanel>()._temperatureInput->Text(), "20.00");

    Submit("100");
    // A text that is no number is ignored, and the parts keep the 100 entered before.
    Submit("warm");
    for (const ObjectTemperatureController* part : parts) {
        EXPECT_FLOAT_EQ(part->Temperature(), 100);
    }
}

TEST_F(ObjectFunctionsJourney, ABoxedSelectionIsActivatedPicturedAndDeleted) {
    Spawn("concrete_block", {-1.5f, 1});
    ObjectController& thruster = Spawn("thruster", {0, 1});
    Spawn("concrete_block", {1.5f, 1});
    BoxSelect({-2.4f, 2.2f}, {2.2f, 0.3f});
    Hud.PressFunction("Activate All");
    EXPECT_TRUE(PartOf<IActivatable>(thruster).IsActivated());
    EXPECT_FALSE(IsOutlined(thruster));
    // Switched off again so that the thruster does not push itself out of the row before it is
    // boxed a second time.
    PartOf<IActivatable>(thruster).ChangeActivatedState(false);

    UiSignals::CreateNewModRequest request;
    // The signal is copied into a local variable, because the test reads its objects and pictures
    // after the call has ended.
    Service<SignalBus>().Subscribe<UiSignals::CreateNewModRequest>(
        &thruster, [&request](const UiSignals::CreateNewModRequest& it) { request = it; });
    BoxSelect({-2.4f, 2.2f}, {2.2f, 0.3f});
    Hud.PressFunction("Save Build");
    ASSERT_EQ(request.RootObjects.size(), 3);
    EXPECT_EQ(request.IconTexture->Size(), Vec2(128, 128));
    const Texture& picture = *request.ScreenTexture;
    ASSERT_EQ(picture.Size(), Vec2(512, 512));
    // The blocks span ten elevenths: from pixel 23.3 to 488.7. An outline would reach three pixels farther.
    const Color32 background{70, 70, 70, 255};
    // Pixels 22 and 490 are empty, but an outline would cover them, so they prove that the
    // selection's outline is kept out of the picture.
    for (const int x : {0, 22, 490}) {
        EXPECT_EQ(picture.Pixel(x, 256), background) << x;
    }
    for (const int x : {25, 256, 486}) {
        EXPECT_NE(picture.Pixel(x, 256), background) << x;
    }
    // The icon is a quarter of that size, so its blocks begin near pixel 5.8: pixel 2 is
    // background, and pixel 64 lies on the thruster in the middle.
    EXPECT_EQ(request.IconTexture->Pixel(2, 64), background);
    EXPECT_NE(request.IconTexture->Pixel(64, 64), background);
    Choose("Cancel");

    Choose(EmptySky);
    BoxSelect({-2.4f, 2.2f}, {2.2f, 0.3f});
    Hud.PressFunction("Delete All");
    EXPECT_EQ(ObjectCount(), 0);
}

}  // namespace

}  // namespace plonx
