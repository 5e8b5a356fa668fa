/*
 * Waits in a coroutine until the touch list is empty, then reports.
 */
#include "game/input_ui/controls/hold_button.h"

#include "engine/input/input.h"

namespace plonx {

Task<> HoldButton::ReleaseWhenUntouched() {
    co_await Until([] { return Input::Touches().empty(); });
    _onRelease.Fire();
}

}  // namespace plonx
