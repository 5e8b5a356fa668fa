#include "game/online/connectivity/connection_checker.h"

#include "engine/platform/platform.h"

namespace plonx {

void ConnectionChecker::CheckConnection() {
    if (_offlinePopup) {
        _offlinePopup->GetNode().SetActive(!Platform::IsNetworkReachable());
    }
}

void OfflinePopup::Start() {
    if (_okButton) {
        _okButton->OnClick.Subscribe(this, &OfflinePopup::OnOkButtonClicked);
    }
}

void OfflinePopup::OnOkButtonClicked() {
    for (const Ref<ConnectionChecker>& window : _windows) {
        if (window) {
            window->GetNode().SetActive(false);
        }
    }
    GetNode().SetActive(false);
}

}  // namespace plonx
