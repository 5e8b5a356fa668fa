#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/node_template.h"

namespace engine {

/// Reuses instances of templates. An instance that comes back is switched off, which ends its routines, and its
/// components hear `OnRecycled`; so a pooled object keeps its timers in a `Routine`, never in a `Task`.
class NodePool {
public:
    explicit NodePool(Container& container) : _container(container) {}

    /// An active instance at the placement: an idle one if there is one, else a new one.
    Node& Take(const TemplatePtr& nodeTemplate, const Placement& placement = {});

    /// False, and nothing happens, for a node that is not out of this pool.
    bool Return(Node& instance);

private:
    Container& _container;
    std::unordered_map<TemplatePtr, std::vector<Ref<Node>>> _idle;
    std::unordered_map<Ref<Node>, TemplatePtr> _taken;
    std::size_t _sweepAt = 64;
};

}  // namespace engine
