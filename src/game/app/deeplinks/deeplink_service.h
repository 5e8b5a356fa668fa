#pragma once

#include <string>

#include "engine/injection/signal_bus.h"
#include "game/common/prelude.h"

namespace plonx {

/// Fires a `DeeplinkCommand` for the link that started the game, and for each that arrives later.
class DeeplinkService final : public Object {
public:
    explicit DeeplinkService(SignalBus& signalBus);

    /// A malformed link is logged and dropped.
    void OnDeepLinkActivated(const std::string& link);

private:
    SignalBus& _signalBus;
};

}  // namespace plonx
