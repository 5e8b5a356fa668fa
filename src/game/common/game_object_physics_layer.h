#pragma once

#include "game/common/prelude.h"

namespace plonx {

enum class Team;

/// The layers of nodes, and the masks made of them.
struct GameObjectPhysicsLayer {
    static constexpr int Default = 0;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int Ragdoll = 6;
    static constexpr int TeamRed = 8;
    static constexpr int TeamYellow = 9;
    static constexpr int TeamGreen = 10;
    static constexpr int Tools = 11;
    static constexpr int Weapon = 12;
    static constexpr int TeamBlue = 13;
    static constexpr int TeamRedBullet = 14;
    static constexpr int TeamBlueBullet = 15;
    static constexpr int TeamYellowBullet = 16;
    static constexpr int TeamGreenBullet = 17;
    static constexpr int SceneBounds = 26;
    static constexpr int CollisionOnlyWithBounds = 27;
    static constexpr int Debris = 28;
    static constexpr int Vehicles = 30;
    static constexpr int IgnoreAllLayers = 31;

    /// `Ragdoll` for no team.
    static int GetTeamLayer(Team team);
    /// `Weapon` for no team.
    static int GetBulletLayer(Team team);
    /// The ragdoll layers but the team's own. A value that names no team has every layer as its enemy.
    static LayerMask GetEnemies(Team forTeam);

    static constexpr LayerMask AllRagdolls() {
        return MaskOf(Ragdoll) | MaskOf(TeamRed) | MaskOf(TeamYellow) | MaskOf(TeamGreen) | MaskOf(TeamBlue);
    }
    static constexpr LayerMask ExplodingLayers() { return ~MaskOf(CollisionOnlyWithBounds); }
    static constexpr LayerMask ExtendCheckLayer() { return ~MaskOf(Tools); }
};

}  // namespace plonx
