/*
 * Hands out template instances and takes them back, moving each between a map of those in use and
 * a stack of idle ones per template. The latest one returned is reused first. `Return` accepts
 * only what `Take` has recorded.
 */
#include "engine/scene/node_pool.h"

#include "engine/animation/tween.h"
#include "engine/injection/container.h"

namespace engine {

Node& NodePool::Take(const TemplatePtr& nodeTemplate, const Placement& placement) {
    // An instance that was destroyed while it was out never comes back.
    if (_taken.size() >= _sweepAt) {
        std::erase_if(_taken, [](const auto& entry) { return !entry.first; });
        // If 24 of 64 entries survive, the next sweep waits for 88.
        _sweepAt += _taken.size();
    }
    auto& idle = _idle[nodeTemplate];
    while (!idle.empty() && (!idle.back() || idle.back()->IsBeingDestroyed())) {
        idle.pop_back();
    }
    if (idle.empty()) {
        Node& instance = _container.Instantiate(nodeTemplate, placement);
        _taken.emplace(instance, nodeTemplate);
        return instance;
    }
    Node& instance = *idle.back();
    idle.pop_back();
    _taken.emplace(instance, nodeTemplate);
    // This keeps the world pose, which then fills in for a position or rotation that the placement
    // omits.
    instance.SetParent(placement.Parent);
    instance.SetPose(placement.Position.value_or(instance.Position()),
                     placement.Rotation.value_or(instance.Rotation()));
    instance.SetActive(true);
    return instance;
}

bool NodePool::Return(Node& instance) {
    // Removed before the hooks run, so a nested `Return` of the same instance gets false.
    const auto entry = _taken.extract(instance);
    if (!entry) {
        return false;
    }
    instance.SetActive(false);
    for (Component* component : instance.GetComponentsInChildren<Component>(Inactive::Include)) {
        Tween::KillAll(component);
        component->OnRecycled();
    }
    instance.ForEachNode([](Node& node) { Tween::KillAll(node); });
    _idle[entry.mapped()].emplace_back(instance);
    return true;
}

}  // namespace engine
