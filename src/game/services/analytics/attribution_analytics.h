#pragma once

#include <string>

namespace plonx {

/// Milestones that only the attribution receiver gets: game starts, streaks of play days, and advertisements.
class AttributionAnalytics {
public:
    /// Counts this start and this play day, and lets events flow.
    static void Init();
    static void LogVideoStarted(const std::string& placement, bool isRewarded);
    static void LogInstallDayVideoFinished();
    static void LogAdRevenue(const std::string& mediationNetwork, double revenue, const std::string& currency);
};

}  // namespace plonx
