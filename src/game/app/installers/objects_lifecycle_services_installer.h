#pragma once

#include "game/app/common/prelude.h"

namespace plonx {

/// Binds what placed objects need to enter a scene, live in it and leave it. It needs only the catalogue.
struct ObjectsLifecycleServicesInstaller {
    void Install(Container& container) const;
};

}  // namespace plonx
