#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// Binds the application's one signal bus, and declares the signals about objects.
struct SignalsInstaller {
    void Install(Container& container) const;
};

/// Declares the signals of the interface and of links.
struct UiSignalsInstaller {
    void Install(Container& container) const;
};

}  // namespace plonx
