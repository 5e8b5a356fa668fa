#pragma once

#include "engine/injection/container.h"
#include "game/common/prelude.h"

namespace plonx {

class BaseObjectComponent;
class SpawnableObjectBounds;

/// Adds parts to objects that are already in the scene.
class ComponentFactory {
public:
    explicit ComponentFactory(Container& container) : _container(container) {}

    /// On an active node the part wakes first, and is injected afterwards.
    template <class T>
    T& InstantiateComponent(Node& target) {
        return _container.AddComponent<T>(target);
    }

    /// A new one on every call: on the node of the target's keeper, or of its root keeper.
    SpawnableObjectBounds& SpawnObjectBoundsComponentToTarget(BaseObjectComponent& target, bool inRoot);

private:
    Container& _container;
};

}  // namespace plonx
