/*
 * Keeps a list of the parts that want overlaps solved, and sets the global solver to the hard
 * settings while it holds any, or else to the default ones.
 */
#include "game/objects/physics/overlap_solver_service.h"

#include <algorithm>

namespace plonx {

void OverlapSolverService::RequestSolve(const Component& invoker) {
    if (std::find(_currentInvokersList.begin(), _currentInvokersList.end(), &invoker) == _currentInvokersList.end()) {
        _currentInvokersList.emplace_back(invoker);
    }
    UpdateSolver();
}

void OverlapSolverService::DisposeSolveRequest(const Component& invoker) {
    // Withdrawing a request that was never made leaves the solver untouched.
    if (std::erase(_currentInvokersList, &invoker) > 0) {
        UpdateSolver();
    }
}

void OverlapSolverService::Dispose() {
    _currentInvokersList.clear();
    UpdateSolver();
}

void OverlapSolverService::UpdateSolver() const {
    Physics::SetSolver(_currentInvokersList.empty() ? _defaultPhysicsData : CorrectedPhysicsData);
}

}  // namespace plonx
