#include "engine/render/lights/light.h"
#include "game/ragdolls/syringes/syringe_controller.h"
#include "game/ragdolls/syringes/syrings_effect_controller.h"
#include "harness/character_journey.h"

namespace plonx {
namespace {

class SyringesJourney : public CharacterJourney {
protected:
    /// Taps the object, and a function of its menu.
    void Use(std::string_view function, ObjectController& object) {
        Hud.Select(object);
        Hud.PressFunction(function);
        Choose(EmptySky);
    }

    /// Places a syringe in a pause and freezes it there, level, before playing on.
    SyringeController& Hang(Vec2 point) {
        Game.Tap("StartStopToggle");
        ObjectController& syringe = Hud.DragOut("Firefly Syringe", point);
        Use("Freeze", syringe);
        Game.Tap("StartStopToggle");
        return PartOf<SyringeController>(syringe);
    }

    void Activate(const SyringeController& syringe) {
        Use("Activate", *syringe.GetNode().GetComponentInParent<ObjectController>());
    }
};

TEST_F(SyringesJourney, ASyringeHungLevelAndPinnedIntoACharacterGlowsItOnceActivated) {
    RagdollController& ragdoll = Stand(2);
    const Vec2 chest = BoneOf(ragdoll).Position();
    SyringeController& controller = Hang(chest - Vec2(0.5f, 0));
    ASSERT_FALSE(controller.IsPinned());

    // A finger carries the character onto the needle.
    Game.Down(0, Game.ToScreen(chest));
    Game.Slide(0, Game.ToScreen(chest - Vec2(0.3f, 0)), 0.3f);
    Game.Wait(0.2f);
    Game.Up(0);
    Game.Wait(0.2f);
    ASSERT_TRUE(controller.IsPinned());
    EXPECT_FALSE(PartOf<SyringsEffectController>(ragdoll)._fireflyEffect->IsEnabled());

    Activate(controller);
    Game.Wait(1);
    EXPECT_TRUE(PartOf<SyringsEffectController>(ragdoll)._fireflyEffect->IsEnabled());
}

TEST_F(SyringesJourney, ASyringePumpedWithNothingPinnedSpraysEveryCharacterInFrontOfItsNeedle) {
    RagdollController& near = Stand(2);
    RagdollController& far = Stand(2.3f);
    const Vec2 chest = BoneOf(near).Position();
    SyringeController& controller = Hang(chest - Vec2(0.45f, 0));
    Game.Wait(0.2f);
    ASSERT_FALSE(controller.IsPinned());

    const float full = controller.Anchor();
    Activate(controller);
    Game.Wait(2);
    EXPECT_LT(controller.Anchor(), full - 2 * controller._distanceToapplyEffect) << "the plunger goes in";
    EXPECT_TRUE(PartOf<SyringsEffectController>(near)._fireflyEffect->IsEnabled());
    EXPECT_TRUE(PartOf<SyringsEffectController>(far)._fireflyEffect->IsEnabled());
}

}  // namespace
}  // namespace plonx
