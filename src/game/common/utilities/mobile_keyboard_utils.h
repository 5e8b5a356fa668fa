#pragma once

#include "engine/platform/platform.h"

namespace plonx {

struct MobileKeyboardUtils {
    /// The screen pixels that the soft keyboard covers, with or without its own input line.
    static int GetKeyboardHeight(bool includeInput) { return engine::Platform::SoftKeyboardHeight(includeInput); }
};

}  // namespace plonx
