#include "authored/catalogue/collision_matrix.h"

#include "engine/physics/physics.h"
#include "game/common/game_object_physics_layer.h"
#include "game/objects/teams/team.h"

namespace plonx {
namespace {

using Layer = GameObjectPhysicsLayer;

/// Those of no team are on the weapon layer.
constexpr LayerMask Bullets = MaskOf(Layer::Weapon) | MaskOf(Layer::TeamRedBullet) | MaskOf(Layer::TeamBlueBullet) |
                              MaskOf(Layer::TeamYellowBullet) | MaskOf(Layer::TeamGreenBullet);

}  // namespace

// Everything collides but for these. A later line wins over an earlier one.
void ApplyCollisionMatrix() {
    for (const Team team : {Team::Red, Team::Yellow, Team::Green, Team::Blue}) {
        // A team is hurt neither by its own shots nor by its own blades.
        Physics::SetLayersCollide(Layer::GetBulletLayer(team), Layer::GetTeamLayer(team), false);
        Physics::SetLayersCollide(Layer::GetBulletLayer(team), Layer::GetBulletLayer(team), false);
    }
    // Pieces start out inside each other, and a character should not trip over them.
    Physics::SetCollisionMask(Layer::Debris, AllLayers & ~MaskOf(Layer::Debris) & ~Layer::AllRagdolls());
    // Liquids and the wind act on bodies, but not on shots, the ground or each other.
    Physics::SetCollisionMask(Layer::Water, AllLayers & ~Bullets & ~MaskOf(Layer::Water) & ~MaskOf(Layer::SceneBounds));
    // Ropes and the like push nothing aside, yet can be cut and shot.
    Physics::SetCollisionMask(Layer::Tools, MaskOf(Layer::SceneBounds) | Bullets);
    Physics::SetCollisionMask(Layer::CollisionOnlyWithBounds, MaskOf(Layer::SceneBounds));
    Physics::SetCollisionMask(Layer::IgnoreAllLayers, 0);
    Physics::SetCollisionMask(Layer::UI, 0);
}

}  // namespace plonx
