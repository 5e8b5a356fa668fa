/*
 * Collects the commands fired on the signal bus in a list for each type, and hands out the newest
 * on request.
 */
#include "game/app/deeplinks/deeplink_command_dispatcher.h"

namespace plonx {

DeeplinkCommandDispatcher::DeeplinkCommandDispatcher(SignalBus& signalBus) {
    signalBus.Subscribe<DeeplinkCommand>(this, &DeeplinkCommandDispatcher::AddCommand);
}

std::optional<DeeplinkCommand> DeeplinkCommandDispatcher::TryExecuteAny(DeeplinkType type) {
    if (!HasCommand(type)) {
        return std::nullopt;
    }
    // A copy, since the reference points into the list that the next line destroys.
    DeeplinkCommand command = GetLastCommand(type);
    ClearCommandBuffer(type);
    return command;
}

}  // namespace plonx
