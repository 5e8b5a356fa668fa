/*
 * Dresses, arms, kills, copies, saves and rewinds ragdolls, then checks what their equipment
 * controller holds and what the physics and the items say about it. Arm spawns an item and has it
 * taken, Holds compares the views that controller, item and physics have of one grip, and Watch
 * collects clothing events in _changes for comparison in order. Drops and destruction finish over
 * time, so tests run frames or seconds before they look at the outcome. Several tests hold items
 * by Ref, because the item may be destroyed along the way.
 */
#include <functional>

#include <gmock/gmock.h>

#include "authored/catalogue/equipment/handling.h"
#include "authored/catalogue/equipment/wardrobe.h"
#include "engine/physics/colliders/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderers/sorting.h"
#include "engine/storage/record_json.h"
#include "game/common/game_object_physics_layer.h"
#include "game/content/weapons/weapon_shot.h"
#include "game/objects/teams/team_member.h"
#include "game/objects/teams/team_service.h"
#include "game/ragdolls/animation/ragdoll_animation_controller.h"
#include "game/ragdolls/equipment/dragging/draggable_ragdoll_equipment.h"
#include "game/ragdolls/equipment/items/attached_to_ragdoll.h"
#include "game/ragdolls/equipment/items/ragdoll_weapon.h"
#include "game/ragdolls/equipment/ragdoll_equipment_controller.h"
#include "game/ragdolls/skeleton/ragdoll_flipper.h"
#include "ragdoll_world.h"

namespace plonx {
namespace {

using enum BoneType;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what a held item is told.
class Listener final : public Component, public ITeamWeapon, public IAttachedToRagdoll {
public:
    std::vector<Team> Teams;
    Ref<RagdollBalancerController> Bearer;

    void ChangeTeam(Team team) override { Teams.push_back(team); }
    void Attached(RagdollBalancerController& ragdoll) override { Bearer = ragdoll; }
};

class EquipmentTest : public RagdollWorld {
protected:
    static RagdollEquipmentController& Of(const RagdollController& ragdoll) { return *ragdoll.EquipmentController; }

    // The order matters to callers: pieces are listed as they were put on, and a replacement goes
    // to the end instead of into the place of the old piece.
    static std::vector<std::string> Worn(const RagdollController& ragdoll) {
        std::vector<std::string> ids;
        for (const BoneSpriteDataPtr& piece : Of(ragdoll).CurrentEquippedClothesData()) {
            ids.push_back(piece->uniqueId);
        }
        return ids;
    }

    /// "+id" for each piece that goes on from now, and "-id" for each that comes off.
    void Watch(const RagdollController& ragdoll) {
        Of(ragdoll).OnClothesEquipmentChanged.Subscribe(&ragdoll, [this](const BoneSpriteData& piece, bool isOn) {
            _changes.push_back((isOn ? "+" : "-") + piece.uniqueId);
        });
    }

    // A refusal fails the test but still returns the weapon. Arming a hand that is already full
    // throws out what it held, which several tests rely on.
    RagdollWeapon& Arm(const RagdollController& ragdoll, const std::string& id = "pistol") {
        auto& weapon = PartOf<RagdollWeapon>(Spawn(id, {3, 1}));
        EXPECT_TRUE(Of(ragdoll).TryTakeWeapon(&weapon));
        return weapon;
    }

    // A grip counts only if all sides agree: the controller's entry for the bone, the weapon's own
    // flag, its parent node, and its collider, which while held belongs to the body of the bone.
    // Checking one of them alone would miss a half-finished pick-up or drop.
    static bool Holds(const RagdollController& ragdoll, const RagdollWeapon& weapon, BoneType bone = HAND_FRONT) {
        const EquippedWeapons& held = Of(ragdoll).EquippedWeaponsDictionary();
        return held.contains(bone) && held.at(bone).Equipment == &weapon && weapon.IsEquipped() &&
               weapon.GetNode().Parent() == &BoneOf(ragdoll, bone) &&
               PartOf<Collider>(weapon).AttachedBody() == BoneOf(ragdoll, bone).GetComponent<Body>();
    }

    // The middle of the chest stands in for the rest of the ragdoll.
    static bool PassesThrough(const RagdollWeapon& weapon, const RagdollController& ragdoll) {
        return Physics::IsCollisionIgnored(PartOf<Collider>(weapon),
                                           *BoneOf(ragdoll, CHEST_MID).GetComponent<Collider>());
    }

    static ObjectController& ObjectOf(const RagdollWeapon& weapon) { return PartOf<ObjectController>(weapon); }

    std::vector<std::string> _changes;
};

TEST_F(EquipmentTest, APieceReplacesThatOfItsSlotSilentlyAndOnlyAWornOneComesOff) {
    const RagdollController& ragdoll = SpawnRagdoll();
    ASSERT_THAT(Worn(ragdoll), ElementsAre("t_shirt", "jeans", "sneakers"));
    Watch(ragdoll);

    // The vest takes the slot of the t-shirt, and only "+work_vest" is announced. That is why
    // taking the t-shirt off on the next line is refused.
    Of(ragdoll).TryEquipClothingPart(GarmentOf("work_vest"));
    EXPECT_FALSE(Of(ragdoll).TryUnequipSuitPart(GarmentOf("t_shirt"), false));
    EXPECT_TRUE(Of(ragdoll).TryUnequipSuitPart(GarmentOf("jeans"), false));
    // The cap was not worn, yet with true as the last argument the call succeeds and announces the
    // removal. With false, as for the t-shirt, a piece that is not worn is refused without an
    // event.
    EXPECT_TRUE(Of(ragdoll).TryUnequipSuitPart(GarmentOf("cap"), true));
    EXPECT_THAT(_changes, ElementsAre("+work_vest", "-jeans", "-cap"));
    EXPECT_THAT(Worn(ragdoll), ElementsAre("sneakers", "work_vest"));

    Of(ragdoll).TryEquipClothingPart(GarmentOf("t_shirt"));
    // Nothing of the vest may linger on the forearm once the t-shirt has replaced it, so the layer
    // has to show the transparent sprite.
    EXPECT_EQ(LayerOf(ragdoll, FOREARM_FRONT, RagdollBonePartType::Dress).spriteRenderer->Sprite(),
              TransparentBoneSprite());
}

TEST_F(EquipmentTest, ALoadAddsNoDefaultClothesAndPassesOverAnUnknownPiece) {
    const RagdollController& ragdoll = SpawnRagdoll();
    // The default clothes come off first, since only then does an empty list after the reload
    // prove that loading does not put them back.
    for (const char* id : {"t_shirt", "jeans", "sneakers"}) {
        Of(ragdoll).TryUnequipSuitPart(GarmentOf(id), false);
    }
    const RagdollController& bare = Reload();
    EXPECT_THAT(Worn(bare), IsEmpty());

    // A copy is renamed, because changing the shared garment would rename the cap for everything
    // else that uses it. The id "crown" belongs to no known garment, so loading drops it and keeps
    // the order of the pieces around it.
    auto unknown = std::make_shared<BoneSpriteData>(*GarmentOf("cap"));
    unknown->uniqueId = "crown";
    for (const BoneSpriteDataPtr& piece : {GarmentOf("work_boots"), unknown, GarmentOf("jeans")}) {
        Of(bare).TryEquipClothingPart(piece);
    }
    EXPECT_THAT(Worn(Reload()), ElementsAre("work_boots", "jeans"));
}

TEST_F(EquipmentTest, WritingLeavesNothingInALiveModelAndKeepsWhatAReadOneLists) {
    const RagdollController& ragdoll = SpawnRagdoll();
    Arm(ragdoll);
    const std::string text = ToJson(*Of(ragdoll).RuntimeModel(), PlainJson);
    EXPECT_THAT(text, testing::HasSubstr(R"("sneakers")"));
    // Ids are what gets saved, but the list for restoring them must be empty again after writing.
    // Otherwise a live model would no longer equal a copy taken before the save.
    EXPECT_THAT(Of(ragdoll).RuntimeModel()->RestoredEquippedClothesIds, IsEmpty());

    auto read = FromJson<RagdollEquipmentControllerRuntimeModel>(text, PlainJson);
    // A model that was just read has only its restore lists to write from, so the same text comes
    // out only if writing does not clear or replace them.
    EXPECT_EQ(ToJson(read, PlainJson), text);
}

TEST_F(EquipmentTest, EveryWeaponIsHeldByItsGripWithoutUpsettingItsBearer) {
    for (const bool isFlipped : {false, true}) {
        // The two ragdolls stand five units apart, so the flipped one does not touch the one left
        // from the first round.
        const RagdollController& ragdoll = SpawnRagdoll({isFlipped ? -5 : 0, HipHeight});
        if (isFlipped) {
            PartOf<RagdollFlipper>(ragdoll).Flip();
        }
        for (const RagdollWeaponContainerPtr& container : Of(ragdoll).WeaponContainers) {
            SCOPED_TRACE(container->Title);
            const Node& bone = BoneOf(ragdoll, container->BoneToAttach);
            const RagdollWeapon& weapon = Arm(ragdoll, container->SpawnableObjectData->ObjectData->Id);
            RunFor(0.7f);
            EXPECT_TRUE(Holds(ragdoll, weapon, container->BoneToAttach));
            // The grip, not the weapon's origin, has to sit on the bone. The bone's centre of mass
            // must stay near it too, because the weapon's collider now belongs to that body and
            // could pull it off balance.
            EXPECT_LT(Distance(weapon.GetNode().Find(GripNode)->Position(), bone.Position()), 0.001f);
            EXPECT_LT(Distance(bone.GetComponent<Body>()->CenterOfMass(), bone.Position()), 0.03f);
            EXPECT_EQ(weapon.GetNode().TransformVector({1, 0}).x < 0, isFlipped);
            EXPECT_EQ(weapon.GetNode().RequireComponent<SortingGroup>().SortingOrder + 1,
                      LayerOf(ragdoll, HAND_BACK, RagdollBonePartType::Skeleton).spriteRenderer->SortingOrder);
            EXPECT_TRUE(Stands(ragdoll));
            // Frees the bone for the next weapon, which would otherwise throw this one out and
            // leave it lying about near the ragdoll.
            Of(ragdoll).TryRemoveCachedWeapon(container->BoneToAttach);
        }
    }
}

TEST_F(EquipmentTest, ASecondWeaponThrowsTheFirstOutAsItWasAndGameTimeEndsItsPassage) {
    const RagdollController& ragdoll = SpawnRagdoll();
    auto& pistol = PartOf<RagdollWeapon>(Spawn("pistol", {3, 1}));
    // Measured in the weapon's own space, so the value can be compared after the weapon has been
    // moved and turned. It is read with the mass before the pick-up, since being held changes the
    // body.
    const auto balance = [&] { return pistol.GetNode().InverseTransformPoint(PartOf<Body>(pistol).CenterOfMass()); };
    const float mass = PartOf<Body>(pistol).Mass();
    const Vec2 centre = balance();
    Of(ragdoll).TryTakeWeapon(&pistol);
    RunFor(0.5f);

    // With time stopped, the swap itself must free the pistol and restore its mass, centre and
    // speed at once. The second that runs at scale 0 must not count towards the time it passes
    // through its bearer.
    Time::SetScale(0);
    EXPECT_TRUE(Holds(ragdoll, Arm(ragdoll, "rifle")));
    EXPECT_EQ(pistol.GetNode().Parent(), nullptr);
    EXPECT_FLOAT_EQ(PartOf<Body>(pistol).Mass(), mass);
    EXPECT_LT(Distance(balance(), centre), 0.001f);
    EXPECT_GT(PartOf<Body>(pistol).Velocity().y, 2);
    RunFor(1);
    Time::SetScale(1);
    RunFor(0.7f);
    // The passage ends between 0.7 and 0.8 seconds of game time after the drop. Had the stopped
    // second counted, it would be over here already.
    EXPECT_TRUE(PassesThrough(pistol, ragdoll));
    RunFor(0.1f);
    EXPECT_FALSE(PassesThrough(pistol, ragdoll));
    EXPECT_FALSE(pistol.IsEquipped());
    // Ending the passage must not switch on collisions among the ragdoll's own parts, which ignore
    // each other whether or not a weapon is held.
    EXPECT_TRUE(Physics::IsCollisionIgnored(*BoneOf(ragdoll, HAND_BACK).GetComponent<Collider>(),
                                            *BoneOf(ragdoll, CHEST_MID).GetComponent<Collider>()));
}

TEST_F(EquipmentTest, AHatDestroysWhatSitsOnTheHeadAndGlovesLeaveTheHandsAlone) {
    const RagdollController& ragdoll = SpawnRagdoll();
    const Ref pistol(Arm(ragdoll));
    const Ref cone(Arm(ragdoll, "party_cone"));
    Of(ragdoll).TryEquipClothingPart(GarmentOf("work_gloves"));
    Of(ragdoll).TryEquipClothingPart(GarmentOf("cap"));
    RunFrames();
    EXPECT_FALSE(cone);
    EXPECT_TRUE(Holds(ragdoll, *pistol));
    // The state reads None once the cone is gone, although the pistol is still in the hand, while
    // the animation controller still reports a weapon. One cannot be used in place of the other.
    EXPECT_EQ(Of(ragdoll).WeaponEquipmentState(), RagdollEquipmentState::None);
    EXPECT_TRUE(PartOf<RagdollAnimationController>(ragdoll).HasWeapon());
}

TEST_F(EquipmentTest, AHeldWeaponFollowsItsBearersTeamUntilItHasBeenDropped) {
    const RagdollController& ragdoll = SpawnRagdoll();
    auto& member = PartOf<TeamMember>(ragdoll);
    Service<TeamService>().PutInTeam(member, Team::Red);
    auto& pistol = PartOf<RagdollWeapon>(Spawn("pistol"));
    // The listener is added before the weapon is taken, which is why the test does not use Arm:
    // being attached and getting the first team both happen during the pick-up.
    const auto& listener = pistol.GetNode().AddComponent<Listener>();
    Of(ragdoll).TryTakeWeapon(&pistol);
    EXPECT_EQ(listener.Bearer, ragdoll._balancerRoot);
    EXPECT_EQ(pistol.GetNode().Layer(), GameObjectPhysicsLayer::TeamRed);

    member.ChangeTeam(Team::Blue);
    Of(ragdoll).TryDropWeapon(HAND_FRONT);
    // Waits until the drop is over, so that the change to Green reaches a weapon with no tie left
    // to its old bearer. The layer set at the pick-up is still there at the end.
    RunFor(0.8f);
    member.ChangeTeam(Team::Green);
    EXPECT_THAT(listener.Teams, ElementsAre(Team::Red, Team::Blue));
    EXPECT_EQ(pistol.GetNode().Layer(), GameObjectPhysicsLayer::TeamRed);
}

TEST_F(EquipmentTest, EitherOfWeaponAndBearerMayGoFirst) {
    RagdollController& ragdoll = SpawnRagdoll();
    Destruction().DestroyByController(ObjectOf(Arm(ragdoll)));
    RunFrames();
    EXPECT_FALSE(Of(ragdoll).HoldsWeaponOn(HAND_FRONT));
    EXPECT_FALSE(PartOf<RagdollAnimationController>(ragdoll).HasWeapon());

    // The rifle throws the pistol out, and the ragdoll is destroyed while the pistol's passage is
    // still running. The second that follows lets the passage end without a bearer. The rifle goes
    // with the ragdoll, and the pistol has to survive and count as free.
    const Ref thrown(Arm(ragdoll));
    const Ref held(Arm(ragdoll, "rifle"));
    Destruction().DestroyByController(ragdoll);
    RunFor(1);
    EXPECT_FALSE(held);
    EXPECT_FALSE(thrown->IsEquipped());
}

TEST_F(EquipmentTest, ACopyIsDressedAlikeAndLeavesTheOriginalItsGun) {
    RagdollController& ragdoll = SpawnRagdoll();
    Of(ragdoll).TryEquipClothingPart(GarmentOf("cap"));
    const RagdollWeapon& pistol = Arm(ragdoll);
    RunFrames();

    const auto& copy = *Spawner().TryToSpawnCopy(ragdoll)->As<RagdollController>();
    EXPECT_EQ(Worn(copy), Worn(ragdoll));
    EXPECT_FALSE(Of(copy).HoldsWeaponOn(HAND_FRONT));
    EXPECT_EQ(Of(copy).WeaponEquipmentState(), RagdollEquipmentState::None);
    EXPECT_TRUE(Holds(ragdoll, pistol));

    // The pistol is copied while its collider belongs to the hand's body. The copy must still come
    // with a body of its own and a mass above 0.5, not with the state of a held item.
    const ObjectController& looseGun = *Spawner().TryToSpawnCopy(ObjectOf(pistol));
    ASSERT_TRUE(looseGun.ObjectsPhysicsController->Rigidbody());
    EXPECT_GT(looseGun.ObjectsPhysicsController->Rigidbody()->Mass(), 0.5f);
}

TEST_F(EquipmentTest, ARewindChangesOnlyWhatDiffersAndBringsBackTheVeryWeapon) {
    const RagdollController& ragdoll = SpawnRagdoll();
    const ObjectModelPtr unarmed = Snapshot(ragdoll);
    const RagdollWeapon& first = Arm(ragdoll);
    const ObjectModelPtr armed = Snapshot(ragdoll);
    // The second pistol throws out the first, so going back to the armed snapshot has to swap them
    // and find the same object again, not spawn a like one.
    const RagdollWeapon& second = Arm(ragdoll);
    Of(ragdoll).TryEquipClothingPart(GarmentOf("cap"));
    Of(ragdoll).TryEquipClothingPart(GarmentOf("work_vest"));
    RunFor(1);
    Watch(ragdoll);

    Restore(ragdoll, armed);
    // Jeans and sneakers are the same on both sides and cause no event. Unlike a plain
    // replacement, a rewind does announce the vest coming off.
    EXPECT_THAT(_changes, ElementsAre("-cap", "-work_vest", "+t_shirt"));
    EXPECT_THAT(Worn(ragdoll), ElementsAre("t_shirt", "jeans", "sneakers"));
    EXPECT_TRUE(Holds(ragdoll, first));
    EXPECT_FALSE(second.IsAttached());

    Restore(ragdoll, unarmed);
    EXPECT_FALSE(first.IsAttached());
    EXPECT_EQ(Of(ragdoll).WeaponEquipmentState(), RagdollEquipmentState::None);
}

/// Expects the model to be equal to its copy, and to none that one of the changes has made of another copy.
template <class T>
void ExpectEqualOnlyToCopies(const T& model,
                             const std::vector<std::pair<std::string, std::function<void(T&)>>>& changes) {
    EXPECT_TRUE(model.IsCopiedBy(*model.Clone()));
    for (const auto& [member, change] : changes) {
        // Each change gets a fresh copy, so one difference cannot hide that another goes
        // unnoticed. Both directions are compared because a member might be checked on one side
        // only.
        const std::shared_ptr<T> changed = model.Clone();
        change(*changed);
        EXPECT_FALSE(model.IsCopiedBy(*changed)) << member;
        EXPECT_FALSE(changed->IsCopiedBy(model)) << member;
    }
}

TEST_F(EquipmentTest, ItsModelsAndTheAnimationsAreEqualToTheirCopiesAndUnequalInAnyOneMember) {
    const RagdollController& ragdoll = SpawnRagdoll();
    const RagdollController& other = SpawnRagdoll({2, HipHeight});
    Arm(ragdoll);
    // A second pistol that is not held gives the changes below a different object of the same
    // kind, so equality has to go by identity.
    auto& loose = PartOf<RagdollWeapon>(Spawn("pistol", {4, 1}));
    RunFor(0.1f);

    using Held = RagdollEquipmentControllerRuntimeModel;
    const Held& held = *Of(ragdoll).RuntimeModel();
    // The changes below use the first weapon and the last garment without looking, so both lists
    // must hold something.
    ASSERT_FALSE(held.equippedWeaponsDictionary.empty());
    ASSERT_FALSE(held.currentEquippedClothesData.empty());
    const auto inHand = [](Held& model) -> RagdollWeaponEquipmentInstance& {
        return model.equippedWeaponsDictionary.begin()->second;
    };
    ExpectEqualOnlyToCopies<Held>(
        held,
        {{"weapon", [&](Held& model) { inHand(model).Equipment = &loose; }},
         {"weapon's container", [&](Held& model) { inHand(model).RagdollWeaponContainer = nullptr; }},
         {"weapon's trace", [&](Held& model) { inHand(model).Trace = {&loose, false}; }},
         {"weapon's bone", [](Held& model) { model.equippedWeaponsDictionary.clear(); }},
         {"state", [](Held& model) { model.weaponEquipmentState = RagdollEquipmentState::None; }},
         {"clothes", [](Held& model) { model.currentEquippedClothesData.pop_back(); }},
         {"changed", [](Held& model) { model.HasEquipmentChanged = !model.HasEquipmentChanged; }},
         {"restored weapons", [&](Held& model) { model.RestoredActiveRagdollWeapons.emplace_back(&loose, false); }},
         {"restored clothes", [](Held& model) { model.RestoredEquippedClothesIds.emplace_back("cap"); }}});

    using Settings = RagdollEquipmentControllerInitModel;
    ExpectEqualOnlyToCopies<Settings>(
        *Of(ragdoll).CurrentInitializationModel(),
        {{"drop vector", [](Settings& model) { model.DropVector.y += 1; }},
         {"drop force", [](Settings& model) { model.DropForce += 1; }},
         {"drop spin", [](Settings& model) { model.DropAngularForce += 1; }},
         {"drop delay", [](Settings& model) { model.DropUnequipDelay += 1; }},
         {"default clothes", [](Settings& model) { model.DefaultBoneSpriteDataContainer = nullptr; }}});

    const auto& animation = *ragdoll.GetNode().GetComponentInChildren<RagdollAnimationController>();
    const auto& otherAnimation = *other.GetNode().GetComponentInChildren<RagdollAnimationController>();
    using Playing = RagdollAnimationControllerRuntimeModel;
    ASSERT_TRUE(animation.RuntimeModel()->currentAnimationReference);
    ExpectEqualOnlyToCopies<Playing>(
        *animation.RuntimeModel(),
        {{"animation", [](Playing& model) { model.currentAnimationReference.reset(); }},
         {"animation's id", [](Playing& model) { model.currentAnimationReference->_animationId += 1; }},
         {"animation's clip", [](Playing& model) { model.currentAnimationReference->animationContainer = nullptr; }},
         {"state", [](Playing& model) { model.cachedStateHash += 1; }},
         {"state's time", [](Playing& model) { model.cachedStateTime += 1; }},
         {"animator", [&](Playing& model) {
              model.RestoreReferences(*otherAnimation.animator, *otherAnimation.animationLibrary);
          }}});
    using Idle = RagdollAnimationControllerInitModel;
    ASSERT_TRUE(animation.CurrentInitializationModel()->idleAnimationReference.animationContainer);
    ExpectEqualOnlyToCopies<Idle>(
        *animation.CurrentInitializationModel(),
        {{"idle's id", [](Idle& model) { model.idleAnimationReference._animationId += 1; }},
         {"idle's clip", [](Idle& model) { model.idleAnimationReference.animationContainer = nullptr; }}});
}

TEST_F(EquipmentTest, ARewindJustAfterADeathKeepsTheGunInHandForGood) {
    const RagdollController& ragdoll = SpawnRagdoll();
    const RagdollWeapon& pistol = Arm(ragdoll);
    const RagdollWeapon& cone = Arm(ragdoll, "party_cone");
    const ObjectModelPtr alive = Snapshot(ragdoll);
    // Death lets go of the pistol at once but leaves the cone on the head, so the rewind has one
    // item to take back and one to leave as it is.
    PartOf<RagdollHealthController>(ragdoll).ForceDestroy({});
    EXPECT_FALSE(pistol.IsAttached());
    EXPECT_TRUE(cone.IsAttached());
    // Stops within the time a dropped weapon passes through its bearer. The rewind has to call off
    // the pending end of that passage, or it would free the pistol or make it collide during the
    // second that follows.
    RunFor(0.3f);

    Restore(ragdoll, alive);
    RunFor(1);
    EXPECT_TRUE(Holds(ragdoll, pistol));
    EXPECT_TRUE(PassesThrough(pistol, ragdoll));
    // Two items are held after the rewind. A higher count would mean that restoring them
    // subscribed something a second time.
    EXPECT_EQ(ragdoll.OnDragAction.SubscriberCount(), 2);
}

TEST_F(EquipmentTest, EveryLooseGarmentDressesARagdollAndIsGone) {
    RagdollController& ragdoll = SpawnRagdoll();
    const auto give = [&](const ObjectDataContainerPtr& entry) {
        const Ref object(Spawn(entry->ObjectData->Id));
        // Cleared after the spawn and before the handover, so that _changes holds the events of
        // this one garment.
        _changes.clear();
        EXPECT_TRUE(PartOf<DraggableRagdollEquipment>(*object).TryGiveEquipment(ragdoll));
        RunFrames();
        EXPECT_FALSE(object);
    };
    Watch(ragdoll);
    for (const BoneSpriteDataContainerPtr& container : Wardrobe()) {
        for (const BoneSpriteDataPtr& piece : container->BoneSpriteDatas) {
            give(piece->objectDataContainer);
            EXPECT_THAT(_changes, ElementsAre("+" + piece->uniqueId));
        }
        if (container->IsSet) {
            give(container->SpawnableObjectData);
            // The set arrives when its last piece is already on from the loop above, and the
            // number of events must still match the number of pieces.
            EXPECT_EQ(_changes.size(), container->BoneSpriteDatas.size());
        }
    }
}

TEST_F(EquipmentTest, WhatCannotBeHeldIsReportedAndStaysFree) {
    RagdollController& ragdoll = SpawnRagdoll();
    auto& pistol = PartOf<RagdollWeapon>(Spawn("pistol"));
    const auto boneless = std::make_shared<RagdollWeaponContainer>();
    boneless->BoneToAttach = None;
    // Without containers the controller has no entry for the pistol, so giving it fails before any
    // bone is looked up. The call to TakeWeapon below supplies a container itself and so gets as
    // far as the missing bone.
    Of(ragdoll).WeaponContainers.clear();

    const LogCapture log;
    EXPECT_FALSE(PartOf<DraggableRagdollEquipment>(pistol).TryGiveEquipment(ragdoll));
    EXPECT_TRUE(log.Contains("pistol equipment is not found for Human"));
    Of(ragdoll).TakeWeapon(pistol, boneless, false);
    EXPECT_TRUE(log.Contains("Cannot find None bone!"));
    // Letting go of a weapon nobody holds must do nothing, so no part of the {0, 9} may reach its
    // velocity. No time is run before the check, since gravity would spoil the comparison with
    // zero.
    pistol.Unequip(0, {0, 9}, 0);
    EXPECT_FALSE(pistol.IsEquipped());
    EXPECT_EQ(PartOf<Body>(pistol).Velocity(), Vec2());
}

}  // namespace
}  // namespace plonx
