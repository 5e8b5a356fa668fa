/*
 * Fades a page in and out through the alpha of its group, and resets its scroll position.
 */
#include "game/hud/settings/setting_panel_controller.h"

#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_tweens.h"

namespace plonx {

void SettingPanelController::FadeIn(float duration) {
    // Cleared before the node comes on, so that the page does not flash at the alpha an earlier
    // fade left.
    CanvasGroup->Alpha = 0;
    GetNode().SetActive(true);
    TweenAlpha(*CanvasGroup, 1, duration);
}

void SettingPanelController::FadeOut(float duration) {
    // The node goes off only when the tween has ended, or the fade would not be seen.
    TweenAlpha(*CanvasGroup, 0, duration).OnComplete(this, [this] { GetNode().SetActive(false); });
}

void SettingPanelController::NormalizeScrollRect() {
    if (ScrollRect->Vertical) {
        ScrollRect->SetNormalizedPosition(Axis::Vertical, 1);
    }
    if (ScrollRect->Horizontal) {
        ScrollRect->SetNormalizedPosition(Axis::Horizontal, 1);
    }
}

}  // namespace plonx
