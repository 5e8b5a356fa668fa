#pragma once

#include <string>

namespace plonx {

/// The events of the VMR data service that are sent once on an installation.
class VmrAnalyticsManager {
public:
    static void FirstObjectPull();
    static void FirstToolUse();
    static void ModeDownloadCountable();
    static void FirstVideoRecorded();
    static void FirstModUpload();

    /// True the first time that it is asked about this preference flag, which it then sets.
    static bool CheckFirstTimeEvent(const std::string& key);
};

}  // namespace plonx
