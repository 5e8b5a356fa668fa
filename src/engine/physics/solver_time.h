#pragma once

namespace engine {

/// The processor time that this run has spent inside Box2D's step, in seconds.
double SolverCpuSeconds();

}  // namespace engine
