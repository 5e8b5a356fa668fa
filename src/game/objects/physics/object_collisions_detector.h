#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/objects/components/base_object_component.h"
#include "game/objects/physics/search_strategies.h"

namespace plonx {

/// Searches an area again and again.
class ObjectCollisionsDetector final : public BaseObjectComponent {
public:
    int _maxTargets = 10;
    /// In game time.
    float _searchingFrequencySec = 0.3f;

    /// The nodes that were found, also when there are none.
    Event<std::span<const Ref<Node>>> OnSearchPerformed;

    int MaxTargets() const { return _maxTargets; }

    /// Searches at once, in place of an earlier search. An empty tag lets every node through.
    void StartSearching(std::shared_ptr<ISearchStrategy> strategy, std::string tagFilter, LayerMask layerMaskFilter);
    /// False only if no search was ever started.
    bool TryToStopSearching();

private:
    Routine RepeatSearch();
    void SearchOnce();

    std::shared_ptr<ISearchStrategy> _searchStrategy;
    std::string _searchingTagFilter;
    LayerMask _searchingLayerMaskFilter = AllLayers;
    std::vector<Ref<Node>> _searchingResults;
    Routine _search;
    /// In game time.
    double _nextSearchTime = 0;
};

}  // namespace plonx
