/*
 * Works the library panel by touch: it opens groups, carries items out into the scene, drops them,
 * and compares what the panel shows with the objects that result. A drag has a beginning and an
 * end that many tests rely on: the interface fades to 0.2 while an item is carried and returns to
 * 1 once it is let go. Constructions take a longer path, being saved first, then listed in their
 * own group and carried out like any other item.
 */
#include <gmock/gmock.h>

#include "engine/render/renderers/sprite_renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/hud/library/library_group_view_item.h"
#include "game/hud/library/library_panel.h"
#include "game/hud/library/library_view_item.h"
#include "game/objects/variants/object_images_data.h"
#include "game/objects/variants/sprites_changer_button_manager.h"
#include "game/online/mods/bundle_manager.h"
#include "game/ragdolls/ragdoll_controller.h"
#include "game/ragdolls/skeleton/ragdoll_flipper.h"
#include "game/saves/format/save_data.h"
#include "game/saves/registers/mod_save_register.h"
#include "game/saves/service/save_service.h"
#include "game/services/debug/debug_options.h"
#include "harness/hud_test.h"

namespace plonx {

namespace {

using testing::ElementsAre;

class LibraryJourney : public HudTest {
protected:
    static LibraryPanel& Library() { return *Gui().LibraryPanel; }

    // Relies on the carried object being the last root of the scene, so it has to be read before
    // anything else is added. It still finds the same object after the drop.
    static float AlphaOfCarried() {
        return Scenes::Active().Roots().back()->GetComponentInChildren<SpriteRenderer>()->Color.A;
    }
};

TEST_F(LibraryJourney, ConstructionsComeLastAndAGroupGivesItsNameAndSizeToTheList) {
    Hud.OpenGroup(ObjectGroup::Living);
    const ListViewItem& last = *Library().LibraryGroup->List().back();
    EXPECT_EQ(last.DataContextAs<LibraryGroupViewModel>()->Group, ObjectGroup::CustomConstruction);
    // A new player's constructions are the mods that come with the game.
    EXPECT_THAT(TextsOf(last), ElementsAre(std::to_string(Service<BundleManager>().GetDownloaded().size())));
    EXPECT_THAT(TextsOf(*Library().LibrarySizeButton), ElementsAre("Living"));
    EXPECT_EQ(Service<SandboxUiStateHandler>().LibraryGroup, ObjectGroup::Living);
    EXPECT_EQ(Library().LibraryItemsPanel->GetNode().LocalPosition().x, 150);

    // Reads the first cell anew on each call, because opening another group fills the list with
    // other items.
    const auto cellSize = [] { return Library().LibraryItems->List().front()->RectTransform().Size(); };
    EXPECT_EQ(cellSize(), Vec2(450, 150));
    Choose("LibrarySizeButton");
    EXPECT_EQ(cellSize(), Vec2(150, 150));
    // The smaller cell size is a choice for the whole library and must survive a change of group.
    Hud.OpenGroup(ObjectGroup::Containers);
    EXPECT_EQ(cellSize(), Vec2(150, 150));

    // Tapping the group that is already open closes it. With no current group there are no cells
    // to resize, so the button cannot be pressed either.
    Hud.Tap(*Library().LibraryGroup, *Library().CurrentItem);
    EXPECT_FALSE(Library().CurrentItem);
    EXPECT_FALSE(Game.CanPress("LibrarySizeButton"));
}

TEST_F(LibraryJourney, ATapOnlyShakesAnItem) {
    const ListViewItem& cell = Hud.ShowItem("Crate");
    const auto& view = *cell.ContentTemplate->As<LibraryViewItem>();
    Game.Tap(cell.RectTransform().WorldCenter());
    // Half a second falls within the shake and 0.6 seconds after it. The cell must end at exactly
    // 0, or repeated taps would shift it.
    Game.Wait(0.5f);
    EXPECT_TRUE(view.ShakeSequence.IsActive());
    EXPECT_NE(view.GetNode().LocalPosition().x, 0);
    Game.Wait(0.1f);
    EXPECT_FALSE(view.ShakeSequence.IsActive());
    EXPECT_EQ(view.GetNode().LocalPosition().x, 0);
    EXPECT_EQ(ObjectCount(), 0);
}

TEST_F(LibraryJourney, ADraggedItemIsAGhostUntilItIsLetFall) {
    Hud.CarryOut("Crate", EmptySky);
    Game.Wait(0.5f);
    EXPECT_FLOAT_EQ(Gui().CanvasGroup->Alpha, 0.2f);
    EXPECT_FLOAT_EQ(AlphaOfCarried(), 0.3f);
    // The object already exists while it is carried, which is why its position can be read before
    // the finger lifts.
    const Vec2 held = GameShortcuts::Objects().at(0).Position;
    EXPECT_LT(Distance(held, Game.ToWorld(EmptySky)), 0.01f);

    Game.Up(0);
    Game.Wait(0.5f);
    EXPECT_EQ(Gui().CanvasGroup->Alpha, 1);
    // The drop area takes hits just for the length of a drag; left on, it would stand in the way
    // of later touches.
    EXPECT_FALSE(Gui().DropArea->TakesHits);
    ASSERT_EQ(ObjectCount(), 1);
    // Having fallen half a unit shows that the object is now a live body and no longer held in
    // place.
    EXPECT_LT(GameShortcuts::Objects()[0].Position.y, held.y - 0.5f);
    EXPECT_EQ(AlphaOfCarried(), 1);
}

TEST_F(LibraryJourney, AHeldPressDragsTooAndAScrollDoesNot) {
    const Vec2 cell = Hud.ShowItem("Crate").RectTransform().WorldCenter();
    // 80 pixels is far more than the distance that starts a drag, but it runs along the list and
    // so scrolls.
    Game.Drag(cell, cell - Vec2(0, 80), 0.1f);
    Game.Wait(1);
    EXPECT_EQ(ObjectCount(), 0);

    Game.Down(0, cell);
    // The finger has neither moved nor lifted: the hold alone brings the object out.
    Game.Wait(0.15f);
    EXPECT_EQ(ObjectCount(), 1);
}

TEST_F(LibraryJourney, AMoveOfOnePercentOfTheScreenDragsSidewaysAndOnlyScrollsAlongTheList) {
    // A drag starts by a sideways move or by a hold. The second row is held for just 0.08 seconds,
    // so that the hold cannot start it instead, and the last row shows that 0.14 is enough. The
    // third row is held far longer, yet its move along the list has already made it a scroll.
    struct Case {
        const char* Name;
        Vec2 Move;
        float Hold;
        bool Drags;
    };
    // One percent of the screen's height is 10.8 pixels.
    const Case cases[] = {
        {"just past it, sideways", {11, 0}, 0, true},
        {"just short of it, briefly", {10, 0}, 0.08f, false},
        {"the same move along the list, held", {0, 11}, 0.3f, false},
        {"a still hold just past a short tap", {0, 0}, 0.14f, true},
    };
    for (const Case& c : cases) {
        // Counted again for each row, since crates dropped by earlier rows stay in the scene.
        const std::size_t before = ObjectCount();
        const Vec2 cell = Hud.ShowItem("Crate").RectTransform().WorldCenter();
        Game.Down(0, cell);
        Game.Move(0, cell + c.Move);
        Game.Wait(c.Hold);
        EXPECT_EQ(ObjectCount(), before + (c.Drags ? 1 : 0)) << c.Name;
        if (c.Drags) {
            Game.Slide(0, EmptySky, 0.2f);
            const auto objects = GameShortcuts::Objects();
            const Vec2 finger = Game.ToWorld(EmptySky);
            EXPECT_TRUE(std::ranges::any_of(objects, [&](const auto& object) {
                return Distance(object.Position, finger) < 0.01f;
            })) << c.Name;
            EXPECT_FLOAT_EQ(Gui().CanvasGroup->Alpha, 0.2f) << c.Name;
        }
        Game.Up(0);
        Game.Wait(0.5f);
        // Checked for the rows without a drag too, where the interface must not be left faded.
        EXPECT_EQ(Gui().CanvasGroup->Alpha, 1) << c.Name;
    }
}

TEST_F(LibraryJourney, FlipMirrorsWhatIsPlacedAlsoInAPause) {
    // Stops the game first, so that the mirroring cannot depend on a running simulation.
    Choose("StartStopToggle");
    EXPECT_GT(Hud.DragOut("Crate", {0, 1}).GetNode().LocalScale().x, 0);
    Choose("FlipButton");
    EXPECT_LT(Hud.DragOut("Crate", {1, 1}).GetNode().LocalScale().x, 0);

    const ObjectController& human = Hud.DragOut("Human", {2, 1});
    // A ragdoll is turned by its flipper, not by a negative scale, so its root keeps a positive
    // one. Let go, it must also have left the parent that carried it.
    EXPECT_TRUE(PartOf<RagdollFlipper>(human).HasFlipped());
    EXPECT_GT(human.GetNode().LocalScale().x, 0);
    EXPECT_FALSE(human.GetNode().Parent());

    Hud.OpenGroup(ObjectGroup::CustomConstruction);
    // Constructions cannot be mirrored. Opening their group also clears the flip, so it does not
    // linger unseen behind a button that cannot be pressed.
    EXPECT_FALSE(Game.CanPress("FlipButton"));
    EXPECT_FALSE(Library().FlipButtonViewModel->IsFlip());
}

TEST_F(LibraryJourney, OnlyTheGroupThatWasSelectedLastOpens) {
    Hud.OpenGroup(ObjectGroup::Living);
    const auto tapGroup = [this](ObjectGroup group) {
        Game.Tap(Library().GetObjectGroupView(group)->RectTransform().WorldCenter());
    };
    // The second tap comes before the first group has had its wait to open, and the later choice
    // must win.
    tapGroup(ObjectGroup::Plants);
    tapGroup(ObjectGroup::Containers);
    Game.Wait(1);
    EXPECT_TRUE(Library().GetItemView("crate"));
    EXPECT_FALSE(Library().GetItemView("human_ragdoll"));

    tapGroup(ObjectGroup::Plants);
    // The library is closed while the tapped group is still on its way. The late opening must then
    // be dropped, or items would appear over a closed panel.
    Choose("Library");
    EXPECT_EQ(Library().CanvasGroupForItems->Alpha, 0) << "A group opened after the library had been closed";
}

TEST_F(LibraryJourney, TheModsThatComeWithTheGameAreInstalledOnceAndFollowThePlayersConstructions) {
    auto& mods = Service<BundleManager>();
    // Asks for the installation and then waits for the writes, because the register is read from
    // the disk below. The exact list of three titles shows that none was added twice.
    Game.Await(mods.ClassicInstall());
    Game.Await(mods.AwaitWrites());
    EXPECT_EQ(Preferences::GetInt(BundleManager::InstalledMODS), 1);
    std::vector<std::string> titles;
    for (const BundleRegisterEntry& entry : mods.GetDownloaded()) {
        titles.push_back(entry.ModData->Name);
        EXPECT_EQ(std::filesystem::path(entry.ModData->ArchivePath()),
                  Game.DataFolder() / entry.ModData->Name / (entry.Id + ".mod"));
    }
    EXPECT_THAT(titles, ElementsAre("Watchtower", "Toy Pyramid", "Barrel Cart"));
    // An unreadable register becomes an empty text, where both searches give npos and the
    // comparison fails as it should.
    const std::string registered = ReadFile(Game.DataFolder() / BundleManager::RegisterFileName).value_or("");
    EXPECT_LT(registered.find("classic-watchtower"), registered.find("classic-barrel-cart"));

    SaveConstruction("Mine", {Place("Crate", -2).Keeper()});
    Hud.OpenGroup(ObjectGroup::CustomConstruction);
    std::vector<std::string> listed;
    for (const auto& item : Library().LibraryItems->List()) {
        listed.push_back(TextsOf(*item).at(0));
    }
    EXPECT_THAT(listed, ElementsAre("Mine", "Watchtower", "Toy Pyramid", "Barrel Cart"));
    const std::size_t before = GameShortcuts::Objects().size();
    Hud.DragOut("Watchtower", {1.5f, 0.5f});
    // The Watchtower is made of six objects, so one drag adds them all.
    EXPECT_EQ(GameShortcuts::Objects().size(), before + 6);
}

TEST_F(LibraryJourney, ANewConstructionIsListedFirstAndKeepsItsShape) {
    SaveConstruction("Older", {Place("Crate", -2).Keeper()});
    Hud.OpenGroup(ObjectGroup::Living);
    SaveConstruction("Pair", {Place("Crate", 0).Keeper(), Place("Crate", 1).Keeper()});
    // Saving closes the group that was open, so the new construction is seen once its own group is
    // opened.
    EXPECT_FALSE(Library().CurrentItem);

    Hud.CarryOut("Pair", Game.ToScreen({1, 2}));
    EXPECT_THAT(TextsOf(*Library().LibraryItems->List().front()), ElementsAre("Pair"));
    // The crates were saved at x 0 and 1, with their middle at 0.5. Carried to x 1 they must stand
    // at 0.5 and 1.5, which times ten gives 5 and 15. The height check leaves out the crates still
    // on the ground.
    std::vector<int> carriedX;
    for (const auto& object : GameShortcuts::Objects()) {
        if (object.Position.y > 1.5f) {
            carriedX.push_back(RoundToInt(object.Position.x * 10));
        }
    }
    EXPECT_THAT(carriedX, testing::UnorderedElementsAre(5, 15));
}

TEST_F(LibraryJourney, ACharacterCarriedFarFromWhereItWasMadeComesOutOfItsConstructionUnderTheFinger) {
    auto& human = *Spawn("human_ragdoll", {3, 0.4f}).As<RagdollController>();
    Game.Wait(0.5f);
    // Its root stays where it was made, and only the body travels.
    Game.Down(0, Game.ToScreen(human.GetFollowPoint().Position() + Vec2(0, 0.2f)));
    Game.Slide(0, Game.ToScreen({0, 0.6f}), 1);
    Game.Up(0);
    Game.Wait(2);
    // The case needs the body far from its root. If the drag did not bring it near 0, the checks
    // below would prove nothing.
    ASSERT_NEAR(human.GetFollowPoint().Position().x, 0, 0.5f);
    SaveConstruction("Walker", {human.Keeper()});

    Hud.CarryOut("Walker", Game.ToScreen({-2, 1.5f}));
    const std::vector<Node*>& roots = Scenes::Active().Roots();
    const Ref carried(
        (*std::ranges::find(roots, "DraggedObjects", &Node::Name))->GetComponentInChildren<RagdollController>());
    ASSERT_TRUE(carried);
    // The root is near x 3 and the body near 0. Placing the construction by its root would put the
    // body about three units away from the finger.
    EXPECT_LT(Distance(carried->GetFollowPoint().Position(), {-2, 1.5f}), 0.05f);
    Game.Up(0);
    Game.Wait(2);
    EXPECT_NEAR(carried->GetFollowPoint().Position().x, -2, 0.2f);
}

TEST_F(LibraryJourney, AConstructionWithoutAFirstObjectHasNoNameAndMatchesNothing) {
    const auto stranger = std::make_shared<ObjectModel>();
    // One construction holds no models and the other a single model left at its defaults. Both
    // must be listed and carried without a first object to take a name from.
    for (const auto& [name, models] : {std::pair{"Empty", std::vector<ObjectModelPtr>{}}, {"Strange", {stranger}}}) {
        const auto meta = std::make_shared<ModMeta>();
        meta->Name = name;
        Game.Await(Service<ModSaveRegister>().CreateSaveFile(meta, std::make_shared<SaveData>(models)));

        EXPECT_EQ(Hud.ShowItem(name).DataContextAs<LibraryItemViewModel>()->FirstObjectName(), "");
        EXPECT_FALSE(Library().GetItemView("crate"));
        Hud.CarryOut(name, EmptySky);
        Game.Up(0);
        Game.RunFrames(2);
        EXPECT_EQ(ObjectCount(), 0);
        // Nothing was created, yet letting go must still end the drag and bring the interface
        // back.
        EXPECT_EQ(Gui().CanvasGroup->Alpha, 1);
    }
}

TEST_F(LibraryJourney, ABlockedDropGoesOnUntilThereIsRoom) {
    DebugOptions::Current().OnSpawnOverlapSolvingType = OnSpawnOverlapSolvingType::BlockSpawn;
    // The finger is over a crate that already stands there, so the drop would overlap it and is
    // refused.
    Hud.CarryOut("Crate", PointOn(Place("Crate", 1)));
    Game.Up(0);
    Game.RunFrames(2);
    EXPECT_FLOAT_EQ(Gui().CanvasGroup->Alpha, 0.2f);

    // The item is still being carried although no finger is down. A tap where there is room
    // completes the drop, which makes two crates.
    Choose(EmptySky);
    EXPECT_EQ(Gui().CanvasGroup->Alpha, 1);
    EXPECT_EQ(ObjectCount(), 2);
}

TEST_F(LibraryJourney, OnePickerOfLooksIsOpenAtATimeAndGoesWithItsCell) {
    const ListViewItem& ball = Hud.ShowItem("Ball");
    const auto pickers = Scenes::FindComponents<SpritesChangerButtonManager>();
    ASSERT_GE(pickers.size(), 2);
    const auto middleOf = [](const Component& part) { return UiRect::Of(part.GetNode()).WorldCenter(); };
    // The steps below take the first picker to be the ball's. Its height, matching that of the
    // ball's cell, confirms this.
    EXPECT_NEAR(middleOf(*pickers[0]).y, middleOf(ball).y, 1);

    // The other picker is opened first, so that opening the ball's has one to close.
    Choose(UiRect::Of(pickers[1]->Image->GetNode()).WorldCenter());
    Choose(UiRect::Of(pickers[0]->Image->GetNode()).WorldCenter());
    EXPECT_FALSE(pickers[1]->IsOpened());
    ASSERT_TRUE(pickers[0]->IsOpened());

    Choose(middleOf(*pickers[0]->SpriteChangerButtons().at(1)));
    const auto looks = ball.DataContextAs<LibraryItemViewModel>()->SpawnContainer.First()->ObjectImagesDataLibrary;
    // The button at position 1 stands for the look at position 1. The choice is kept in the
    // object's own library of looks, read here through the cell.
    EXPECT_EQ(looks->LastUsedId, looks->ObjectImagesDatas[1].Id);

    Choose("Library");
    // Hidden pickers are searched as well: closing the library has to remove them, not just switch
    // them off.
    EXPECT_FALSE(Scenes::FindComponent<SpritesChangerButtonManager>(Inactive::Include));
}

}  // namespace

}  // namespace plonx
