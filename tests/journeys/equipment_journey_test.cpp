/*
 * Plays the equipment window and the drag that leads to it with simulated fingers, then reads the
 * outcome back from sprites, the node tree, the window's lists and the camera. An item carried
 * over a character and released there is equipped and opens the window; the other way in is the
 * character's Equipment function. Inside the window a group is chosen on the first level, its
 * items on the second, and what the character has on is listed separately. Those lists change over
 * several frames, so the waits before a check are part of what is tested.
 */
#include <gmock/gmock.h>

#include "authored/catalogue/equipment/armoury.h"
#include "authored/catalogue/equipment/wardrobe.h"
#include "engine/platform/ad_sdk.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/ads/consumables/consumable_list_views.h"
#include "game/ads/consumables/consumable_objects_manager.h"
#include "game/ads/dependencies/locked_objects_dependencies_popup.h"
#include "game/common/game_object_physics_layer.h"
#include "game/functions_tools/outlines/object_outline.h"
#include "game/input_ui/buttons/button.h"
#include "game/input_ui/lists/list_view.h"
#include "game/ragdolls/equipment/window/equip_menu_view_item.h"
#include "game/ragdolls/equipment/window/equip_view_item.h"
#include "game/ragdolls/health/ragdoll_health_controller.h"
#include "harness/character_journey.h"

namespace plonx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tint expected of a carried item while it is over a character that would take it: green at
// half opacity.
constexpr Color Offered{0, 1, 0, 0.5f};

class EquipmentJourney : public CharacterJourney {
protected:
    /// Leaves finger 0 down.
    void CarryOver(const ObjectController& item, const RagdollController& ragdoll) {
        Game.Down(0, PointOn(item));
        Game.Slide(0, PointOnBone(ragdoll), 0.6f);
        Game.Wait(0.4f);
    }

    // The function belongs to the selected character, so selecting comes first. The second's wait
    // lets the window finish appearing before anything in it is pressed.
    void OpenFor(RagdollController& ragdoll) {
        Hud.Select(ragdoll);
        Hud.PressFunction("Equipment");
        Game.Wait(1);
    }

    static Color ColorOf(const ObjectController& item) { return PartOf<SpriteRenderer>(item).Color; }
    /// Metal is never quite white, since it glows by its temperature.
    static bool IsUntinted(const ObjectController& item) { return ColorOf(item).R == 1 && ColorOf(item).A == 1; }
    static const std::string& NameOf(const Ref<ListViewItem>& group) { return PartOf<EquipMenuViewItem>(*group).Name; }

    // Presses the centre of the group's cell instead of its title. The name must be one of the
    // listed groups, because the search result is dereferenced straight away.
    void ChooseGroup(std::string_view name) {
        const ListView& groups = *Equipment().FirstLevelMenu;
        Choose((*std::ranges::find(groups.List(), name, NameOf))->RectTransform().WorldCenter());
    }

    /// The titles of the cells that have not shrunk away.
    static std::vector<std::string> Listed(const Ref<ListView>& list) {
        std::vector<std::string> titles;
        for (const Ref<ListViewItem>& cell : list->List()) {
            if (cell->RectTransform().Height() > 0) {
                // The first text of a cell counts as its title; further texts in the cell are
                // ignored.
                titles.push_back(TextsOf(*cell).at(0));
            }
        }
        return titles;
    }

    static std::vector<std::string> Items() { return Listed(Equipment().SecondLevelMenu); }
    static std::vector<std::string> Inventory() { return Listed(Equipment().EquippedListMenu); }
};

// Carries a pistol over a character, away and back before letting go, so the tint and the loss of
// collision are shown to follow the position of the finger. The second half follows the window as
// it opens by itself.
TEST_F(EquipmentJourney, APistolThatIsLetGoOverACharacterIsHeldAndOpensTheWindow) {
    // Having been used from the menu, the function would close its window at the next change of selection.
    RagdollController& other = Stand(-2);
    OpenFor(other);
    Choose("Done");
    Game.TurnWheel(-14);
    Game.Wait(1);

    const RagdollController& ragdoll = Stand(-1);
    const ObjectController& pistol = Place("pistol", 0);
    const Vec2 chest = BoneOf(ragdoll).Position();
    CarryOver(pistol, ragdoll);
    EXPECT_EQ(ColorOf(pistol), Offered);
    EXPECT_TRUE(PassesThrough(pistol, ragdoll));
    // The offered pistol overlaps the body, so if it still collided it would push the character.
    // The chest may shift by less than 0.02 from where it was before the carry.
    EXPECT_LT(Distance(BoneOf(ragdoll).Position(), chest), 0.02f);

    // A spot one unit to the right of the character, with the finger still down: leaving the body
    // must restore the pistol's own colour.
    Game.Slide(0, Game.ToScreen({0, 0.6f}), 0.3f);
    Game.Wait(0.3f);
    EXPECT_TRUE(IsUntinted(pistol));
    Game.Slide(0, PointOnBone(ragdoll), 0.3f);
    Game.Wait(0.3f);
    Game.Up(0);
    // Equipping keeps the same object: it becomes a child of the front hand's bone, moves to the
    // ragdoll layer and loses the tint as soon as the finger is up.
    EXPECT_EQ(pistol.GetNode().Parent(), &BoneOf(ragdoll, BoneType::HAND_FRONT));
    EXPECT_EQ(pistol.GetNode().Layer(), GameObjectPhysicsLayer::Ragdoll);
    EXPECT_TRUE(IsUntinted(pistol));
    EXPECT_TRUE(Gui().LogoMode());

    // The items arrive between 0.25 and 0.35 seconds after the release, while the window is still
    // fading in. The pistol is absent from the firearms because the character already has it.
    Game.Wait(0.25f);
    EXPECT_THAT(Items(), IsEmpty());
    Game.Wait(0.1f);
    EXPECT_THAT(Items(), ElementsAre("Automatic Rifle", "Shotgun", "Heavy Rifle", "Ray Gun"));
    EXPECT_LT(Equipment().CanvasGroup->Alpha, 0.9f);
    Game.Wait(0.7f);
    EXPECT_EQ(Equipment().CanvasGroup->Alpha, 1);
    EXPECT_FLOAT_EQ(Service<Camera>().OrthographicSize, 0.5f);
    // The whole figure has to fit in the close view, with the front foot above the bottom edge at
    // 0 and the top of the head below 900.
    EXPECT_GT(PointOnBone(ragdoll, BoneType::FOOT_FRONT).y, 0);
    EXPECT_LT(PointOnBone(ragdoll, BoneType::HEAD_TOP).y, 900);
}

// The same gesture is made over a dead and then a living character. The dead one gives no tint,
// and the pistol released there keeps no parent and opens no window.
TEST_F(EquipmentJourney, TheDeadTakeNothingAndAGarmentDressesTheLiving) {
    const RagdollController& dead = Stand(-1);
    PartOf<RagdollHealthController>(dead).ForceDestroy({});
    const ObjectController& pistol = Place("pistol", 0.5f);
    CarryOver(pistol, dead);
    EXPECT_TRUE(IsUntinted(pistol));
    Game.Up(0);
    EXPECT_EQ(pistol.GetNode().Parent(), nullptr);
    EXPECT_FALSE(Equipment().State());

    const RagdollController& living = Stand(2.5f);
    // A Ref, not a plain reference, because dressing destroys the loose hat: the Ref then turns
    // false, while the garment lives on in the character's list of clothes.
    const Ref hat(Place("top_hat", 1.5f));
    CarryOver(*hat, living);
    Game.Up(0);
    Game.RunFrames(1);
    EXPECT_FALSE(hat);
    EXPECT_EQ(Worn(living).back(), "top_hat");
    EXPECT_TRUE(Equipment().State());
}

// Finger 0 stays over the body throughout. A second finger held on the sky turns the cap, which
// suspends the offer; lifting it brings back both the tint and the passing through without finger
// 0 moving.
TEST_F(EquipmentJourney, AnItemThatIsBeingTurnedIsSolidAndUntinted) {
    const RagdollController& ragdoll = Stand();
    const ObjectController& hat = Place("cap", 1);
    CarryOver(hat, ragdoll);
    Game.Down(1, EmptySky);
    Game.RunFrames(1);
    EXPECT_TRUE(IsUntinted(hat));
    EXPECT_FALSE(PassesThrough(hat, ragdoll));
    Game.Up(1);
    EXPECT_EQ(ColorOf(hat), Offered);
    EXPECT_TRUE(PassesThrough(hat, ragdoll));
}

// Goes through one session in the window, each choice building on the clothes and weapons left by
// the one before, so the order of the steps matters.
TEST_F(EquipmentJourney, TapsInTheWindowDressArmAndUndress) {
    RagdollController& ragdoll = Stand();
    const Ref pistol(Arm(ragdoll));
    OpenFor(ragdoll);
    const auto& outline = PartOf<ObjectOutline>(ragdoll);
    // The selection outline is off while the window shows the character and has to be back after
    // Done.
    EXPECT_FALSE(outline.IsOutlineEnabled());
    std::vector<std::string> groups;
    std::ranges::transform(Equipment().FirstLevelMenu->List(), std::back_inserter(groups), NameOf);
    EXPECT_THAT(groups, ElementsAre("Firearm", "Melee", "Other", "Dress presets", "Hat", "Jacket", "Pants", "Boots",
                                    "Gloves", "Helmets"));

    ChooseGroup("Hat");
    Game.Tap("Cap");
    // The cell leaves gradually: 0.4 seconds after the tap the Cap is still listed, and by 0.55
    // seconds it is gone. A plain tap with its own waits catches both states.
    Game.Wait(0.4f);
    EXPECT_THAT(Items(), ElementsAre("Cap", "Top Hat", "Hard Hat"));
    Game.Wait(0.15f);
    EXPECT_THAT(Items(), ElementsAre("Top Hat", "Hard Hat"));
    // Garments come before weapons here, so the newly worn Cap goes in ahead of the Pistol that
    // was held earlier.
    EXPECT_THAT(Inventory(), ElementsAre("T-Shirt", "Jeans", "Sneakers", "Cap", "Pistol"));
    EXPECT_THAT(TextsOf(*Equipment().InventorySizeButton), ElementsAre("Inventory"));

    // Choosing something in the inventory takes it off. For a weapon that means its object is
    // destroyed, which the Ref shows.
    Choose("Pistol");
    EXPECT_FALSE(pistol);
    Choose("Jeans");
    EXPECT_THAT(Inventory(), ElementsAre("T-Shirt", "Sneakers", "Cap"));

    ChooseGroup("Other");
    Choose("Party Cone");
    // The cone takes the cap's place on the head without counting as a garment itself, so neither
    // of them is among the worn clothes.
    EXPECT_THAT(Worn(ragdoll), ElementsAre("t_shirt", "sneakers"));
    ChooseGroup("Melee");
    Choose("Bat");
    Choose("Frying Pan");
    ChooseGroup("Dress presets");
    Choose("Builder Outfit");
    // The pan has replaced the bat, as both go in the same hand. The preset then swaps all the
    // clothing, T-Shirt and Sneakers included, but leaves the weapon alone.
    EXPECT_THAT(Inventory(),
                ElementsAre("Hard Hat", "Work Vest", "Work Trousers", "Work Gloves", "Work Boots", "Frying Pan"));
    // The character and its pan. A bat or cone left behind in the scene would raise the count.
    EXPECT_EQ(ObjectCount(), 2);

    Choose("Done");
    EXPECT_FALSE(Equipment().State());
    EXPECT_TRUE(outline.IsOutlineEnabled());
    EXPECT_TRUE(Game.CanPress("Library"));
    EXPECT_THAT(Equipment().FirstLevelMenu->List(), IsEmpty());
}

TEST_F(EquipmentJourney, TheListsFoldAwayAndNarrow) {
    RagdollController& ragdoll = Stand();
    OpenFor(ragdoll);
    ChooseGroup("Firearm");
    // Firearm is the group the window opens with, so choosing it again folds its items away; the
    // next tap unfolds them.
    EXPECT_FALSE(Game.CanPress("Shotgun"));
    Game.Tap(Equipment().GetWeaponsButton()->RectTransform().WorldCenter());
    Game.Wait(0.2f);
    EXPECT_TRUE(Game.CanPress("Shotgun"));

    // Index 2 is the third firearm, after the pistol and the automatic rifle. In the inventory,
    // index 1 is the Jeans, after the T-Shirt.
    const UiRect& shotgun = Equipment().GetObjectButton(Armoury()[2])->RectTransform();
    const UiRect& jeans = Equipment().EquippedListMenu->List()[1]->RectTransform();
    const Vec2 rightEdge = jeans.WorldCorners()[2];
    // The first press of both buttons narrows the cells to 150 and the second widens them to 450.
    // The inventory must shrink towards its right side, so that corner may move by less than 1.
    for (const float width : {150.0f, 450.0f}) {
        Choose("EquipmentSizeButton");
        Choose("InventorySizeButton");
        EXPECT_EQ(shotgun.Width(), width);
        EXPECT_EQ(jeans.Width(), width);
        EXPECT_LT(Distance(jeans.WorldCorners()[2], rightEdge), 1);
    }
}

TEST_F(EquipmentJourney, ALockedWindowKeepsItsGroupAndCanOfferOneAlone) {
    RagdollController& ragdoll = Stand();
    OpenFor(ragdoll);
    // From here the choice of Hat is ignored and the firearms stay up, while Dress presets still
    // answers.
    Equipment().IgnoreExceptDress();
    ChooseGroup("Hat");
    EXPECT_TRUE(Game.CanPress("Shotgun"));
    ChooseGroup("Dress presets");
    EXPECT_EQ(Equipment().FirstLevelMenu->SelectedItem(), Equipment().GetDressButton());
    EXPECT_TRUE(Equipment().GetObjectButton(Wardrobe().back()));
    EXPECT_FALSE(Equipment().GetObjectButton(GarmentOf("cap")));

    Equipment().RemoveIgnore();
    // Now the group is fixed and the window stays open: after Hat and Done a preset can still be
    // pressed.
    Equipment().SetLockGroup(true);
    ChooseGroup("Hat");
    Choose("Done");
    EXPECT_TRUE(Game.CanPress("Knight Armour"));
}

TEST_F(EquipmentJourney, ALimitedGarmentsCardOffersMoreUsesBesideItAtEitherWidthForAnAdvertisement) {
    constexpr std::string_view MoreUses = "MoreUsesButton(Clone)";
    const auto usesOf = [] {
        return Service<ConsumableObjectsManager>().GetConsumableObjectData("knight_helmet")->CurrentAmount;
    };
    RagdollController& ragdoll = Stand();
    OpenFor(ragdoll);
    ChooseGroup("Helmets");
    EXPECT_FALSE(Game.CanPress(MoreUses)) << "all three uses are left";
    Choose("Knight Helmet");
    // Wearing the helmet spends one of its three uses at once.
    EXPECT_EQ(usesOf(), 2);
    EXPECT_FALSE(Game.CanPress(MoreUses)) << "a worn garment's card has gone, and its button with it";

    // Taken off, its card comes back with a use short, and the button beside it.
    Choose(Equipment().EquippedListMenu->List().back()->RectTransform().WorldCenter());
    Game.Wait(0.3f);
    const UiRect& card = Equipment().GetObjectButton(GarmentOf("knight_helmet"))->RectTransform();
    const Ref<UiButton>& button = PartOf<EquipViewItem>(card).ConsumableObjectView->RewardButton();
    ASSERT_TRUE(button);
    // The first round measures the wide card and the second the narrow one. For a card 100 pixels
    // wide and 40 high, the button's point must be less than 50 pixels beyond the right edge and
    // within 10 of the middle height.
    for (const bool narrow : {false, true}) {
        const Rect cardArea = card.ScreenBounds();
        const Vec2 point = Game.PointOf(MoreUses);
        EXPECT_TRUE(UiRect::Of(button->GetNode()).ScreenBounds().Contains(point)) << narrow;
        EXPECT_GT(point.x, cardArea.Max.x) << "beside the card, narrow " << narrow;
        EXPECT_LT(point.x, cardArea.Max.x + (cardArea.Size().x / 2)) << narrow;
        EXPECT_NEAR(point.y, cardArea.Center().y, cardArea.Size().y / 4) << narrow;
        Choose("EquipmentSizeButton");
    }

    Game.Wait(2);
    Game.Tap(MoreUses);
    Game.WaitUntil([] { return Platform::HouseAds().IsShowing(); }, 5);
    Game.Wait(15.2f);
    Game.Tap("AdClose");
    Game.WaitUntil([] { return !Platform::HouseAds().IsShowing(); }, 30);
    Game.RunFrames(8);
    // The use is granted after the advertisement has closed, bringing 2 back to 3, which is the
    // limit.
    EXPECT_EQ(usesOf(), 3);
    EXPECT_FALSE(Game.CanPress(MoreUses)) << "at the limit there is no more to earn";

    // A suit's button lists what it lacks; with a use short but one to spare, nothing.
    Choose("Knight Helmet");
    ChooseGroup("Dress presets");
    Game.Tap(MoreUses);
    Game.Wait(0.5f);
    const auto& popup = Find<LockedObjectsDependenciesPopup>();
    ASSERT_TRUE(popup.GetNode().IsActiveInHierarchy());
    EXPECT_EQ(popup.subtitleTmp->Text(), "THIS SUIT CONTAINS ITEMS YOU CAN'T USE YET");
    EXPECT_TRUE(popup.Rows().empty());
}

// With the game's time stopped, the window must still open and bring the camera to the character,
// so neither may depend on time running.
TEST_F(EquipmentJourney, InAPauseTheWindowStillShowsItsCharacterAndOutlastsIt) {
    RagdollController& ragdoll = Stand(2.5f);
    Choose("StartStopToggle");
    Equipment().ShowAsync(std::make_shared<EquipmentGUIShowParams>(ragdoll));
    Game.Wait(1);
    const Vec2 middle = ragdoll.GetFollowPoint().Position() + Vec2(0, 0.1f);
    EXPECT_LT(Distance(Game.ToScreen(middle), {960, 540}), 5);

    // The window stays open without its character. Each press that follows has to pass without
    // effect on the scene: no shotgun may appear, and Done must still lead back to the library.
    ragdoll.GetNode().Destroy();
    Choose("Shotgun");
    Choose("Jeans");
    ChooseGroup("Hat");
    Choose("Done");
    EXPECT_EQ(ObjectCount(), 0);
    EXPECT_TRUE(Game.CanPress("Library"));
}

}  // namespace
}  // namespace plonx
