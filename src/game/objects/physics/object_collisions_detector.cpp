#include "game/objects/physics/object_collisions_detector.h"

namespace plonx {

void ObjectCollisionsDetector::StartSearching(std::shared_ptr<ISearchStrategy> strategy, std::string tagFilter,
                                              LayerMask layerMaskFilter) {
    _searchStrategy = std::move(strategy);
    _searchingTagFilter = std::move(tagFilter);
    _searchingLayerMaskFilter = layerMaskFilter;
    // A drag restarts its search at every move: the running routine only learns of its new schedule, so that a restart
    // asks for no memory.
    _nextSearchTime = Time::Now() + _searchingFrequencySec;
    if (!_search.IsRunning()) {
        _search = RepeatSearch();
    }
    // After the routine has begun, so that a handler of this first result can stop it.
    SearchOnce();
}

bool ObjectCollisionsDetector::TryToStopSearching() {
    _search.Stop();
    return _searchStrategy != nullptr;
}

Routine ObjectCollisionsDetector::RepeatSearch() {
    while (true) {
        co_await Seconds(static_cast<float>(_nextSearchTime - Time::Now()));
        if (Time::Now() >= _nextSearchTime) {
            _nextSearchTime += _searchingFrequencySec;
            SearchOnce();
        }
    }
}

void ObjectCollisionsDetector::SearchOnce() {
    _searchingResults.resize(_maxTargets);
    _searchingResults.resize(_searchStrategy->FindTargets(_searchingResults, _searchingLayerMaskFilter));
    if (!_searchingTagFilter.empty()) {
        std::erase_if(_searchingResults, [this](const Ref<Node>& node) { return node->Tag() != _searchingTagFilter; });
    }
    OnSearchPerformed.Fire(_searchingResults);
}

}  // namespace plonx
