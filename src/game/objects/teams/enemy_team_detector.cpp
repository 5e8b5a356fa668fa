#include "game/objects/teams/enemy_team_detector.h"

#include <algorithm>

#include "game/common/game_object_physics_layer.h"
#include "game/objects/object_controller.h"
#include "game/objects/object_tags.h"
#include "game/objects/physics/object_collisions_detector.h"
#include "game/objects/teams/team_member.h"

namespace plonx {

void EnemyTeamDetector::Validate() {
    FillFromNode(_collisionsDetector);
    if (!_teamMember) {
        _teamMember = GetNode().GetComponentInParent<TeamMember>();
    }
}

void EnemyTeamDetector::OnEnable() {
    _collisionsDetector->OnSearchPerformed.Subscribe(this, &EnemyTeamDetector::OnSearchPerformed);
    _collisionsDetector->StartSearching(
        std::make_shared<CircleSearchStrategy>(GetNode(), _searchingRadius, _collisionsDetector->MaxTargets()),
        tags::CharacterTeamMarker, GameObjectPhysicsLayer::AllRagdolls());
}

void EnemyTeamDetector::OnDisable() {
    if (_collisionsDetector) {
        _collisionsDetector->OnSearchPerformed.Unsubscribe(this);
    }
}

void EnemyTeamDetector::OnSearchPerformed(std::span<const Ref<Node>> found) {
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
    if (member->Team == Team::None || member->Team != _teamMember->Team) {
        OnEnemyDetected.Fire(*controller, member->Team);
    }
}

}  // namespace plonx
