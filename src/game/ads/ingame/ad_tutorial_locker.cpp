/*
 * Lets a scene's own locker, when the container has one, replace the default that never locks; the
 * sandbox's asks the tutorial service.
 */
#include "game/ads/ingame/ad_tutorial_locker.h"

#include "engine/injection/container.h"
#include "game/tutorial/sandbox_tutorial_service.h"

namespace plonx {

bool SandboxAdvertisementLocker::HasLock() {
    return _sandboxTutorialService.TutorialInProgress();
}

void AdTutorialLockerService::Construct(Container& container) {
    if (auto* locker = container.TryResolve<AdTutorialLocker>()) {
        _currentLocker = locker;
    }
}

}  // namespace plonx
