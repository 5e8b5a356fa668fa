#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// What travels with a routed event.
struct RoutedEventArgs {
    virtual ~RoutedEventArgs() = default;

    /// The element that raised the event.
    Ref<Object> Source;
    /// A handler sets it to end the event's journey.
    bool Handled = false;
};

}  // namespace plonx
