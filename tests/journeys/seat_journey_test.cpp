/*
 * Plays out how a ragdoll takes, keeps and leaves the driver's seat of a mounted gun. The tests
 * act through touches, the HUD button or the game's own services, then read the result back from
 * the seat, its record of references, the ragdoll's parent node and the ignored collisions. Being
 * seated and being on record are separate states: getting out empties the record at once, while
 * the seat stays taken until the ragdoll is clear of the gun. Several tests stop in that gap, so
 * the short waits between their steps matter.
 */
#include "engine/physics/joints/fixed_joint.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/content/seats/drive_ragdoll_controller.h"
#include "game/content/seats/ragdoll_placement_controller.h"
#include "game/content/seats/ragdoll_placement_ghost_controller.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/objects/behaviours/object_flipper.h"
#include "game/objects/layers/object_render_layers_controller.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/ragdolls/animation/ragdoll_animation_controller.h"
#include "game/ragdolls/skeleton/ragdoll_flipper.h"
#include "game/saves/rewind/rewind_service.h"
#include "harness/character_journey.h"

namespace plonx {
namespace {

class SeatJourney : public CharacterJourney {
protected:
    // Seat(), References() and the gun helpers dereference Gun, so they work only after this has
    // run. Gun stands for the object placed here; the test that loads saves looks its seat up with
    // Find instead.
    void SetUp() override {
        CharacterJourney::SetUp();
        Gun = &Place("mounted_gun", 1.5f);
    }

    DriveRagdollController& SeatOf(const ObjectController& vehicle) const {
        return PartOf<DriveRagdollController>(vehicle);
    }
    DriveRagdollController& Seat() const { return SeatOf(*Gun); }

    /// Carries the ragdoll by its chest and lets it go with its hip over the point.
    void DropAt(const RagdollController& ragdoll, Vec2 worldPoint) {
        // The finger holds the chest but the hip has to land on the point, so the target is
        // shifted by the gap between them. With the chest 0.5 above the hip and a point at (1.5,
        // 1), the finger goes to (1.5, 1.5). The gap is measured before the drag, so it holds as
        // far as the ragdoll keeps its pose on the way.
        const Vec2 hipToChest = BoneOf(ragdoll).Position() - ragdoll.GetFollowPoint().Position();
        Game.Drag(PointOnBone(ragdoll), Game.ToScreen(worldPoint + hipToChest), 0.6f);
        Game.Wait(0.5f);
    }

    void DropOnSeat(const RagdollController& ragdoll, const ObjectController& vehicle) {
        DropAt(ragdoll, SeatOf(vehicle)._sitPosition->Position());
    }

    /// Taps the sandbags, where no driver sits.
    void SelectGun() {
        // The spot is given in the gun's own space, so it follows the gun wherever it has been
        // moved.
        Game.Tap(Game.ToScreen(Gun->GetNode().TransformPoint({0.35f, -0.35f})));
        Game.Wait(0.5f);
    }

    // The gun has to be selected before its function button is pressed. Just one frame runs
    // afterwards, so callers see the ragdoll while it still overlaps the gun.
    void GetOut() {
        SelectGun();
        Hud.PressFunction("Get Out");
        Game.RunFrames(1);
    }

    // Checks a single pair, the gun's collider and that of one bone, as a sample for the whole
    // ragdoll.
    bool PassesThroughGun(const RagdollController& ragdoll) const {
        return Physics::IsCollisionIgnored(PartOf<Collider>(*Gun), BoneOf(ragdoll).RequireComponent<Collider>());
    }

    static const ObjectRenderRuntimeModel& LayersOf(const RagdollController& ragdoll) {
        return *ragdoll.GetNode().RequireComponent<ObjectRenderLayersController>().RuntimeModel();
    }

    // Counts the record in the seat's runtime model, which can be empty while IsEquipped() is
    // still true.
    std::size_t References() const { return Seat().RuntimeModel()->ControllersReferences.size(); }

    ObjectController* Gun = nullptr;
};

TEST_F(SeatJourney, ADroppedRagdollSitsDropsItsGunPassesThroughAndGetsOutOnceClear) {
    RagdollController& gunner = Stand(-1.5f);
    Arm(gunner);
    EXPECT_FALSE(Seat().IsEquipped());

    DropOnSeat(gunner, *Gun);
    // An assertion that stops the test, because the checks after it make sense only with a seated
    // driver.
    ASSERT_TRUE(Seat().IsEquipped());
    EXPECT_EQ(Seat().Driver(), &gunner);
    EXPECT_FALSE(PartOf<RagdollAnimationController>(gunner).HasWeapon());
    EXPECT_TRUE(PassesThroughGun(gunner));
    EXPECT_EQ(References(), 1u);
    EXPECT_EQ(LayersOf(gunner).overrideLayer, "Default");
    EXPECT_EQ(LayersOf(gunner).overrideOrder, -1);
    Game.Wait(1);
    EXPECT_LT(Distance(gunner.GetFollowPoint().Position(), Seat()._sitPosition->Position()), 0.3f);

    GetOut();
    // Nothing seats it again from the record, though the seat stays taken until it is clear.
    EXPECT_EQ(References(), 0u);
    EXPECT_TRUE(Seat().IsEquipped());
    EXPECT_TRUE(PassesThroughGun(gunner));
    EXPECT_EQ(gunner.GetNode().Parent(), nullptr);
    EXPECT_FALSE(LayersOf(gunner).hasOverrideLayer);
    // A second ragdoll is dropped on the seat while the first is still leaving; the seat must keep
    // the first as its driver.
    RagdollController& second = Stand(-3);
    DropOnSeat(second, *Gun);
    EXPECT_EQ(Seat().Driver(), &gunner);

    // With the gun at x 1.5 this lets go around x -5.5, far enough for the seat to become free and
    // for collisions with the gun to return.
    DropAt(gunner, Gun->GetNode().Position() + Vec2(-7, 0.5f));
    Game.Wait(0.5f);
    EXPECT_FALSE(Seat().IsEquipped());
    EXPECT_FALSE(PassesThroughGun(gunner));
}

TEST_F(SeatJourney, AnEndedTurnTintsARagdollOverASeatUntilItIsLetGo) {
    RagdollController& ragdoll = Stand(-1.5f);
    const SpriteRenderer& look = PartOf<SpriteRenderer>(ragdoll);
    // A copy, since look is a reference and shows the live colour, which changes during the test.
    const Color own = look.Color;
    Game.Down(0, PointOnBone(ragdoll));
    // The finger stays down after the slide, so the seat is only a candidate and nothing is tinted
    // yet.
    Game.Slide(0, Game.ToScreen(Seat()._sitPosition->Position() + Vec2(0, 0.3f)), 0.6f);
    Game.Wait(0.4f);
    ASSERT_EQ(PartOf<RagdollPlacementController>(ragdoll).CandidateSeat(), &Seat());
    EXPECT_EQ(look.Color, own);

    // The event is fired by hand in place of a real turning gesture, while finger 0 still holds
    // the ragdoll. The tint has to appear at once, with no frame run in between.
    Service<InteractionMergeManager>().OnActionEnded.Fire(InteractionCode::ObjectRotation);
    EXPECT_EQ(look.Color, (Color{0, 1, 0, 0.5f}));
    Game.Up(0);
    Game.RunFrames(1);
    EXPECT_EQ(look.Color, own);
    EXPECT_TRUE(Seat().IsEquipped());
}

TEST_F(SeatJourney, ARagdollLetGoFarFromTheSeatFallsAsUsual) {
    RagdollController& ragdoll = Stand(-4);
    // The release point is around x -5 for a gun at 1.5, one unit above its height, so no seat is
    // in reach.
    DropAt(ragdoll, Gun->GetNode().Position() + Vec2(-6.5f, 1));
    EXPECT_FALSE(Seat().IsEquipped());
    EXPECT_EQ(ragdoll.GetNode().Parent(), nullptr);
}

TEST_F(SeatJourney, ASeatWhoseDriverIsGoneIsFreeWhetherSeatedOrGettingOut) {
    auto& destruction = Service<ObjectDestructionService>();
    RagdollController& first = Stand(-1.5f);
    DropOnSeat(first, *Gun);
    ASSERT_TRUE(Seat().IsEquipped());
    destruction.DestroyByController(first);
    Game.RunFrames(2);
    EXPECT_FALSE(Seat().IsEquipped());
    EXPECT_EQ(References(), 0u);

    RagdollController& second = Stand(-1.5f);
    DropOnSeat(second, *Gun);
    ASSERT_EQ(Seat().Driver(), &second);
    // Getting out leaves the seat taken for now, so the second driver is destroyed in that gap,
    // where its record is already empty. The first one was destroyed while properly seated.
    GetOut();
    destruction.DestroyByController(second);
    Game.RunFrames(2);
    EXPECT_FALSE(Seat().IsEquipped());

    // A free flag alone would not show that the seat works again, so a third ragdoll has to be
    // able to take it.
    RagdollController& third = Stand(-1.5f);
    DropOnSeat(third, *Gun);
    EXPECT_EQ(Seat().Driver(), &third);
}

TEST_F(SeatJourney, ASeatRefusesARagdollThatAnotherSeatHoldsAndACopyDoesNotTakeTheDriver) {
    RagdollController& gunner = Stand(-1.5f);
    DropOnSeat(gunner, *Gun);
    ASSERT_EQ(Seat().Driver(), &gunner);

    ObjectController& other = Place("mounted_gun", -3);
    DropOnSeat(gunner, other);
    EXPECT_FALSE(SeatOf(other).IsEquipped());
    // Asks the second seat directly, past the drag and the placement step, so the refusal must
    // come from the seat itself.
    SeatOf(other).PlaceRagdollInDriverSeat(gunner, PartOf<RagdollPlacementGhostController>(gunner).Rigidbody.Get());
    EXPECT_FALSE(SeatOf(other).IsEquipped());

    // A copy starts from clones of the original's models.
    SeatOf(other).Initialize(nullptr, Seat().RuntimeModel()->Clone());
    SeatOf(other).OnInitializationEnded();
    EXPECT_FALSE(SeatOf(other).IsEquipped());
    EXPECT_TRUE(SeatOf(other).RuntimeModel()->ControllersReferences.empty());
    EXPECT_EQ(Seat().Driver(), &gunner);
    EXPECT_EQ(gunner.GetNode().Parent(), Seat()._sitPosition.Get());
}

TEST_F(SeatJourney, AResizedMirroredDriverSitsUnmirroredAndLeavesAtItsSizeFacingTheGunsWay) {
    RagdollController& gunner = Stand(-1.5f);
    const Vec3 size{1.5f, 1.5f, 1};
    gunner.GetNode().SetLocalScale(size);
    PartOf<RagdollFlipper>(gunner).Flip();
    Game.Wait(0.5f);
    // Without this the later check for an unmirrored driver would pass even if Flip() had done
    // nothing.
    ASSERT_TRUE(PartOf<RagdollFlipper>(gunner).HasFlipped());

    DropOnSeat(gunner, *Gun);
    ASSERT_TRUE(Seat().IsEquipped());
    EXPECT_FALSE(PartOf<RagdollFlipper>(gunner).HasFlipped());
    EXPECT_EQ(gunner.GetNode().LocalScale(), size);

    // The gun turns while the driver sits in it. On leaving, the ragdoll counts as flipped while
    // its scale still equals the positive size, so its facing cannot be read from the sign of that
    // scale.
    Gun->GetNode().RequireComponent<ObjectFlipper>().Flip();
    Game.RunFrames(1);
    GetOut();
    EXPECT_EQ(gunner.GetNode().LocalScale(), size);
    EXPECT_TRUE(PartOf<RagdollFlipper>(gunner).HasFlipped());
}

TEST_F(SeatJourney, RewindingASeatedGunnerKeepsItSeatedOnTheSameJoint) {
    RagdollController& gunner = Stand(-1.5f);
    DropOnSeat(gunner, *Gun);
    ASSERT_TRUE(Seat().IsEquipped());
    const Ref<FixedJoint> joint = gunner.GetFollowPoint().GetComponent<FixedJoint>();
    ASSERT_TRUE(joint);
    // Leaves a stretch of seated time for the rewind to go back through.
    Game.Wait(1.5f);

    Service<RewindService>().StartRewindingData();
    Game.Wait(1);
    Service<RewindService>().StopRewindingData();
    Game.Wait(0.5f);
    EXPECT_EQ(Seat().Driver(), &gunner);
    // Compares identity, not just presence: a joint removed and made again during the rewind would
    // fail here.
    EXPECT_EQ(gunner.GetFollowPoint().GetComponent<FixedJoint>(), joint.Get());
    EXPECT_EQ(gunner.GetNode().Parent(), Seat()._sitPosition.Get());
    EXPECT_TRUE(PassesThroughGun(gunner));
}

TEST_F(SeatJourney, ALoadedGunTakesItsSavedDriverBackAndOneWhoseDriverGotOutStaysFree) {
    RagdollController& gunner = Stand(-1.5f);
    DropOnSeat(gunner, *Gun);
    ASSERT_TRUE(Seat().IsEquipped());
    Shortcuts.Save("Seated");
    // Between the two saves the record is emptied although the seat still counts as taken. The
    // second save must therefore load as a free seat with an unparented ragdoll.
    GetOut();
    Shortcuts.Save("GotOut");

    Shortcuts.Load("Seated");
    Game.Wait(0.5f);
    auto& loaded = Find<DriveRagdollController>();
    ASSERT_TRUE(loaded.IsEquipped());
    EXPECT_EQ(loaded.Driver(), &Find<RagdollController>());
    EXPECT_EQ(loaded.Driver()->GetNode().Parent(), loaded._sitPosition.Get());
    EXPECT_EQ(loaded.RuntimeModel()->ControllersReferences.size(), 1u);

    Shortcuts.Load("GotOut");
    Game.Wait(0.5f);
    // Looked up again, because loaded refers to the seat of the previous load.
    EXPECT_FALSE(Find<DriveRagdollController>().IsEquipped());
    EXPECT_EQ(Find<RagdollController>().GetNode().Parent(), nullptr);
}

}  // namespace
}  // namespace plonx
