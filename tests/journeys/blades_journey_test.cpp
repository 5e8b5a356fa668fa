/*
 * Plays a knife that is dropped point first into a character and a sword that is swept through
 * one. CountCuts listens to the damage of every bone and sorts it into cuts per body and slashes,
 * which are cuts by a blade that is not stuck in that body. It therefore has to be called before
 * the blade strikes, and Blade has to be set before a slash can count. The knife is also saved and
 * loaded while stuck, to show that the hold comes back without hurting the character again.
 */
#include <map>

#include "engine/physics/colliders/box_collider.h"
#include "game/content/weapons/melee/melee_weapon_pierce_processor.h"
#include "game/objects/decals/pierce_decals.h"
#include "game/ragdolls/health/ragdoll_health_controller_part.h"
#include "harness/character_journey.h"

namespace plonx {
namespace {

class BladesJourney : public CharacterJourney {
protected:
    /// Holds the item where it was placed, and circles a second finger from above it to below, which turns its
    /// tip from up to down.
    void TurnPointDown(const ObjectController& item) {
        const Rect handle = item.GetNode().RequireComponent<BoxCollider>().Bounds();
        const Vec2 center = (handle.Min + handle.Max) / 2.0f;
        Game.Down(0, Game.ToScreen(center));
        Game.Down(1, Game.ToScreen(center + DirectionOf(90)));
        // Goes round in steps of 30 degrees, six slides from 120 to 270. A straight slide from
        // above to below would pass through the grip and give no clear way to turn.
        for (float angle = 120; angle <= 270; angle += 30) {
            Game.Slide(1, Game.ToScreen(center + DirectionOf(angle)), 0.05f);
        }
        Game.Up(1);
        Game.Up(0);
    }

    /// Counts the cuts that each bone of the character takes from now on.
    void CountCuts(const RagdollController& ragdoll) {
        for (auto* bone : ragdoll.GetNode().GetComponentsInChildren<RagdollHealthControllerPart>()) {
            bone->OnDamaged.Subscribe(bone, [this, bone](Vec2, DamageType type, float) {
                if (type == DamageType::Cut) {
                    // Keyed by the body's address, so that the keys can be put to IsStuck later.
                    ++Cuts[&*bone->_rigidbody];
                    // A stab is already stuck when its damage arrives and so adds nothing here,
                    // while the passing edge adds 1. Without a Blade no slash is counted.
                    Slashes += Blade && !Blade->IsStuck(*bone->_rigidbody) ? 1 : 0;
                }
            });
        }
    }

    static bool IsStreaked(const MeleeWeaponPierceProcessor& pierce) {
        // Streaks lie beside the blood decal, under the same parent. One whose renderer is
        // switched off does not count.
        return std::ranges::any_of(pierce._pierceDecals->BloodDecal->GetNode().Parent()->Children(),
                                   [](const Node* child) {
                                       const auto* streak = child->GetComponent<SpriteRenderer>();
                                       return streak && streak->IsEnabled() && child->Name() == "BloodStreak";
                                   });
    }

    /// The blade whose cuts are told apart: a stab sticks it in the body before it harms it.
    const MeleeWeaponPierceProcessor* Blade = nullptr;
    std::map<const Body*, int> Cuts;
    int Slashes = 0;

    static float TotalLost(const RagdollController& ragdoll) {
        float lost = 0;
        for (const auto& [type, bone] : ragdoll._balancerRoot->BoneControllers()) {
            const auto& health = *bone->GetNode().RequireComponent<RagdollHealthControllerPart>().RuntimeModel();
            // Bones at full health add nothing: one that fell from 100 to 80 and one still at 50
            // of 50 make 20.
            lost += health.StartHp - health.CurrentHp;
        }
        return lost;
    }
};

TEST_F(BladesJourney, AKnifeDroppedPointFirstOnACharacterSticksSpraysStreaksAndSpraysAgainPulledOff) {
    RagdollController& ragdoll = Stand();
    CountCuts(ragdoll);
    ObjectController& knife = Hud.DragOut("Knife", BoneOf(ragdoll, BoneType::HEAD_TOP).Position() + Vec2(0, 1));
    TurnPointDown(knife);
    // The difference is folded into the half turn on either side, so a knife at 190 degrees reads
    // as -170 and passes as well.
    EXPECT_GT(std::abs(DeltaAngle(0, knife.GetNode().Rotation())), 150) << "turned point down";
    const auto& pierce = PartOf<MeleeWeaponPierceProcessor>(knife);
    // Set before the wait in which the knife comes down, so that its first cuts are already told
    // apart.
    Blade = &pierce;
    Game.WaitUntil([&] { return pierce.StuckCount() > 0; }, 2);
    EXPECT_TRUE(pierce._particleSystem->IsPlaying()) << "a spray";
    // A standing head is two bodies, and the point goes into each of them once.
    EXPECT_EQ(Cuts.size(), pierce.StuckCount());
    for (const auto& [bone, cuts] : Cuts) {
        EXPECT_TRUE(pierce.IsStuck(*bone));
        EXPECT_EQ(cuts, 1);
    }
    // The second gives the streak time to form, the spray time to end, and the edge time to do
    // harm that it must not do.
    Game.Wait(1);
    EXPECT_TRUE(IsStreaked(pierce)) << "a streak along the blade";
    EXPECT_EQ(Slashes, 0) << "while it holds a body, its edge cuts nothing";
    EXPECT_FALSE(pierce._particleSystem->IsPlaying());

    // A finger pulls it up and off.
    const Rect handle = knife.GetNode().RequireComponent<BoxCollider>().Bounds();
    // The grip is measured anew, because the knife has fallen and come to rest since it was
    // turned.
    const Vec2 grip = (handle.Min + handle.Max) / 2.0f;
    Game.Down(0, Game.ToScreen(grip));
    Game.Slide(0, Game.ToScreen(grip + Vec2(0, 2.5f)), 0.3f);
    Game.WaitUntil([&] { return pierce.StuckCount() == 0; }, 1);
    EXPECT_TRUE(pierce._particleSystem->IsPlaying()) << "pulled off, it sprays again";
    Game.Up(0);
}

TEST_F(BladesJourney, AStuckKnifeIsStuckAgainAfterALoadAndDoesNoNewHarm) {
    RagdollController& ragdoll = Stand();
    ObjectController& knife = Hud.DragOut("Knife", BoneOf(ragdoll, BoneType::HEAD_TOP).Position() + Vec2(0, 1));
    TurnPointDown(knife);
    Game.WaitUntil([&] { return PartOf<MeleeWeaponPierceProcessor>(knife).StuckCount() > 0; }, 2);
    Game.Wait(1);
    Game.Tap("StartStopToggle");
    // Read after the toggle is tapped and with no wait before the save, so that count and damage
    // match what is saved.
    const std::size_t stuck = PartOf<MeleeWeaponPierceProcessor>(knife).StuckCount();
    // With nothing stuck, the comparison after the load would hold as 0 equals 0.
    ASSERT_GT(stuck, 0u);
    const float lost = TotalLost(ragdoll);

    Shortcuts.Save("Stabbed");
    Shortcuts.Load("Stabbed");
    Game.RunFrames(2);
    // Looked up afresh, as the references taken above belong to the objects from before the load.
    const auto& loaded = Find<MeleeWeaponPierceProcessor>();
    EXPECT_EQ(loaded.StuckCount(), stuck);
    for (const auto& record : loaded.RuntimeModel()->piercedObjectsData) {
        // Each saved record must lead to a body that the loaded blade really holds, which the
        // equal count alone would not show.
        EXPECT_TRUE(loaded.IsStuck(*Ref(record.StuckBody())));
    }
    EXPECT_FLOAT_EQ(TotalLost(Find<RagdollController>()), lost) << "no new damage";
}

TEST_F(BladesJourney, ASwordSweptThroughACharacterCutsTheBonesItsEdgeMeets) {
    // The character stands at 2.5 and the sword starts at 0, which leaves room for the swing.
    RagdollController& ragdoll = Stand(2.5f);
    CountCuts(ragdoll);
    ObjectController& sword = Hud.DragOut("Sword", {0, 1.2f});
    Game.Wait(1);
    Blade = &PartOf<MeleeWeaponPierceProcessor>(sword);

    // Swung across and let go short of the character, so that it flies edge first through it.
    Game.Down(0, PointOn(sword));
    Game.Slide(0, Game.ToScreen({0, 0.5f}), 0.2f);
    // 1.6 units in a tenth of a second, about 16 units a second. The finger lets go 0.9 short of
    // the character, so the cuts come from the flying sword and not from a hand that pushes it.
    Game.Slide(0, Game.ToScreen({1.6f, 0.5f}), 0.1f);
    Game.Up(0);
    Game.Wait(0.5f);
    // Nothing is stuck, so the cuts counted below are not the mark of a blade left in the body.
    EXPECT_EQ(Blade->StuckCount(), 0u);
    EXPECT_GE(Cuts.size(), 3u) << "each bone that its edge meets";
    EXPECT_GT(Slashes, 0);
}

}  // namespace
}  // namespace plonx
