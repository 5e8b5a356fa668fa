#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "game/common/prelude.h"

namespace plonx {

/// Makes the solver push overlapping bodies apart hard, for as long as any part asks for it.
class OverlapSolverService {
public:
    static constexpr SolverSettings CorrectedPhysicsData{
        .VelocityIterations = 100,
        .PositionIterations = 100,
        .VelocityThreshold = 1000,
        .MaxLinearCorrection = 100000,
        .MaxAngularCorrection = 100000,
        .MaxTranslationSpeed = 1000,
        .MaxRotationSpeed = 1000,
        .BaumgarteScale = 1.5f,
        .BaumgarteToiScale = 1.5f,
    };

    /// The settings that were in force when the service was made.
    const SolverSettings& DefaultPhysicsData() const { return _defaultPhysicsData; }

    /// Asking twice counts once. The invoker withdraws its request at the latest when it is destroyed.
    void RequestSolve(const Component& invoker);
    void DisposeSolveRequest(const Component& invoker);
    void Dispose();

private:
    void UpdateSolver() const;

    SolverSettings _defaultPhysicsData = Physics::Solver();
    std::vector<Ref<const Component>> _currentInvokersList;
};

}  // namespace plonx
