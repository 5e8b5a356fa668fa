/*
 * Works the object menu with simulated taps and checks which functions it offers, which it marks
 * and what a press does to the objects. A test places objects, selects one through Hud or several
 * with SelectAll, presses functions by name and then reads the one panel that Menu() reaches
 * through Gui(). Selection comes first, since the panel is filled for what is selected, and waits
 * stand wherever a death, a drag or a removal needs time to reach the panel.
 */
#include <gmock/gmock.h>

#include "authored/catalogue/functions/functions.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/content/weapons/weapon_projectile.h"
#include "game/functions_tools/functions/object_functions_executor_service.h"
#include "game/hud/object_menu/object_menu_panel.h"
#include "game/objects/components/activatable.h"
#include "game/objects/health/death_data.h"
#include "game/objects/layers/object_render_layers_controller.h"
#include "harness/hud_test.h"

namespace plonx {

namespace {

class ObjectMenuJourney : public HudTest {
protected:
    static ObjectMenuPanel& Menu() { return *Gui().ObjectMenuPanel; }
    static bool Offers(const FunctionDataPtr& function) { return Menu().GetFunctionView(function->Name); }
    // Dereferences the view straight away, so the menu must have a view for the toggle at that
    // moment; Offers answers that question for any function.
    static bool IsMarked(const FunctionDataPtr& toggle) { return Menu().GetFunctionView(toggle->Name)->IsSelected(); }

    void Press(const FunctionDataPtr& function) { Hud.PressFunction(function->Name); }

    /// Draws a box round all that lies on the ground near the middle.
    void SelectAll() {
        // The finger rests a second before it moves. The box spans x from -1.5 to 2 and y from 1.5
        // down to 0.02, so objects placed at -0.5, 0.5 and 1.3 lie within it.
        Game.Down(0, Game.ToScreen({-1.5f, 1.5f}));
        Game.Wait(1);
        Game.Slide(0, Game.ToScreen({2, 0.02f}), 0.2f);
        Game.Up(0);
        Game.Wait(0.7f);
    }
};

TEST_F(ObjectMenuJourney, AGunsMenuSlidesUpFiresItAndGoesAtAnEmptyTap) {
    ObjectController& gun = Place("Pistol", 0);
    Hud.Open(MainListViewItem::Library);
    Hud.Select(gun);
    EXPECT_TRUE(IsOutlined(gun));
    EXPECT_EQ(Service<SandboxUiStateHandler>().MenuState, MainListViewItem::None);
    EXPECT_TRUE(Service<SandboxUiStateHandler>().ObjectMenuActive);
    // The button stands at -140 while the menu is up and at -300 once it has gone. The strip has
    // its own pair, 90 when open and -80 when collapsed, so collapsing does not close the menu.
    EXPECT_EQ(LocalY(*Menu().MainMenuButton), -140);
    EXPECT_EQ(LocalY(*Menu().QuickMenuItems), 90);
    EXPECT_TRUE(Menu().QuickMenuItems->List().front()->DataContextAs<ObjectMenuButtonViewModel>());
    EXPECT_FALSE(Menu().ObjectMenuItems->IsVisible());

    Press(functions::Activate());
    EXPECT_TRUE(PartOf<IActivatable>(gun).IsActivated());
    EXPECT_TRUE(Scenes::FindComponent<WeaponProjectile>());
    EXPECT_TRUE(IsMarked(functions::Activate()));
    Press(functions::Activate());
    EXPECT_FALSE(IsMarked(functions::Activate()));

    Choose("CollapseMenuButton");
    EXPECT_EQ(LocalY(*Menu().QuickMenuItems), -80);
    Choose("CollapseMenuButton");
    EXPECT_EQ(LocalY(*Menu().QuickMenuItems), 90);

    Choose(EmptySky);
    EXPECT_EQ(LocalY(*Menu().MainMenuButton), -300);
    EXPECT_FALSE(Menu().IsVisible());
    EXPECT_FALSE(IsOutlined(gun));
}

TEST_F(ObjectMenuJourney, AnObjectDroppedUnderTheOpenLibraryIsReachedOnceTheLibraryIsPutAway) {
    // The library stays open after a drop, and its item panel reaches past x = -1.5 of the default location.
    ObjectController& crate = Hud.DragOut("Crate", {-1.5f, 0.5f});
    Game.Wait(1);
    ASSERT_EQ(Service<SandboxUiStateHandler>().MenuState, MainListViewItem::Library);
    Hud.Select(crate);
    EXPECT_FALSE(Menu().IsVisible()) << "the tap lands on the panel over it";
    // The tap must not put the library away either, or the next tap would reach the crate for
    // another reason than the one tested.
    EXPECT_EQ(Service<SandboxUiStateHandler>().MenuState, MainListViewItem::Library);

    Choose("Library");
    ASSERT_EQ(Service<SandboxUiStateHandler>().MenuState, MainListViewItem::None);
    Hud.Select(crate);
    EXPECT_TRUE(Menu().IsVisible());
    EXPECT_TRUE(IsOutlined(crate));
}

TEST_F(ObjectMenuJourney, EachToggleKeepsItsOwnMarkAlsoAfterAFolderWasOpen) {
    ObjectController& crate = Place("Crate", 0);
    Hud.Select(crate);
    Press(functions::Layers().at(0));
    EXPECT_EQ(PartOf<ObjectRenderLayersController>(crate).ActiveLayer(), EnvironmentLayer::Back);

    Press(functions::Freeze());
    EXPECT_FALSE(Menu().ObjectMenuItems->IsVisible());
    EXPECT_TRUE(IsMarked(functions::Freeze()));

    // Two presses leave Glow off while Freeze stays on, so the reset has one mark to keep and one
    // that it must not bring back.
    Press(functions::Glow());
    Press(functions::Glow());
    Menu().ResetFunctionToggles();
    EXPECT_TRUE(IsMarked(functions::Freeze()));
    EXPECT_FALSE(IsMarked(functions::Glow()));
}

TEST_F(ObjectMenuJourney, ScrollingTheStripRunsNothing) {
    Hud.Select(Place("Crate", 0));
    const Vec2 cell = Hud.Reveal(*Menu().QuickMenuItems, *Menu().GetFunctionView(functions::Destroy()->Name));
    // The drag starts on the Destroy button itself. If its release counted as a press, the crate
    // would be gone and the count would be 0.
    Game.Drag(cell, cell - Vec2(40, 0));
    Game.Wait(0.5f);
    EXPECT_EQ(ObjectCount(), 1);

    Press(functions::Destroy());
    EXPECT_EQ(ObjectCount(), 0);
    EXPECT_FALSE(Menu().IsVisible());
}

TEST_F(ObjectMenuJourney, TheEndsOfALongStripTurnItsPagesAndRunNothing) {
    Hud.Select(Place("Human", 0));
    int functionsRun = 0;
    Service<ObjectFunctionsExecutorService>().OnFunctionExecuted.Subscribe(&Menu(), [&] { ++functionsRun; });
    const UiRect& content = *Menu().QuickMenuItems->ScrollRect->Content;
    const float start = content.AnchoredPosition().x;
    EXPECT_FALSE(Game.CanPress("PreviousFunctions"));

    // The next page moves the content to the left, so x falls: from a start of 0 it must drop
    // below -1000, and the way back must end at 0 again.
    Choose("NextFunctions");
    EXPECT_LT(content.AnchoredPosition().x, start - 1000);
    Choose("PreviousFunctions");
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, start);
    EXPECT_EQ(functionsRun, 0);
    EXPECT_EQ(Menu().QuickMenuItems->SelectedIndex(), -1);
}

TEST_F(ObjectMenuJourney, ADeathHidesItsOwnMenuWhichComesBackForTheDead) {
    ObjectController& first = Place("Human", -1);
    ObjectController& second = Place("Human", 1);
    Hud.Select(first);
    Hud.Select(second);
    Press(functions::Kill());
    EXPECT_TRUE(second.IsDead());
    EXPECT_FALSE(Menu().IsVisible());
    // Taken before the wait and the new tap. The menu must later show this same view model, which
    // proves that it was rebuilt at the death and not at the tap.
    const ObjectMenuPtr rebuilt = Gui().CachedObjectMenuViewModel();

    Game.Wait(2);
    Hud.Select(second);
    EXPECT_EQ(Menu().DataContextAs<ObjectMenuViewModel>(), rebuilt);
    EXPECT_FALSE(Offers(functions::Kill()));

    // The menu now belongs to the second human, so the death of the first must leave it open.
    first.RegisterDeath({});
    EXPECT_TRUE(Menu().IsVisible());
}

TEST_F(ObjectMenuJourney, TheMenuOfAnObjectThatHasGoneClosesInsteadOfActing) {
    ObjectController& crate = Place("Crate", 0);
    Hud.Select(crate);
    // Removes the crate without the menu's help. The reference is not to be used from here on.
    crate.GetNode().Destroy();
    Game.Wait(1);
    EXPECT_FALSE(Menu().IsVisible());
    EXPECT_FALSE(Offers(functions::Freeze()));
}

TEST_F(ObjectMenuJourney, ASelectionOffersActivationOnlyWithSomethingToActivate) {
    Place("Crate", -0.5f);
    Place("Crate", 0.5f);
    SelectAll();
    EXPECT_FALSE(Menu().Target());
    EXPECT_TRUE(Offers(functions::DeleteSelected()));
    EXPECT_FALSE(Offers(functions::ActivateSelected()));

    // One pistol among two crates is enough to bring the activation function into the menu.
    Place("Pistol", 1.3f);
    SelectAll();
    EXPECT_TRUE(Offers(functions::ActivateSelected()));
    Press(functions::DeleteSelected());
    EXPECT_EQ(ObjectCount(), 0);
}

}  // namespace

}  // namespace plonx
