/*
 * Lets each milestone through to the VMR events once, with a stored preference flag for each. The
 * public milestone methods rely on CheckFirstTimeEvent, which tests and sets the flag in one call,
 * so asking it about a key uses up that key's event.
 */
#include "game/services/analytics/vmr/vmr_analytics_manager.h"

#include "game/common/utilities/player_prefs_extensions.h"
#include "game/services/analytics/vmr/vmr_events_helper.h"

namespace plonx {

void VmrAnalyticsManager::FirstObjectPull() {
    if (CheckFirstTimeEvent("FirstObjectPull")) {
        VMREventsHelper::SendFirstObjectPull();
    }
}

void VmrAnalyticsManager::FirstToolUse() {
    if (CheckFirstTimeEvent("FirstToolUse")) {
        VMREventsHelper::SendFirstToolUse();
    }
}

void VmrAnalyticsManager::ModeDownloadCountable() {
    // The key is stored on the player's device, so renaming it would send the event again for
    // those who already have the flag.
    if (CheckFirstTimeEvent("ModeDownloadCountable")) {
        VMREventsHelper::SendFirstModDownload();
    }
}

void VmrAnalyticsManager::FirstVideoRecorded() {
    if (CheckFirstTimeEvent("FirstVideoRecorded")) {
        VMREventsHelper::SendFirstVideoRecorded();
    }
}

void VmrAnalyticsManager::FirstModUpload() {
    if (CheckFirstTimeEvent("FirstModUpload")) {
        VMREventsHelper::SendFirstModeUpload();
    }
}

bool VmrAnalyticsManager::CheckFirstTimeEvent(const std::string& key) {
    if (PlayerPrefsExtensions::GetBool(key)) {
        return false;
    }
    PlayerPrefsExtensions::SetBool(key, true);
    return true;
}

}  // namespace plonx
