#pragma once

#include <vector>

#include "engine/core/task.h"
#include "game/objects/components/base_object_component.h"
#include "game/objects/destruction/setting_for_instantiate.h"

namespace plonx {

/// Gives off ordinary objects, again and again.
class ReleaseObjectOverTime final : public BaseObjectComponent {
public:
    std::vector<SettingForInstantiate> SettingsForInstantiate;
    /// The game time between releases.
    float _timeForCreate = 0;
    /// Draws each interval from `_timeRange.x` to `_timeRange.y` instead.
    bool _createByRandomTime = false;
    Vec2 _timeRange;
    /// Destroys its node after the first complete release.
    bool _destroyObjectAfterRelease = false;

    /// It ends at the first object that cannot be spawned.
    void ReleaseObjects();

private:
    void Construct(Container& container) override;
    void Start() override { _releasing = KeepReleasing(); }

    Routine KeepReleasing();

    ObjectsSpawner* _objectSpawner = nullptr;
    Routine _releasing;
};

}  // namespace plonx
