/*
 * Gathers providers one object at a time, then sorts them in place by ObjectType's own ordering;
 * the sort is stable, so objects of one type stay in the order they were added.
 */
#include "game/saves/service/save_order.h"

#include <algorithm>

#include "game/saves/models/model_provider.h"

namespace plonx {

void SaveOrder::Add(ObjectType type, const Node& root) {
    if (auto* provider = root.GetComponent<ModelProvider>()) {
        _objects.emplace_back(type, provider);
    }
}

std::vector<ModelProvider*> SaveOrder::Providers() {
    std::ranges::stable_sort(_objects, {}, [](const auto& object) { return object.first; });
    std::vector<ModelProvider*> providers;
    providers.reserve(_objects.size());
    for (const auto& [type, provider] : _objects) {
        providers.push_back(provider);
    }
    return providers;
}

}  // namespace plonx
