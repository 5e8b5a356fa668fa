#pragma once

#include "engine/injection/container.h"
#include "game/common/prelude.h"
#include "game/services/analytics/analytics_first_time.h"
#include "game/services/analytics/sdks/analytics_sdks.h"

namespace plonx {

/// Binds the attribution receiver, which also takes advertising revenue, the design-event receiver, and the funnel's
/// milestones that the game's own services reach. The mod register and the publishing service are bound before.
struct AnalyticsInstaller {
    const AnalyticsSdks& Sdks;

    void Install(Container& container) const {
        container.BindShared(Sdks.Attribution).Eager();
        container.BindShared(Sdks.DesignEvents).Eager();
        container.Bind<AnalyticsFirstTime>().Eager();
    }
};

}  // namespace plonx
