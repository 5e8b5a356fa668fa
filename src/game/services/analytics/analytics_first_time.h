#pragma once

#include <functional>
#include <string>

namespace plonx {

/// The first-time funnel: numbered milestones that are each reported once on an installation.
class AnalyticsFirstTime {
public:
    static constexpr const char* KeyHeader = "ANALYTICS";

    /// Reports the step numbered `prefix` ("010") at the first update at which `checkFunc` holds, unless it has been
    /// reported before. Arming a reported step costs one preference look-up.
    static void CreateStepAwaiter(std::function<bool()> checkFunc, const std::string& prefix);
    /// Arms a step whose milestone has just been reached.
    static void CreateStepAwaiter(const std::string& prefix);
};

}  // namespace plonx
