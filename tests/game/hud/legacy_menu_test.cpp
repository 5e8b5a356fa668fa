/*
 * Exercises the older object menu in isolation: its items, pages, tabs and function buttons. Each
 * widget is built as a small template, copied into the active scene and then initialised by the
 * helper or the test. Most tests call the widgets directly, while the item and the function button
 * are also reached with simulated fingers. Two tests capture the log as well, because the errors
 * written there are part of what they expect.
 */
#include "authored/catalogue/catalogue.h"
#include "authored/catalogue/functions/functions.h"
#include "authored/screens/kit/ui_builder.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/common/the.h"
#include "game/hud/legacy/object_menu_button.h"
#include "game/hud/legacy/page.h"
#include "game/hud/legacy/spawnable_objects_ui_manager.h"
#include "game/input_ui/touch/input_v1_manager.h"
#include "game/objects/spawning/objects_spawner.h"
#include "harness/hud_test.h"

namespace plonx::legacy {

namespace {

class LegacyMenuTest : public HudTest {
protected:
    /// On a canvas outside the windows, whose fingers reach the game.
    template <class T>
    static T& Show(const std::function<void(UiBuilder, T&)>& build) {
        // The build function wires up the template's own T. The copy made below has another one,
        // and that is the one returned, so references kept from inside build would not reach the
        // widget on screen.
        const TemplatePtr widget = MakeTemplate("Widget", [build](Node& root) {
            const UiBuilder cell = UiBuilder::Screen(root).Child("Cell");
            build(cell, cell.Add<T>());
        });
        return *Instantiate(widget, Scenes::Active()).template GetComponentInChildren<T>();
    }

    static Item& ShowCrate() {
        auto& item = Show<Item>([](UiBuilder cell, Item& part) {
            part.Image = cell.TakesHits().Picture("Image");
            part.Name = cell.Label("");
        });
        // Initialised on the copy, once it is in the scene, with the services that the running
        // location provides.
        item.Initialize(CatalogueEntry("crate"), Service<Camera>(), Service<IntersectionHandler>(),
                        Service<ObjectsSpawner>());
        return item;
    }

    // The page comes back uninitialised; a test that adds items has to call Initialize first.
    static Page& ShowPage() {
        return Show<Page>([](UiBuilder cell, Page& page) {
            page.Arrow = cell.Child("Arrow").Hidden();
            page._scrollRect = cell.Scroller("Items");
            page.ItemTemplate = MakeTemplate("Item", [](Node& root) { root.AddComponent<Item>(); });
        });
    }
};

TEST_F(LegacyMenuTest, HoldingAnItemPlacesOneGhostWhichTheLiftMakesSolid) {
    const Vec2 item = UiRect::Of(ShowCrate().GetNode()).WorldCenter();
    // No touch screen reports a hold, so the test does.
    const auto hold = [this] {
        // Passes on the first tracked touch, so a finger must already be down when this is called.
        The::InputV1Manager().OnDeviceKeyDown(DeviceEvent::FingerHold,
                                              Service<IntersectionHandler>().InputDatas().at(0));
        Game.RunFrames(1);
    };
    // The finger lands on the sky and only then moves onto the item, so holding there must not
    // place anything.
    Game.Down(0, EmptySky);
    Game.Move(0, item);
    hold();
    Game.Up(0);
    EXPECT_EQ(ObjectCount(), 0);

    Game.Down(0, item);
    // Holding twice must still give one ghost. Until the lift it hangs under the finger,
    // unsimulated and at an opacity of 0.3.
    hold();
    hold();
    Game.Slide(0, EmptySky, 0.1f);
    ASSERT_EQ(ObjectCount(), 1);
    const auto& crate = Find<ObjectController>();
    EXPECT_LT(Distance(crate.GetNode().Position(), Game.ToWorld(EmptySky)), 0.01f);
    EXPECT_FALSE(PartOf<Body>(crate).IsSimulated());
    EXPECT_FLOAT_EQ(PartOf<SpriteRenderer>(crate).Color.A, 0.3f);
    Game.Up(0);
    EXPECT_TRUE(PartOf<Body>(crate).IsSimulated());
    EXPECT_FLOAT_EQ(PartOf<SpriteRenderer>(crate).Color.A, 1);
}

TEST_F(LegacyMenuTest, PagesOpenOneAtATimeAndForgetTheirSelection) {
    Page& first = ShowPage();
    Page& second = ShowPage();
    auto& pages = first.GetNode().AddComponent<LoadUILibraries>();
    first.Initialize();
    first.AddNewItem(nullptr);
    pages.OpenPage(first);
    // Choosing the same item again toggles it: selected, cleared, selected. The odd number of
    // rounds leaves a selection for the switch to the second page to clear.
    for (const bool isSelected : {true, false, true}) {
        first.ChangeItem(nullptr, *first.Items().at(0));
        EXPECT_EQ(first.CurrentItem() != nullptr, isSelected);
    }
    pages.OpenPage(second);
    EXPECT_FALSE(first.IsOpen() || first.Arrow->IsActiveSelf() || first.CurrentItem());
    EXPECT_TRUE(second.Arrow->IsActiveSelf());

    // With one page in use, OpenPage toggles the page that is current, whichever page is passed.
    // The second page starts open, closes on the first call and opens again on the next, and the
    // first stays closed throughout.
    pages.UseOnePage = true;
    for (const bool isOpen : {false, true}) {
        pages.OpenPage(first);
        EXPECT_EQ(second.IsOpen(), isOpen);
        EXPECT_FALSE(first.IsOpen());
    }
}

TEST_F(LegacyMenuTest, ATabSwitchesTheItemsOfItsType) {
    const LogCapture log;
    auto& menu = Show<SpawnableObjectsUiManager>([](UiBuilder cell, auto&) { cell.Add<TabGroup>(); });
    // Showing the menu with nothing but a tab group logs one error, so the capture has to start
    // before Show.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    auto& tab = menu.GetNode().AddComponent<Tab>();
    Item& item = ShowCrate();
    menu.SpawnableObjectsTabsDict[tab] = ObjectType::Environment;
    menu.SpawnableObjectsDict[ObjectType::Environment] = {item};
    // Both dictionaries are filled before subscribing: the tab leads to a type, and the type to
    // the items that are shown or hidden with it.
    menu.SubscribeToUpdate();
    tab.ChangeEnabledState(false);
    EXPECT_FALSE(item.GetNode().IsActiveSelf());
}

TEST_F(LegacyMenuTest, AFunctionButtonAnswersOnlyForItsLastFunction) {
    auto& button = Show<ObjectMenuButton>([](UiBuilder cell, ObjectMenuButton& part) {
        part.Button = cell.Clickable();
        part.FunctionName = cell.Label("");
    });
    // Starts after Show, so only errors from the two Initialize calls and the tap are counted.
    const LogCapture log;
    FunctionDataList heard;
    // The same button is initialised twice. One tap must then report Freeze once and Flip not at
    // all, so the second call has to replace the first callback and not add to it.
    for (const FunctionDataPtr& function : {functions::Flip(), functions::Freeze()}) {
        button.Initialize(function, [&heard](const FunctionDataPtr& clicked) { heard.push_back(clicked); });
    }
    Choose(functions::Freeze()->Name);
    EXPECT_EQ(heard, FunctionDataList{functions::Freeze()});
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace

}  // namespace plonx::legacy
