/*
 * Passes the debug question to the platform and stores nothing itself.
 */
#include "game/services/debug/app_global_settings.h"

#include "engine/platform/platform.h"

namespace plonx {

bool AppGlobalSettings::HasDebug() {
    return engine::Platform::IsDebugRun();
}

}  // namespace plonx
