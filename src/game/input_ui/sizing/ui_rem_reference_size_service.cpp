/*
 * Keeps the reference length in step with the interface's scale factor: a factor of 1.5 makes it
 * 210 pixels.
 */
#include "game/input_ui/sizing/ui_rem_reference_size_service.h"

#include "game/input_ui/windows/supreme_windows_controller.h"

namespace plonx {

UIRemReferenceSizeService::UIRemReferenceSizeService(SupremeWindowsController& windows)
    : _currentRealReferenceValue(windows.ScaleFactor() * DefaultSize) {
    windows.OnCanvasScaleChanged.Subscribe(this, &UIRemReferenceSizeService::OnCanvasScaleChanged);
}

void UIRemReferenceSizeService::OnCanvasScaleChanged(float scaleFactor) {
    _currentRealReferenceValue = scaleFactor * DefaultSize;
    // Listeners read the value back during this call, so it is stored first.
    OnReferenceValueChanged.Fire();
}

}  // namespace plonx
