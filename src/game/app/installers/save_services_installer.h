#pragma once

#include "game/app/common/prelude.h"

namespace plonx {

class RewindService;
class SavePanel;

/// Binds what saves, loads and rewinds a location.
struct SaveServicesInstaller {
    RewindService& rewindService;
    SavePanel& savePanel;

    void Install(Container& container) const;
};

}  // namespace plonx
