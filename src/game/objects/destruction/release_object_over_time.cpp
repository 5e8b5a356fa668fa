/*
 * Waits for an interval, fixed or drawn at random, spawns every object in the list, and repeats
 * until a complete release destroys the node, if it is set to.
 */
#include "game/objects/destruction/release_object_over_time.h"

#include "engine/core/random.h"
#include "engine/injection/container.h"
#include "game/objects/spawning/objects_spawner.h"

namespace plonx {

void ReleaseObjectOverTime::ReleaseObjects() {
    for (const SettingForInstantiate& setting : SettingsForInstantiate) {
        if (!setting.Spawn(*_objectSpawner, *this, true)) {
            // A failed spawn also skips the destruction below, so the whole list is tried again
            // after the next interval.
            return;
        }
    }
    if (_destroyObjectAfterRelease) {
        _releasing.Stop();
        GetNode().Destroy();
    }
}

void ReleaseObjectOverTime::Construct(Container& container) {
    container.Fill(_objectSpawner);
}

Routine ReleaseObjectOverTime::KeepReleasing() {
    while (true) {
        co_await Seconds(_createByRandomTime ? Random::Range(_timeRange.x, _timeRange.y) : _timeForCreate);
        ReleaseObjects();
    }
}

}  // namespace plonx
