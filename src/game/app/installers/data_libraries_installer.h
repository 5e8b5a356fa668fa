#pragma once

#include <memory>

#include "game/common/prelude.h"

namespace plonx {

struct LocationGridStepsSettings;
class ObjectsDataLibraries;

/// Binds the catalogues.
struct DataLibrariesInstaller {
    plonx::ObjectsDataLibraries& ObjectsDataLibraries;
    /// Null in a scene that has no grid.
    std::shared_ptr<plonx::LocationGridStepsSettings> LocationGridStepsSettings;

    void Install(Container& container) const;
};

}  // namespace plonx
