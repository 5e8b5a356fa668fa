/*
 * Reads the solver time that this run's physics world adds up.
 */
#include "engine/physics/solver_time.h"

#include "engine/physics/simulation/physics_world.h"

namespace engine {

double SolverCpuSeconds() {
    return PhysicsWorld::Get().SolverSeconds();
}

}  // namespace engine
