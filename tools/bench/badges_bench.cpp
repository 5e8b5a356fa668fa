/*
 * Times the refresh of uses badges with only the parts they need: a library of 12 limited objects,
 * the manager that reads it, and 150 badges bound to that manager. They are built in that order,
 * since the manager is given the library and each badge's strategy is given the manager. One
 * untimed frame follows, then 200 timed ticks, whose mean is reported as `tick_ms`.
 */
#include "bench_game.h"
#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ads/consumables/consumable_list_views.h"
#include "game/ads/consumables/consumable_objects_manager.h"
#include "game/objects/catalogue/object_data.h"

namespace plonx {
namespace {

constexpr int Badges = 150;
constexpr int LimitedObjects = 12;
/// A construction of this many objects, some of them limited, recomputes its scarcest part at every question.
constexpr int ConstructionSize = 8;
constexpr int Ticks = 200;

// The id is also how the timed loop names an object to the manager, so this format and the one in
// the `AddObjectAmount` call have to stay the same.
std::shared_ptr<ObjectData> Object(int index) {
    auto object = std::make_shared<ObjectData>();
    object->Id = fmt::format("limited-{}", index);
    return object;
}

/// A second of the library with 150 uses badges, half of single objects and half of constructions: the manager's tick
/// and one change of an amount, each of which refreshes every badge.
void UsesBadgesTick(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Player game{{.Start = [] {}}};
        std::vector<std::shared_ptr<ObjectData>> objects;
        auto part = std::make_shared<ConsumableObjectsLibraryPart>();
        for (int i = 0; i < LimitedObjects; ++i) {
            objects.push_back(Object(i));
            auto entry = std::make_shared<ConsumableObjectLibraryData>();
            entry->ObjectDataContainer = std::make_shared<ObjectDataContainer>(objects.back());
            entry->DefaultAmount = 2;
            part->ConsumableObjectDataList.push_back(entry);
        }
        auto library = std::make_shared<ConsumableObjectsLibrary>();
        library->consumableObjectsLibraries.push_back(part);
        Scene& scene = Scenes::Persistent();
        auto& manager = scene.AddRoot("Consumables").AddComponent<ConsumableObjectsManager>();
        manager.consumableObjectsLibrary = library;
        // The library is assigned first, so that anything the injection sets off in the manager
        // already finds it.
        scene.Services().Inject(manager);

        Node& list = scene.AddRoot("List");
        for (int i = 0; i < Badges; ++i) {
            Node& node = list.AddChild("Badge");
            auto& badge = node.AddComponent<UiConsumableObjectListView>();
            badge.currentAmountText = node.AddChild("Amount").AddComponent<UiText>();
            badge.timerImage = node.AddChild("Timer").AddComponent<UiImage>();
            std::shared_ptr<IConsumableListViewStrategy> strategy;
            // Even badges show one object and odd ones a construction. As 12 is even too, the
            // single badges share the six even-numbered objects.
            if (i % 2 == 0) {
                strategy = std::make_shared<SingleObjectConsumableListViewStrategy>(objects[i % LimitedObjects], false,
                                                                                    manager, nullptr);
            } else {
                std::vector<std::shared_ptr<ObjectData>> parts;
                for (int j = 0; j < ConstructionSize; ++j) {
                    // Even places take limited objects, odd places new ones with ids that the
                    // library does not hold. Badge 1 gets limited objects 1, 3, 5 and 7, and
                    // between them 101, 103, 105 and 107.
                    parts.push_back(j % 2 == 0 ? objects[(i + j) % LimitedObjects] : Object(100 + j));
                }
                strategy = std::make_shared<MultipleObjectsConsumableListViewStrategy>(parts, false, manager, nullptr,
                                                                                       nullptr, "");
            }
            badge.Init(strategy, manager, nullptr, nullptr);
        }
        // Lets the new components have their first frame outside the measurement, so that their
        // start is not counted as part of a tick.
        game.RunFrames(1);

        double total = 0;
        for (int tick = 0; tick < Ticks; ++tick) {
            total += ThreadMilliseconds([&manager, tick] {
                manager.OnTimerTick.Fire();
                // Tick 0 adds one to object 0, tick 1 takes one from object 1, and tick 12 comes
                // back to object 0. The text is formatted inside the timed work, so its small cost
                // is counted too.
                manager.AddObjectAmount(fmt::format("limited-{}", tick % LimitedObjects), tick % 2 == 0 ? 1 : -1, false,
                                        false, "Bench");
            });
        }
        state.counters["tick_ms"] = total / Ticks;
    }
}
BENCHMARK(UsesBadgesTick)->Apply(RunsOnce);

}  // namespace
}  // namespace plonx
