#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/injection/signal_bus.h"
#include "game/app/deeplinks/deeplink_command.h"
#include "game/common/prelude.h"

namespace plonx {

/// Keeps the commands of links, by type, until the scene manager can run them.
class DeeplinkCommandDispatcher final : public Object {
public:
    explicit DeeplinkCommandDispatcher(SignalBus& signalBus);

    void AddCommand(const DeeplinkCommand& command) { _commands[command.DeeplinkType].push_back(command); }
    bool HasCommand(DeeplinkType type) const { return _commands.contains(type); }
    /// Throws when there is none.
    const DeeplinkCommand& GetLastCommand(DeeplinkType type) const { return _commands.at(type).back(); }
    void ClearCommandBuffer(DeeplinkType type) { _commands.erase(type); }
    /// Takes the newest command of the type, for the caller to execute, and drops the older ones.
    std::optional<DeeplinkCommand> TryExecuteAny(DeeplinkType type);

private:
    std::map<DeeplinkType, std::vector<DeeplinkCommand>> _commands;
};

}  // namespace plonx
