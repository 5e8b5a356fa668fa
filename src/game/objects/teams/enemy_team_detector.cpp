/*
 * Reports characters of other teams that come within a radius. Enabling the part subscribes it to
 * the collisions detector and starts a circle search there, wrapped so that it is skipped while
 * nobody listens. Each result is reduced from nodes to distinct root keepers, and each root is
 * then tested for being a ragdoll, having a team and not being the searcher itself. Those that
 * pass are announced through `OnEnemyDetected`.
 */
#include "game/objects/teams/enemy_team_detector.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/physics/physics.h"
#include "game/common/game_object_physics_layer.h"
#include "game/objects/object_controller.h"
#include "game/objects/object_tags.h"
#include "game/objects/physics/object_collisions_detector.h"
#include "game/objects/teams/team_member.h"

namespace plonx {
namespace {

/// Searches while somebody hears what it finds, and otherwise finds nothing without asking the world: an answer that
/// nobody hears changes nothing. It brings the world up to date all the same, as a search does first.
class HeardSearch final : public ISearchStrategy {
public:
    HeardSearch(const EnemyTeamDetector& detector, std::shared_ptr<ISearchStrategy> search)
        : _detector(detector), _search(std::move(search)) {}

    int FindTargets(std::span<Ref<Node>> searchingResults, LayerMask layerMask) override {
        // If the detector itself is gone, the wrapped search runs as usual; only a living detector
        // without listeners skips it.
        if (const EnemyTeamDetector* detector = _detector.Get(); detector && !detector->IsSearchHeard()) {
            Physics::Sync();
            return 0;
        }
        return _search->FindTargets(searchingResults, layerMask);
    }

private:
    Ref<const EnemyTeamDetector> _detector;
    std::shared_ptr<ISearchStrategy> _search;
};

}  // namespace

void EnemyTeamDetector::Validate() {
    FillFromNode(_collisionsDetector);
    // An assigned member is kept; only an empty one is looked up through the parents.
    if (!_teamMember) {
        _teamMember = GetNode().GetComponentInParent<TeamMember>();
    }
}

bool EnemyTeamDetector::IsSearchHeard() const {
    // The detector's own subscription must not count as a listener. While enabled it accounts for
    // one, so a count of 1 means unheard and 2 means that somebody else listens.
    const std::size_t own = _hearsSearch ? 1 : 0;
    return OnEnemyDetected.HasSubscribers() ||
           (_collisionsDetector && _collisionsDetector->OnSearchPerformed.SubscriberCount() > own);
}

void EnemyTeamDetector::OnEnable() {
    _collisionsDetector->OnSearchPerformed.Subscribe(this, &EnemyTeamDetector::OnSearchPerformed);
    // Must change together with the subscription, or `IsSearchHeard` would subtract the wrong
    // number.
    _hearsSearch = true;
    _collisionsDetector->StartSearching(
        std::make_shared<HeardSearch>(*this, std::make_shared<CircleSearchStrategy>(GetNode(), _searchingRadius,
                                                                                    _collisionsDetector->MaxTargets())),
        tags::CharacterTeamMarker, GameObjectPhysicsLayer::AllRagdolls());
}

void EnemyTeamDetector::OnDisable() {
    if (_collisionsDetector) {
        _collisionsDetector->OnSearchPerformed.Unsubscribe(this);
    }
    _hearsSearch = false;
}

void EnemyTeamDetector::OnSearchPerformed(std::span<const Ref<Node>> found) {
    // A ragdoll can be found by several of its nodes. Three nodes under one root give one entry,
    // and so at most one event in each search.
    std::vector<BaseComponentsKeeper*> roots;
    for (const Ref<Node>& node : found) {
        auto* keeper = node->GetComponentInParent<BaseComponentsKeeper>();
        if (keeper && std::ranges::find(roots, &keeper->GetRoot()) == roots.end()) {
            roots.push_back(&keeper->GetRoot());
        }
    }
    for (BaseComponentsKeeper* root : roots) {
        Examine(*root);
    }
}

void EnemyTeamDetector::Examine(BaseComponentsKeeper& root) {
    auto* controller = root.TryToGetFirstComponentOfType<ObjectController>(false);
    const auto* member = root.TryToGetFirstComponentOfType<TeamMember>(false);
    if (!controller || !controller->IsRagdoll() || !member || &root == &Keeper()->GetRoot()) {
        return;
    }
    // Having no team makes nobody a team-mate, so None is reported even to a searcher that is also
    // None. Red finding Red stays silent, and Red finding Blue fires.
    if (member->Team == Team::None || member->Team != _teamMember->Team) {
        OnEnemyDetected.Fire(*controller, member->Team);
    }
}

}  // namespace plonx
