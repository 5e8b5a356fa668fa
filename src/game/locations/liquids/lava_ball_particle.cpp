/*
 * Adds the triggers of a liquid's springs to a particle system, and pushes the nearby springs
 * whenever particles enter one.
 */
#include "game/locations/liquids/lava_ball_particle.h"

#include "engine/physics/colliders/circle_collider.h"
#include "engine/render/particles/particle_system.h"
#include "game/locations/liquids/liquid_shape_controller.h"
#include "game/locations/liquids/liquid_spring.h"

namespace plonx {

void LavaBallParticle::Awake() {
    // The springs are read once, here, so they must already exist by now.
    for (const auto& spring : _shapeController->Springs()) {
        _particle->Triggers.emplace_back(spring->_trigger);
    }
    _particle->OnTriggerEntered.Subscribe(this, &LavaBallParticle::Ripple);
}

void LavaBallParticle::Ripple(std::span<const Particle> entering) {
    constexpr float ExtraReach = 0.1f;
    for (const Particle& ball : entering) {
        for (const auto& spring : _shapeController->Springs()) {
            // The callback gets the particles but not the triggers they entered, so springs are
            // matched by distance. One particle may push several.
            if (Distance(spring->GetNode().Position(), ball.Position) <= spring->_trigger->Radius() + ExtraReach) {
                spring->AddCustomVelocity(_lavaSpringVelocity * Sign(ball.Velocity.y));
            }
        }
    }
}

}  // namespace plonx
