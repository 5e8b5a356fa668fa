#include "game/services/consent/gdpr_popup.h"

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_button.h"
#include "game/services/analytics/analytics_first_time.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/consent/gdpr_service.h"

namespace plonx {

void GDPRPopup::ClosePopup() {
    // Two fingers may click in one frame, and the popup lasts to the end of it.
    if (IsBeingDestroyed()) {
        return;
    }
    GetNode().Destroy();
    OnClosed.Fire();
}

void GDPRPopup::OnOkClicked() {
    _gDPRService->GdprAccpted();
    ClosePopup();
}

void GDPRPopup::Construct(Container& container) {
    container.Fill(_gDPRService);
}

void GDPRPopup::Start() {
    AnalyticsFirstTime::CreateStepAwaiter("001");
    if (_gDPRService->PrivacyAccepted()) {
        ClosePopup();
        return;
    }
    AnalyticsManager::LogOpenGdprPopup();
    _okButton->OnClick.Subscribe(this, &GDPRPopup::OnOkClicked);
}

}  // namespace plonx
