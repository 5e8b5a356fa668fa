/*
 * Brings the launch link and later links through one handler, which cuts out the query, parses it
 * and fires the result on the signal bus.
 */
#include "game/app/deeplinks/deeplink_service.h"

#include "engine/platform/platform.h"
#include "game/app/deeplinks/deeplink_command.h"
#include "game/common/utilities/split.h"

namespace plonx {

DeeplinkService::DeeplinkService(SignalBus& signalBus) : _signalBus(signalBus) {
    Platform::OnLinkActivated().Subscribe(this, &DeeplinkService::OnDeepLinkActivated);
    if (!Platform::LaunchLink().empty()) {
        OnDeepLinkActivated(Platform::LaunchLink());
    }
}

void DeeplinkService::OnDeepLinkActivated(const std::string& link) {
    const std::vector<std::string> pieces = Split(link, '?');
    DeeplinkCommand command;
    try {
        command.DefineType(pieces.size() > 1 ? pieces[1] : link);
    } catch (const std::invalid_argument& error) {
        Log::Exception(error);
        return;
    }
    // A link that parses but holds no known key is fired too, as a command of type Empty.
    _signalBus.Fire(command);
}

}  // namespace plonx
