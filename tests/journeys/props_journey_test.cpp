#include "engine/physics/body.h"
#include "game/common/time/time_scale_service.h"
#include "game/content/animals/animal_controller.h"
#include "game/content/props/jumping_prop.h"
#include "game/content/scoreboard/sport_scoreboard_controller.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "harness/hud_test.h"

namespace plonx {
namespace {

class PropsJourney : public HudTest {
protected:
    /// Taps the object, and a function of its menu.
    void Use(std::string_view function, ObjectController& object) {
        Hud.Select(object);
        Hud.PressFunction(function);
        Choose(EmptySky);
    }

    static Body& BodyOf(const ObjectController& object) { return object.GetNode().RequireComponent<Body>(); }
};

TEST_F(PropsJourney, ACowWalksByItsMenuStopsAtOnceWalksBackMirroredAndStopsForGoodWhenItBurns) {
    ObjectController& cow = Place("cow", 0);
    const auto& animal = PartOf<AnimalController>(cow);
    Use("Walk", cow);
    Game.Wait(1);
    EXPECT_GT(BodyOf(cow).Velocity().x, 0.7f * animal._maxSpeed);
    EXPECT_LT(BodyOf(cow).Velocity().x, animal._maxSpeed + 0.1f);

    Hud.Select(cow);
    Hud.PressFunction("Stand");
    EXPECT_NEAR(Length(BodyOf(cow).Velocity()), 0, 0.2f) << "at once";
    Choose(EmptySky);

    Use("Flip", cow);
    Use("Walk", cow);
    Game.Wait(1);
    EXPECT_LT(BodyOf(cow).Velocity().x, -0.7f * animal._maxSpeed);

    Use("Ignite", cow);
    auto& heat = PartOf<ObjectTemperatureController>(cow);
    Game.WaitUntil([&] { return heat.BurningPercent() >= 0.5f; }, 30);
    Game.Wait(animal._animationSpeed + 0.1f);
    const Ref<const AnimalController> burning = animal;
    EXPECT_EQ(burning->CurrentAnimation(), Animations::Idle);
    // Paused, so that the cow is still there to refuse once the menu has been worked.
    Service<TimeScaleService>().SetTimeScale(0);
    Use("Walk", cow);
    ASSERT_TRUE(burning) << "the cow burned away";
    EXPECT_EQ(burning->CurrentAnimation(), Animations::Idle) << "a burned animal refuses to walk";
}

TEST_F(PropsJourney, ABallThroughTheHoopCountsAndTheCountComesBackWithASave) {
    ObjectController& hoop = Place("basketball_hoop", 0);
    const auto basket = [&hoop] { return Ref(hoop.GetNode().Find("Basket"))->Position(); };
    const auto shoot = [&] {
        ObjectController& ball = Spawn("ball", basket() + Vec2(0, 0.6f));
        Game.Wait(0.5f);
        ball.GetNode().SetPosition(ball.GetNode().Position() + Vec2(3, 0));
        Game.Wait(0.5f);
    };
    shoot();
    EXPECT_EQ(PartOf<SportScoreboardController>(hoop)._scoreText->Text(), "1");

    Shortcuts.Save("Hoop");
    Shortcuts.Load("Hoop");
    Game.Wait(0.5f);
    ObjectController* loaded = nullptr;
    for (auto* board : Scenes::FindComponents<SportScoreboardController>()) {
        loaded = board->GetNode().GetComponentInParent<ObjectController>();
    }
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(PartOf<SportScoreboardController>(*loaded)._scoreText->Text(), "1");
    const auto loadedBasket = Ref(loaded->GetNode().Find("Basket"))->Position();
    ObjectController& ball = Spawn("ball", loadedBasket + Vec2(0, 0.6f));
    Game.Wait(0.5f);
    ball.GetNode().SetPosition(ball.GetNode().Position() + Vec2(3, 0));
    Game.Wait(0.5f);
    EXPECT_EQ(PartOf<SportScoreboardController>(*loaded)._scoreText->Text(), "2");

    Use("Activate", *loaded);
    EXPECT_FALSE(PartOf<SportScoreboardController>(*loaded)._scroreboard->IsActiveSelf()) << "off, the board hides";
}

TEST_F(PropsJourney, TheChomperHopsWhileItIsSwitchedOnByItsMenu) {
    ObjectController& chomper = Place("chomper", 0);
    const auto hopsWithin = [&](float seconds) {
        int hops = 0;
        float before = BodyOf(chomper).Velocity().y;
        for (float waited = 0; waited < seconds; waited += 0.02f) {
            Game.Wait(0.02f);
            const float now = BodyOf(chomper).Velocity().y;
            hops += now > 1 && before < 1 ? 1 : 0;
            before = now;
        }
        return hops;
    };
    Use("Activate", chomper);
    EXPECT_TRUE(PartOf<SkibidiToiletController>(chomper).IsActivated());
    EXPECT_GE(hopsWithin(3), 2);
    Use("Activate", chomper);
    EXPECT_EQ(hopsWithin(3), 0);
}

}  // namespace
}  // namespace plonx
