#pragma once

#include "engine/injection/container.h"
#include "game/common/time/time_scale_service.h"

namespace plonx {

/// Binds a location's control over the speed of time.
struct TimeManagementServicesInstaller {
    plonx::TimeScaleService& TimeScaleService;

    void Install(Container& container) const { container.BindInstance(TimeScaleService).Eager(); }
};

}  // namespace plonx
