/*
 * Looks up window templates by a linear search, in which the first of several equal types wins.
 */
#include "game/input_ui/windows/windows_provider.h"

#include <algorithm>

namespace plonx {

TemplatePtr WindowsProvider::GetWindowPrefab(WindowTypeEnum windowType) const {
    const auto match = std::ranges::find(windowsPrefabs, windowType, &WindowTuple::WindowType);
    return match != windowsPrefabs.end() ? match->Window : nullptr;
}

}  // namespace plonx
