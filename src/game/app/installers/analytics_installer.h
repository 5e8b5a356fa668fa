#pragma once

#include "engine/injection/container.h"
#include "game/common/prelude.h"
#include "game/services/analytics/sdks/analytics_sdks.h"

namespace plonx {

/// Binds the attribution receiver, which also takes advertising revenue, and the design-event receiver.
struct AnalyticsInstaller {
    const AnalyticsSdks& Sdks;

    void Install(Container& container) const {
        container.BindShared(Sdks.Attribution).Eager();
        container.BindShared(Sdks.DesignEvents).Eager();
    }
};

}  // namespace plonx
