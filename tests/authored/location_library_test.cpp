#include "engine/physics/colliders/collider.h"
#include "engine/physics/physics.h"
#include "game/common/time/time_scale_service.h"
#include "game/content/animals/animal_controller.h"
#include "game/content/props/seasonal_props.h"
#include "game/content/saucer/ufo_controller.h"
#include "game/input_ui/touch/scenery_tags.h"
#include "game/objects/health/abstract_health_controller.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "harness/location_test.h"

namespace plonx {
namespace {

/// Every object of the library, set down at rest on the ground of one location.
class LocationLibraryTest : public LocationTest, public testing::WithParamInterface<std::string> {
protected:
    struct Placed {
        std::string Id;
        Ref<ObjectController> Object;
        float Ground = 0;
    };

    /// The room between two objects, which keeps a lamp from warming its neighbour.
    static constexpr float Gap = 1;
    /// Inside the walls.
    static constexpr float Edge = 57;
    /// The distance from what the location starts with, such as a swinging weight.
    static constexpr float Clearance = 4;
    /// High above the ground, where an object waits to be set down.
    static constexpr Vec2 Parking{0, 25};

    static Rect SolidBounds(const ObjectController& object) {
        std::optional<Rect> bounds;
        for (const Collider* collider : object.GetNode().GetComponentsInChildren<Collider>()) {
            if (!collider->IsTrigger()) {
                const Rect own = collider->Bounds();
                if (!bounds) {
                    bounds = own;
                }
                bounds->Encapsulate(own.Min);
                bounds->Encapsulate(own.Max);
            }
        }
        return bounds.value();
    }

    /// The height of the bare ground below a point, or nothing when something else is in the way.
    static std::optional<float> GroundAt(float x) {
        const auto hit = Physics::Raycast({x, Parking.y - 5}, {0, -1}, 2 * Parking.y, QueryFilter::Solid());
        if (!hit || hit->Collider->GetNode().Tag() != tags::Map) {
            return std::nullopt;
        }
        return hit->Point.y;
    }

    /// The ground's height if it is level and dry from `left` to `right`: basins lie below 0.
    static std::optional<float> LevelGround(float left, float right) {
        constexpr float Probe = 0.05f;
        const std::optional<float> height = GroundAt(left);
        for (float x = left; height && *height > -Probe && x <= right + Probe; x += Probe) {
            if (GroundAt(x) != height) {
                return std::nullopt;
            }
        }
        return height && *height > -Probe ? height : std::nullopt;
    }

    bool IsClear(float left, float right) const {
        return std::ranges::none_of(_fixtures, [&](float x) { return x > left - Clearance && x < right + Clearance; });
    }

    /// Sets the object down at the first level place right of `cursor`, and moves `cursor` past it.
    /// Without one, the object goes.
    std::optional<Placed> SetDown(ObjectController& object, float& cursor) const {
        const Rect bounds = SolidBounds(object);
        const float width = bounds.Max.x - bounds.Min.x;
        for (float left = cursor; left + width < Edge; left += 0.1f) {
            const std::optional<float> ground = LevelGround(left - Gap / 2, left + width + Gap / 2);
            if (ground && IsClear(left, left + width)) {
                Node& root = object.GetNode();
                root.SetPosition(root.Position() + Vec2(left - bounds.Min.x, *ground + 0.01f - bounds.Min.y));
                cursor = left + width + Gap;
                return Placed{{}, object, *ground};
            }
        }
        object.GetNode().Destroy();
        return std::nullopt;
    }

    static float BottomOf(const ObjectController& object) { return SolidBounds(object).Min.y; }

    /// Plays a few seconds, and clears the ground.
    void ExpectUnharmed(const std::vector<Placed>& batch) {
        Game.Wait(3);
        for (const Placed& placed : batch) {
            SCOPED_TRACE(placed.Id);
            ASSERT_TRUE(placed.Object);
            EXPECT_FALSE(placed.Object->IsDead());
            // A flying animal and the saucer hover, and a flying prop takes off.
            if (!placed.Object->GetNode().GetComponent<FlyingAnimalController>() &&
                !placed.Object->GetNode().GetComponent<UfoController>() &&
                !placed.Object->GetNode().GetComponent<FlyingSantaController>()) {
                EXPECT_NEAR(BottomOf(*placed.Object), placed.Ground, 0.05f);
            }
            for (auto* health : placed.Object->GetNode().GetComponentsInChildren<AbstractHealthController>()) {
                const HealthModel& model = *health->RuntimeModel();
                EXPECT_EQ(model.CurrentHp, model.StartHp) << health->GetNode().Path();
            }
            for (auto* heat : placed.Object->GetNode().GetComponentsInChildren<ObjectTemperatureController>()) {
                EXPECT_EQ(heat->BurningPercent(), 0) << heat->GetNode().Path();
            }
            placed.Object->GetNode().Destroy();
        }
        Game.RunFrames(2);
    }

    /// Where the objects that the location starts with stand.
    std::vector<float> _fixtures;
};

TEST_P(LocationLibraryTest, NothingFromTheLibrarySinksBurnsBreaksOrDiesOnTheGround) {
    const LogCapture log;
    Shortcuts.Open(GetParam());
    Service<TimeScaleService>().SetTimeScale(1);
    for (const GameShortcuts::PlacedObject& fixture : GameShortcuts::Objects()) {
        _fixtures.push_back(fixture.Position.x);
    }

    std::vector<Placed> batch;
    float cursor = -Edge;
    for (const auto& [data, group] : GameShortcuts::LibraryItems()) {
        std::optional<Placed> placed = SetDown(Spawn(data->Id, Parking), cursor);
        if (!placed) {
            ASSERT_FALSE(batch.empty()) << data->Id << " finds no room";
            Game.RunFrames(1);
            ExpectUnharmed(batch);
            batch.clear();
            cursor = -Edge;
            placed = SetDown(Spawn(data->Id, Parking), cursor);
            ASSERT_TRUE(placed) << data->Id;
        }
        placed->Id = data->Id;
        batch.push_back(*placed);
    }
    ExpectUnharmed(batch);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLocation, LocationLibraryTest, testing::ValuesIn(GameShortcuts::LocationNames()),
                         [](const auto& location) {
                             std::string name = location.param;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace plonx
