/*
 * Checks how heat moves through objects and what it does to them: drift towards the location's
 * temperature, evening out between a root and its limbs, warming by touch, burning, and saving or
 * rewinding all of it. Tests set temperatures directly, advance steps or frames, and compare the
 * result with values worked out by hand. Drift runs on scaled time at one degree a second, so
 * tests of exact exchange stop the clock first and count frames instead. Several tests first let
 * parts reach a common temperature and then disturb one of them, to show that a group at rest
 * takes up its exchange again. The weather service is shared by all parts in a test, so loops over
 * cases set it anew.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "authored/catalogue/building/heat.h"
#include "engine/render/particles/particle_system.h"
#include "game/locations/weather/environment_weather_service.h"
#include "game/objects/health/death_data.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/temperature/molten_ontermperature_changed.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

// Burns at 300 but not at 199, and chars by 0.1 a second, so a full burn takes ten seconds.
constexpr Fuel Kindling{.FirePoint = 200, .BurnSpeed = 0.1f};

/// Reads a part's temperature at its own turn among the updates.
class HeatReader final : public Component {
public:
    const ObjectTemperatureController* Heat = nullptr;
    float Read = 0;

private:
    // Until a part is assigned the reader records 0, which lets it take its place in the update
    // order before the part it will watch exists.
    void Update() override { Read = Heat ? Heat->Temperature() : 0; }
};

// Deriving from Object as well lets the fixture pass itself as the owner of the subscriptions its
// tests make.
class TemperatureTest : public ObjectWorld, public Object {
protected:
    static ObjectTemperatureController& HeatOf(const Component& object) {
        return PartOf<ObjectTemperatureController>(object);
    }

    ObjectController& SpawnConductor(Vec2 position) {
        return SpawnBox(position, [](ObjectBuilder& box) { Conducts(box); });
    }
    ObjectController& SpawnKindling() {
        return SpawnBox({0, 0.5f}, [](ObjectBuilder& box) { Chars(box, Kindling); });
    }
    /// A conductor with a conducting limb of its own, which `more` may add to.
    ObjectController& SpawnWithLimb(const std::function<void(ObjectBuilder&)>& more = {}) {
        // The callback is captured by value, so the builder holds its own copy and does not depend
        // on how long the caller's argument lives.
        return SpawnBox({0, 0.5f}, [more](ObjectBuilder& root) {
            Conducts(root);
            const ObjectBuilder limb = root.Limb("Limb");
            limb.Add<ObjectCollisionsController>();
            Conducts(limb);
            // The default argument is an empty std::function, and calling one throws, hence the
            // check.
            if (more) {
                more(root);
            }
        });
    }
    static ObjectTemperatureController& LimbOf(const ObjectController& object) {
        // The result of the lookup is dereferenced at once, so this is only for objects built with
        // a child named "Limb".
        return object.GetNode().Find("Limb")->RequireComponent<ObjectTemperatureController>();
    }

    /// Nothing drifts, but what touches still evens out.
    static void Pause() { Time::SetScale(0); }

    /// What a part reports is what its models hold, and so what a save keeps.
    static void ExpectInStep(const ObjectTemperatureController& heat) {
        // The comparisons below are exact on purpose: the part and its model must hold the same
        // number, not two that were computed separately and came out close.
        const TemperatureRuntimeModel& state = *heat.RuntimeModel();
        EXPECT_EQ(heat.Temperature(), state.currentTemperature);
        EXPECT_EQ(heat.BurningPercent(), state.currentBurningPercent);
        EXPECT_EQ(heat.IsFireResistance(), state.isFireResistance);
        EXPECT_EQ(heat.TemperatureToFire(), heat.CurrentInitializationModel()->TemperatureToFire);
    }

    static std::shared_ptr<TemperatureRuntimeModel> StateAt(float temperature, bool isFireResistance = false) {
        // Each call makes a new model, so parts started from the same values still burn and cool
        // separately.
        auto state = std::make_shared<TemperatureRuntimeModel>();
        state->currentTemperature = temperature;
        state->isFireResistance = isFireResistance;
        return state;
    }
};

TEST_F(TemperatureTest, DriftsTowardsTheLocationsAndCoolsFasterInTheWind) {
    Service<EnvironmentWeatherService>().Initialize({.EnvironmentTemperature = 20});
    ObjectTemperatureController& heat = HeatOf(SpawnConductor({0, 0.5f}));
    // A hundred steps last two seconds, so at one degree a second the part goes from 0 to 2. With
    // precipitation below, the same two seconds take it from 100 to 80, which is ten degrees a
    // second.
    RunSteps(100);
    EXPECT_NEAR(heat.Temperature(), 2, 0.05f);

    heat.SetTemperature(100);
    Service<EnvironmentWeatherService>().IsPrecipitation = true;
    RunSteps(100);
    EXPECT_NEAR(heat.Temperature(), 80, 0.05f);
}

TEST_F(TemperatureTest, PartsUpdatedOneAfterAnotherDriftEachFromItsOwnAndWhatComesBetweenSeesTheirsBeforeTheirTurn) {
    Service<EnvironmentWeatherService>().Initialize({.EnvironmentTemperature = 20});
    ObjectTemperatureController& first = HeatOf(SpawnConductor({0, 0.5f}));
    ObjectTemperatureController& second = HeatOf(SpawnConductor({2, 0.5f}));
    ObjectTemperatureController& third = HeatOf(SpawnConductor({4, 0.5f}));
    // Each is listed among the updates as it starts: a reader after the third part, the fourth part after it, and
    // another reader after the fourth.
    RunFrames();
    HeatReader& reader = GetScene().AddRoot("Reader").AddComponent<HeatReader>();
    RunFrames();
    ObjectTemperatureController& fourth = HeatOf(SpawnConductor({6, 0.5f}));
    RunFrames();
    HeatReader& lastReader = GetScene().AddRoot("LastReader").AddComponent<HeatReader>();
    // Both readers watch the fourth part from either side of its turn. In one frame the first
    // should see the value from before the drift and the second the value after it.
    reader.Heat = lastReader.Heat = &fourth;
    RunFrames();

    const std::vector<ObjectTemperatureController*> parts{&first, &second, &third, &fourth};
    // The second part starts at a different value from its neighbours, so a drift computed from a
    // neighbour's temperature would show.
    const std::vector<float> start{100, 50, 100, 100};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts[i]->SetTemperature(start[i]);
    }
    for (int frame = 0; frame < 3; ++frame) {
        // Taken anew each frame, so every expected value is a single move of one frame's length
        // from the part's own last temperature, and errors cannot add up over the frames.
        std::vector<float> before;
        for (const ObjectTemperatureController* part : parts) {
            before.push_back(part->Temperature());
        }
        RunFrames();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i]->Temperature(), MoveTowards(before[i], 20, Time::Delta())) << i;
        }
        EXPECT_EQ(reader.Read, before[3]);
        EXPECT_EQ(lastReader.Read, fourth.Temperature());
    }
}

TEST_F(TemperatureTest, APartAtTheLocationsTemperatureDriftsAgainWhateverMovesIt) {
    Service<EnvironmentWeatherService>().Initialize({.EnvironmentTemperature = 20});
    const ObjectController& box = SpawnConductor({0, 0.5f});
    const ObjectController& stove = SpawnConductor({5, 0.5f});
    ObjectTemperatureController& heat = HeatOf(box);
    heat.SetTemperature(25);
    // Taken at 25, above the location's 20, so the rewind below puts the part back where it has
    // somewhere to drift: from 25 to about 24 in a second.
    const ObjectModelPtr warm = Snapshot(box);

    const std::vector<std::pair<std::string, std::function<void()>>> moves{
        {"set", [&] { heat.SetTemperature(40); }},
        {"touched",
         [&] {
             // The stove's turn moves the box half way to the mean of the two: (100 + 20) / 2.
             HeatOf(stove).SetTemperature(100);
             HeatOf(stove).AddToTemperatureDictionary(box.GetNode());
             RunFrames();
             // Without this the stove would go on warming the box during the second in which only
             // drift is to be measured.
             HeatOf(stove).RemoveFromTemperatureDictionary(box.GetNode());
         }},
        {"rewound", [&] { Restore(box, warm); }},
        {"moved to a warmer place",
         [&] { Service<EnvironmentWeatherService>().Initialize({.EnvironmentTemperature = 30}); }},
    };
    for (const auto& [name, move] : moves) {
        // The last case leaves the location at 30, and each case has to begin with the part
        // resting exactly at 20.
        Service<EnvironmentWeatherService>().Initialize({.EnvironmentTemperature = 20});
        heat.SetTemperature(20);
        RunFor(0.5f);
        ASSERT_EQ(heat.Temperature(), 20) << name;

        move();
        // Read after the move, so each case is measured from wherever it left the part. Set to 40,
        // it should be near 39 a second later; in the place warmed to 30, it should go from 20 to
        // 21.
        const float moved = heat.Temperature();
        const float rest = Service<EnvironmentWeatherService>().LocationTemperature();
        RunFor(1);
        EXPECT_NEAR(heat.Temperature(), moved + (rest > moved ? 1.0f : -1.0f), 0.05f) << name;
        ExpectInStep(heat);
    }
}

TEST_F(TemperatureTest, APartThatBurnsAtTheLocationsTemperatureGoesOnBurning) {
    Service<EnvironmentWeatherService>().Initialize({.EnvironmentTemperature = 100});
    const ObjectController& box =
        SpawnBox({0, 0.5f}, [](ObjectBuilder& box) { Chars(box, {.FirePoint = 50, .BurnSpeed = 0.1f}); });
    // The part is already at the location's 100 degrees, so its temperature has no reason to
    // change, yet it is above its fire point of 50. One second at 0.1 must still char it by a
    // tenth.
    HeatOf(box).SetTemperature(100);
    RunFor(1);
    EXPECT_NEAR(HeatOf(box).BurningPercent(), 0.1f, 0.01f);
    EXPECT_NEAR(HeatOf(box).Temperature(), 100, 0.05f);
}

TEST_F(TemperatureTest, WoodBurnsAwayInNineSecondsAndLightsWhatItTouches) {
    // The first two crates are stacked, 0.38 apart in height, and the third stands two units to
    // the side, where the fire must not reach it.
    const Ref crate = Spawn("crate", {0, 0.19f});
    const Ref above = Spawn("crate", {0, 0.57f});
    const Ref apart = Spawn("crate", {2, 0.19f});
    std::optional<DamageType> cause;
    crate->OnDeath.Subscribe(this, [&](ObjectController&, const DeathData& death) { cause = death.Reason; });
    RunSteps(20);

    HeatOf(*crate).SetTemperature(800);
    // Wood chars by about 0.1 a second, so the crate is near 0.89 here and still exists. The
    // further 0.2 seconds take it past the point where it is destroyed, and its reference then
    // tests false.
    RunFor(8.9f);
    EXPECT_TRUE(crate);
    EXPECT_GT(HeatOf(*above).BurningPercent(), 0.8f);
    RunFor(0.2f);
    EXPECT_FALSE(crate);
    EXPECT_EQ(cause, DamageType::Burned);
    EXPECT_EQ(HeatOf(*apart).BurningPercent(), 0);
}

TEST_F(TemperatureTest, FlamesAndCharFollowTheFire) {
    const ObjectController& box = SpawnKindling();
    const auto& flames = PartOf<ParticleSystem>(box);
    const Material& look = PartOf<SpriteRenderer>(box).Material;
    HeatOf(box).SetTemperature(300);
    // 150 steps are three seconds, which at 0.1 a second gives 0.3. The part cools by only a few
    // degrees meanwhile and stays well above 200.
    RunSteps(150);
    EXPECT_TRUE(flames.IsPlaying());
    EXPECT_NEAR(look.StartBurning, 0.3f, 0.01f);

    // One degree under the fire point puts the flames out, but the char reached so far is kept,
    // now shown through StopBurning.
    HeatOf(box).SetTemperature(199);
    RunSteps(50);
    EXPECT_FALSE(flames.IsPlaying());
    EXPECT_NEAR(look.StopBurning, 0.3f, 0.01f);

    HeatOf(box).SetTemperature(300);
    // 7.2 more seconds would add 0.72 to the 0.3 already there, so the char stops at 1 and the
    // fire goes out by itself. This fuel does not destroy its object, which is why the box is
    // still alive.
    RunSteps(360);
    EXPECT_FALSE(flames.IsPlaying());
    EXPECT_EQ(look.StopBurning, 1);
    EXPECT_FALSE(box.IsDead());
}

TEST_F(TemperatureTest, ResistanceCoolsAndStopsAFireAndAllOfItIsSaved) {
    const ObjectController& box = SpawnKindling();
    HeatOf(box).SetTemperature(300);
    RunSteps(100);
    HeatOf(box).SetIsFireResistance(true);
    EXPECT_EQ(HeatOf(box).Temperature(), 0);
    // Turning resistance on set the temperature to 0, so a heat well above the fire point is given
    // afterwards. The loaded box must keep exactly 500, with no drift and no flames, and the 0.2
    // of char from the first two seconds.
    HeatOf(box).SetTemperature(500);

    const auto loaded = SaveAndLoad().at(0);
    RunSteps(50);
    EXPECT_EQ(HeatOf(*loaded).Temperature(), 500);
    EXPECT_NEAR(PartOf<SpriteRenderer>(*loaded).Material.StopBurning, 0.2f, 0.01f);
    EXPECT_FALSE(PartOf<ParticleSystem>(*loaded).IsPlaying());
}

TEST_F(TemperatureTest, GivenModelsRuleHowPartsBurnAndOneSetUpMayServeSeveral) {
    // Wood would not burn at this heat.
    const auto quick = std::make_shared<TemperatureInitializationModel>();
    quick->TemperatureToFire = 50;
    quick->BurnSpeed = 0.5f;
    quick->IsDestroyOnBurningPercent = true;
    quick->BurningPercentToDestroy = 0.3f;
    std::vector<Ref<ObjectController>> crates;
    for (const float x : {0.0f, 3.0f, 6.0f}) {
        crates.emplace_back(Spawn("crate", {x, 0.19f}));
    }
    RunSteps(20);
    for (const auto& crate : crates) {
        // All three share one set-up model but get a state of their own. Only the last crate is
        // resistant, so it alone should neither burn nor drift.
        HeatOf(*crate).Initialize(quick, StateAt(100, crate == crates.back()));
    }
    RunFor(0.5f);
    for (const auto& crate : crates) {
        const ObjectTemperatureController& heat = HeatOf(*crate);
        EXPECT_EQ(heat.CurrentInitializationModel(), quick);
        EXPECT_EQ(heat.TemperatureToFire(), 50);
        ExpectInStep(heat);
    }
    // Half a second at a speed of 0.5 gives 0.25, just short of the 0.3 at which a crate is
    // destroyed. The 0.2 seconds that follow would bring it to 0.35, so the two burning crates are
    // gone by then.
    EXPECT_NEAR(HeatOf(*crates[0]).BurningPercent(), 0.25f, 0.02f);
    EXPECT_EQ(HeatOf(*crates[1]).BurningPercent(), HeatOf(*crates[0]).BurningPercent());
    EXPECT_EQ(HeatOf(*crates[2]).BurningPercent(), 0);
    EXPECT_EQ(HeatOf(*crates[2]).Temperature(), 100);

    RunFor(0.2f);
    EXPECT_FALSE(crates[0]);
    EXPECT_FALSE(crates[1]);
    EXPECT_TRUE(crates[2]);
}

TEST_F(TemperatureTest, ARewindPutsBackTheHeatAndTheFire) {
    const ObjectController& crate = Spawn("crate", {0, 0.19f});
    ObjectTemperatureController& heat = HeatOf(crate);
    RunSteps(20);
    heat.SetTemperature(800);
    RunFor(1);
    const ObjectModelPtr burning = Snapshot(crate);
    const float burnt = heat.BurningPercent();
    heat.SetIsFireResistance(true);
    // Has to come after the resistance is turned on, since that resets the temperature to 0. At
    // 800 the crate would burn if resistance did not hold it, so the unchanged char proves
    // something.
    heat.SetTemperature(800);
    RunFor(0.5f);
    EXPECT_EQ(heat.BurningPercent(), burnt);
    EXPECT_EQ(heat.Temperature(), 800);
    ExpectInStep(heat);

    Restore(crate, burning);
    EXPECT_FALSE(heat.IsFireResistance());
    EXPECT_EQ(heat.BurningPercent(), burnt);
    // A little under 800 is allowed because the snapshot was taken after a second of cooling.
    EXPECT_GT(heat.Temperature(), 790);
    RunFor(1);
    EXPECT_NEAR(heat.BurningPercent(), burnt + 0.1f, 0.01f);
    ExpectInStep(heat);
}

TEST_F(TemperatureTest, TouchingPartsTakeTurnsToWarmEachOtherUntilTheyPart) {
    const ObjectController& cold = SpawnConductor({0, 0.5f});
    ObjectController& hot = SpawnConductor({0, 1.5f});
    RunSteps(20);
    Pause();
    HeatOf(hot).SetTemperature(100);
    RunFrames();
    // In a turn, a part moves what it touches half way to the mean of the two. The cold part goes
    // first: the mean of 0 and 100 is 50, so the hot one drops to 75. Then the hot part's turn:
    // the mean of 75 and 0 is 37.5, and the cold one rises to 18.75.
    EXPECT_FLOAT_EQ(HeatOf(hot).Temperature(), 75);
    EXPECT_FLOAT_EQ(HeatOf(cold).Temperature(), 18.75f);

    Time::SetScale(1);
    hot.GetNode().SetPosition({5, 0.5f});
    // Gives the contact time to end before the hot part is heated again. If the two still touched,
    // a single turn at 1000 would lift the cold part far above 100.
    RunSteps(3);
    HeatOf(hot).SetTemperature(1000);
    RunSteps(3);
    EXPECT_LT(HeatOf(cold).Temperature(), 100);
}

TEST_F(TemperatureTest, PartsPutInTouchByHandWarmEachOtherUntilTakenApart) {
    const ObjectController& cold = SpawnConductor({0, 0.5f});
    const ObjectController& hot = SpawnConductor({5, 0.5f});
    Pause();
    std::vector<float> heard;
    HeatOf(hot).HearTemperature(
        *this, [&](const ObjectTemperatureController&, float temperature) { heard.push_back(temperature); });
    // Does two things that the test relies on: it tells the listener, and it sets the part to 100,
    // from which the warming below is computed.
    HeatOf(hot).OnEcsTemperatureChanged(100);
    EXPECT_EQ(heard, std::vector{100.0f});

    HeatOf(hot).AddToTemperatureDictionary(cold.GetNode());
    // Adding the same node twice counts once. The cold part moves from 0 half way to the mean of
    // 50, which is 25, and the single removal below ends the contact altogether.
    HeatOf(hot).AddToTemperatureDictionary(cold.GetNode());
    RunFrames();
    EXPECT_FLOAT_EQ(HeatOf(cold).Temperature(), 25);

    HeatOf(hot).RemoveFromTemperatureDictionary(cold.GetNode());
    RunFrames();
    EXPECT_FLOAT_EQ(HeatOf(cold).Temperature(), 25);
}

TEST_F(TemperatureTest, APartWithNothingToEvenOutStillWarmsWhatItIsPutInTouchWithAndIsHeardOnceAskedTo) {
    const ObjectController& cold = SpawnConductor({0, 0.5f});
    const ObjectController& hot = SpawnConductor({5, 0.5f});
    const ObjectController& lone = SpawnConductor({-5, 0.5f});
    Pause();
    RunFrames(8);
    HeatOf(hot).SetTemperature(100);
    // The link goes one way. The cold part's turn moves the hot one from 100 to 75, while the cold
    // one stays at 0 because nothing moves it in return.
    HeatOf(cold).AddToTemperatureDictionary(hot.GetNode());
    RunFrames();
    EXPECT_FLOAT_EQ(HeatOf(hot).Temperature(), 75);
    EXPECT_FLOAT_EQ(HeatOf(cold).Temperature(), 0);

    std::vector<float> heard;
    HeatOf(lone).HearTemperature(
        *this, [&](const ObjectTemperatureController&, float temperature) { heard.push_back(temperature); });
    RunFrames(8);
    // Eight frames bring two reports, one for every four frames, and they come although the
    // temperature stays at 0 throughout.
    EXPECT_EQ(heard, std::vector(2, 0.0f));
}

TEST_F(TemperatureTest, TheRootEvensOutItsLimbsAndWhatIsSwitchedOffCopiesIt) {
    Define({.Id = "ember", .Build = [](ObjectBuilder& ember) { Conducts(ember); }});
    Pause();
    // The three parts hold 90, 0 and 0, so the average is 30 and the maximum 90. Each part taking
    // part moves half way to that value.
    for (const auto& [spreading, aggregate] : {std::pair{Spreading::Average, 30.0f}, {Spreading::Max, 90.0f}}) {
        const ObjectController& box = SpawnBox({0, 0.5f}, [spreading](ObjectBuilder& root) {
            Conducts(root).DefaultInitializationModel()->ChildTemperatureSpreading = spreading;
            const ObjectBuilder limb = root.Limb("Limb");
            limb.Add<ObjectCollisionsController>();
            Conducts(limb);
            root.Carry("ember");
        });
        auto& limb = LimbOf(box);
        auto& ember = box.GetNode().Find("ember")->RequireComponent<ObjectController>();
        ember.ChangeSelfEnabledState(false, true);
        HeatOf(box).SetTemperature(90);
        HeatOf(box).SetBurningPercent(0.4f);
        RunFrames();
        EXPECT_FLOAT_EQ(limb.Temperature(), aggregate / 2);
        // The switched off object does not move half way by itself but takes the root's new
        // temperature: (90 + 30) / 2 = 60 with the average, and 90 with the maximum. Its char is
        // copied from the root as well.
        EXPECT_FLOAT_EQ(HeatOf(ember).Temperature(), (90 + aggregate) / 2);
        EXPECT_EQ(HeatOf(ember).BurningPercent(), 0.4f);

        // Switched on again, it is evened out like the rest.
        ember.ChangeSelfEnabledState(true, true);
        for (ObjectTemperatureController* part : {&HeatOf(box), &limb, &HeatOf(ember)}) {
            part->SetTemperature(part == &HeatOf(box) ? 90 : 0);
        }
        RunFrames();
        // Both started from 0, so if the ember is treated as an ordinary part again it must end
        // where the limb does, and no longer at the root's value.
        EXPECT_FLOAT_EQ(HeatOf(ember).Temperature(), limb.Temperature());
        ExpectInStep(HeatOf(ember));
    }
}

TEST_F(TemperatureTest, AnObjectThatDriftsAsOneStillEvensOutAPartThatIsChangedOtherwise) {
    Define({.Id = "ember", .Build = [](ObjectBuilder& ember) { Conducts(ember); }});
    const std::vector<std::pair<std::string, std::function<void(ObjectTemperatureController&, ObjectController&)>>>
        changes{
            {"heated", [](ObjectTemperatureController& limb, ObjectController&) { limb.SetTemperature(90); }},
            {"made resistant",
             [](ObjectTemperatureController& limb, ObjectController&) { limb.SetIsFireResistance(true); }},
            {"with its heat switched off",
             [](ObjectTemperatureController& limb, ObjectController&) { limb.SetEnabled(false); }},
            {"switched off",
             [](ObjectTemperatureController&, ObjectController& ember) { ember.ChangeSelfEnabledState(false, true); }},
        };
    Service<EnvironmentWeatherService>().Initialize({.EnvironmentTemperature = 20});
    for (const auto& [name, change] : changes) {
        const ObjectController& box = SpawnWithLimb([](ObjectBuilder& root) { root.Carry("ember"); });
        auto& limb = LimbOf(box);
        auto& ember = box.GetNode().Find("ember")->RequireComponent<ObjectController>();
        // All of them drift alike from 0, and evening them out changes nothing.
        RunSteps(20);
        ASSERT_EQ(limb.Temperature(), HeatOf(box).Temperature()) << name;
        const float before = HeatOf(box).Temperature();

        change(limb, ember);
        RunFor(1);
        // Only the last case changes the ember; the others all act on the limb.
        const ObjectTemperatureController& changed = name == "switched off" ? HeatOf(ember) : limb;
        // Left out of the evening out, the changed part would be 90, or a degree behind the others.
        EXPECT_NEAR(changed.Temperature(), HeatOf(box).Temperature(), 0.05f) << name;
        EXPECT_GT(HeatOf(box).Temperature(), before) << name;
        // The next case spawns its box in the same place, so this one is removed and a frame is
        // run before that.
        box.GetNode().Destroy();
        RunFrames();
    }
}

TEST_F(TemperatureTest, APartThatStopsDriftingAtRestIsStillEvenedOutOnceTheOthersDriftAgain) {
    const std::vector<std::pair<std::string, std::function<void(ObjectTemperatureController&)>>> stops{
        {"with its heat switched off", [](ObjectTemperatureController& limb) { limb.SetEnabled(false); }},
        {"hidden", [](ObjectTemperatureController& limb) { limb.GetNode().SetActive(false); }},
    };
    for (const auto& [name, stop] : stops) {
        Service<EnvironmentWeatherService>().Initialize({.EnvironmentTemperature = 20});
        const ObjectController& box = SpawnWithLimb();
        auto& limb = LimbOf(box);
        HeatOf(box).SetTemperature(20);
        limb.SetTemperature(20);
        RunFor(0.5f);
        // At the location's temperature nothing drifts, so the part that no longer drifts is still even with the rest.
        stop(limb);
        RunFrames();
        // Confirms that stopping the limb at rest opened no gap, so any gap found later comes from
        // the drift that starts below.
        ASSERT_EQ(limb.Temperature(), HeatOf(box).Temperature()) << name;

        Service<EnvironmentWeatherService>().Initialize({.EnvironmentTemperature = 30});
        RunFor(1);
        // The root must really have moved, or the next check would pass with both parts still at
        // 20. A limb left behind would then be more than half a degree off, ten times what is
        // tolerated.
        EXPECT_GT(HeatOf(box).Temperature(), 20.5f) << name;
        EXPECT_NEAR(limb.Temperature(), HeatOf(box).Temperature(), 0.05f) << name;
        box.GetNode().Destroy();
        RunFrames();
    }
}

TEST_F(TemperatureTest, PartsThatARewindPutsBackApartAreEvenedOutAgain) {
    Service<EnvironmentWeatherService>().Initialize({.EnvironmentTemperature = 20});
    const ObjectController& box = SpawnWithLimb();
    auto& limb = LimbOf(box);
    HeatOf(box).SetTemperature(20);
    limb.SetTemperature(90);
    // The snapshot keeps the parts 70 degrees apart. They are then made equal and left to rest, so
    // that the rewind meets an object with nothing left to even out.
    const ObjectModelPtr apart = Snapshot(box);
    limb.SetTemperature(20);
    RunFor(0.5f);
    ASSERT_EQ(limb.Temperature(), HeatOf(box).Temperature());

    Restore(box, apart);
    ASSERT_EQ(limb.Temperature() - HeatOf(box).Temperature(), 70);
    RunFrames();
    // One frame moves each part half way to their common value, which halves the gap from 70 to
    // 35.
    EXPECT_LT(std::abs(limb.Temperature() - HeatOf(box).Temperature()), 40);
}

TEST_F(TemperatureTest, PartsInTouchThatDriftAsOneStillWarmOneThatIsChangedOtherwise) {
    const struct {
        std::string Name;
        std::function<void(ObjectController& other)> Change;
    } cases[] = {
        {"heated", [](ObjectController& other) { HeatOf(other).SetTemperature(90); }},
        {"made resistant", [](ObjectController& other) { HeatOf(other).SetIsFireResistance(true); }},
        {"with its heat switched off", [](ObjectController& other) { HeatOf(other).SetEnabled(false); }},
        {"switched off", [](ObjectController& other) { other.ChangeSelfEnabledState(false, true); }},
    };
    Service<EnvironmentWeatherService>().Initialize({.EnvironmentTemperature = 20});
    for (const auto& [name, change] : cases) {
        ObjectController& warmer = SpawnConductor({0, 0.5f});
        ObjectController& other = SpawnConductor({5, 0.5f});
        // Only the first object lists the other, so warming goes from it to the other. Each of its
        // turns closes a quarter of the gap, since half way to the mean of two values is a quarter
        // of the distance between them.
        HeatOf(warmer).AddToTemperatureDictionary(other.GetNode());
        // Both drift alike from 0, and warming by touch changes nothing.
        RunSteps(20);
        ASSERT_EQ(HeatOf(warmer).Temperature(), HeatOf(other).Temperature()) << name;
        const float before = HeatOf(warmer).Temperature();

        change(other);
        RunFor(1);
        // Left out of the warming, the changed part would be 90, or a degree behind.
        EXPECT_NEAR(HeatOf(other).Temperature(), HeatOf(warmer).Temperature(), 0.05f) << name;
        EXPECT_GT(HeatOf(warmer).Temperature(), before) << name;
        for (ObjectController* object : {&warmer, &other}) {
            object->GetNode().Destroy();
        }
        RunFrames();
    }
}

TEST_F(TemperatureTest, PartsInTouchAtRestStillWarmOneThatStopsDriftingOrIsPutBackApart) {
    const struct {
        std::string Name;
        std::function<void(ObjectController& other, const ObjectModelPtr& apart)> Change;
    } cases[] = {
        {"with its heat switched off", [](ObjectController& other, auto&) { HeatOf(other).SetEnabled(false); }},
        {"hidden", [](ObjectController& other, auto&) { other.GetNode().SetActive(false); }},
        {"rewound", [this](ObjectController& other, const ObjectModelPtr& apart) { Restore(other, apart); }},
    };
    for (const auto& [name, change] : cases) {
        Service<EnvironmentWeatherService>().Initialize({.EnvironmentTemperature = 20});
        ObjectController& warmer = SpawnConductor({0, 0.5f});
        ObjectController& other = SpawnConductor({5, 0.5f});
        HeatOf(warmer).AddToTemperatureDictionary(other.GetNode());
        HeatOf(other).SetTemperature(90);
        // Taken while the other part is at 90, before both are set to 20. Only the rewound case
        // uses it, to bring that gap back after the pair has come to rest.
        const ObjectModelPtr apart = Snapshot(other);
        HeatOf(warmer).SetTemperature(20);
        HeatOf(other).SetTemperature(20);
        RunFor(0.5f);
        ASSERT_EQ(HeatOf(warmer).Temperature(), HeatOf(other).Temperature()) << name;

        change(other, apart);
        RunFrames();
        // Starts the first part drifting again, so a partner that no longer drifts by itself can
        // only keep up by being warmed through the contact.
        Service<EnvironmentWeatherService>().Initialize({.EnvironmentTemperature = 30});
        RunFor(1);
        EXPECT_NEAR(HeatOf(other).Temperature(), HeatOf(warmer).Temperature(), 0.05f) << name;
        for (ObjectController* object : {&warmer, &other}) {
            object->GetNode().Destroy();
        }
        RunFrames();
    }
}

TEST_F(TemperatureTest, APartThatWakesOnASwitchedOffObjectIsCopiedAndDoesNotBurn) {
    Service<EnvironmentWeatherService>().Initialize({.EnvironmentTemperature = 20});
    ObjectController& box = SpawnBox({0, 0.5f}, [](ObjectBuilder& root) {
        Conducts(root);
        const ObjectBuilder late = root.Child("Late");
        Conducts(late, Kindling);
        late.GetNode().SetActive(false);
    });
    box.ChangeSelfEnabledState(false, true);
    Node& late = *box.GetNode().Find("Late");
    // The part becomes active only after its object was switched off, so it joins an object that
    // is already in that state.
    late.SetActive(true);
    auto& heat = late.RequireComponent<ObjectTemperatureController>();
    // This is above Kindling's fire point of 200, so the part would char during the next second if
    // it kept this heat. It must take the root's temperature instead, with no burning at all.
    heat.SetTemperature(300);
    RunSteps(50);
    EXPECT_EQ(heat.Temperature(), HeatOf(box).Temperature());
    EXPECT_EQ(heat.BurningPercent(), 0);
}

TEST_F(TemperatureTest, AZoneHeatsWhatIsInItButNotItsOwnObject) {
    const ObjectController& stove = SpawnBox({0, 0.5f}, [](ObjectBuilder& box) {
        Conducts(box);
        Heats(box, {{0, 0}, {3, 1}}, 100, 41);
    });
    ObjectController& pot = SpawnConductor({1.5f, 0.5f});
    RunSteps(51);
    EXPECT_NEAR(HeatOf(pot).Temperature(), 40, 1);
    // Exactly 0 is expected: the stove stands inside its own zone and must not gain even a
    // fraction of a degree from it.
    EXPECT_EQ(HeatOf(stove).Temperature(), 0);

    pot.GetNode().SetPosition({5, 0.5f});
    RunSteps(50);
    // Outside the zone the pot loses only about a degree in this second by drifting, so it stays
    // close to 40 and the tolerance is a little wider.
    EXPECT_NEAR(HeatOf(pot).Temperature(), 40, 2);
}

TEST_F(TemperatureTest, MetalIsTintedInProportionToItsHeat) {
    const ObjectController& box = SpawnBox({0, 0.5f}, [](ObjectBuilder& metal) {
        Glows(metal, 400);
        metal.Get<MoltenOntermperatureChanged>()._moltenColor = colors::Red;
    });
    // With the clock stopped the part keeps exactly the temperature it is given, which the
    // comparison of the tint needs.
    Pause();
    // Green falls as the tint goes towards red: 200 of 400 leaves 0.5. Above 400 the tint is held
    // at full red, so 900 gives 0, and below zero there is none, so -20 gives 1.
    for (const auto& [temperature, green] : {std::pair{200.0f, 0.5f}, {900.0f, 0.0f}, {-20.0f, 1.0f}}) {
        HeatOf(box).SetTemperature(temperature);
        // Temperature reports come once in four frames, so fewer frames could leave the colour of
        // the previous case.
        RunFrames(4);
        EXPECT_FLOAT_EQ(PartOf<SpriteRenderer>(box).Color.G, green) << temperature;
    }
}

}  // namespace
}  // namespace plonx
