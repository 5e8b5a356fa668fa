#pragma once

#include "game/app/common/prelude.h"

namespace plonx {

class ObjectsDataLibraries;

/// Binds the catalogues.
struct DataLibrariesInstaller {
    plonx::ObjectsDataLibraries& ObjectsDataLibraries;

    void Install(Container& container) const;
};

}  // namespace plonx
