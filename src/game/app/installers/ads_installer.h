#pragma once

#include "engine/injection/container.h"
#include "game/services/consent/gdpr_service.h"

namespace plonx {

/// Binds the player's consents.
struct AdsInstaller {
    GDPRService& _gdprService;

    void Install(Container& container) const { container.BindInstance(_gdprService).Eager(); }
};

}  // namespace plonx
