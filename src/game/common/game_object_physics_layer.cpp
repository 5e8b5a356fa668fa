/*
 * Looks up a team's member and bullet layers in one table, and derives its enemy mask from the
 * member layer.
 */
#include "game/common/game_object_physics_layer.h"

namespace plonx {

namespace {

using Layers = GameObjectPhysicsLayer;

struct TeamLayers {
    int Members;
    int Bullets;
};

/// In the order of `Team`.
constexpr TeamLayers LayersByTeam[] = {
    {Layers::Ragdoll, Layers::Weapon},
    {Layers::TeamRed, Layers::TeamRedBullet},
    {Layers::TeamYellow, Layers::TeamYellowBullet},
    {Layers::TeamGreen, Layers::TeamGreenBullet},
    {Layers::TeamBlue, Layers::TeamBlueBullet},
};

// A negative value turns into a huge unsigned one, so this single comparison rejects both ends.
bool IsKnown(Team team) {
    return static_cast<std::size_t>(team) < std::size(LayersByTeam);
}

const TeamLayers& LayersOf(Team team) {
    return LayersByTeam[IsKnown(team) ? static_cast<std::size_t>(team) : 0];
}

}  // namespace

int GameObjectPhysicsLayer::GetTeamLayer(Team team) {
    return LayersOf(team).Members;
}

int GameObjectPhysicsLayer::GetBulletLayer(Team team) {
    return LayersOf(team).Bullets;
}

// For the team on layer 8, the ragdoll layers 6, 8, 9, 10 and 13 lose 8, which leaves 6, 9, 10 and
// 13.
LayerMask GameObjectPhysicsLayer::GetEnemies(Team forTeam) {
    if (!IsKnown(forTeam)) {
        return AllLayers;
    }
    // A ragdoll without a team is everybody's enemy.
    return (AllRagdolls() & ~MaskOf(GetTeamLayer(forTeam))) | MaskOf(Ragdoll);
}

}  // namespace plonx
