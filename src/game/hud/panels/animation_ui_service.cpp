/*
 * Slides and fades side panels through one helper, to which the two levels pass their own end
 * positions and times. The first level moves between -150 and 0 and the second between 0 and 150,
 * so the items rest closed at the x where the list of groups stands open.
 */
#include "game/hud/panels/animation_ui_service.h"

#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/ui_tweens.h"

namespace plonx {

namespace {

void Slide(Node& panel, FadeGroup& group, float x, bool opens, float seconds) {
    TweenLocalX(panel, x, seconds).SetEase(AnimationUiService::BasePanelEasy);
    TweenAlpha(group, opens ? 1 : 0, seconds).SetEase(AnimationUiService::BaseFadeEasy);
    // This takes effect at once, not at the end of the tweens. A closing panel therefore lets hits
    // through while it is still fading, and an opening one takes them before it has arrived.
    group.BlocksRays = opens;
}

}  // namespace

void FirstLevelPanelAnimation::OpenAnimation(Node& obj, FadeGroup& canvasGroup, bool /*fullSize*/) const {
    Slide(obj, canvasGroup, 0, true, BaseSpeedAnimation);
    // The helper leaves this flag alone, so opening sets it here. Closing does not clear it and
    // relies on the rays being let through.
    canvasGroup.Interactable = true;
}

void FirstLevelPanelAnimation::CloseAnimation(Node& obj, FadeGroup& canvasGroup, bool /*fullSize*/) const {
    Slide(obj, canvasGroup, -BaseCellWidth, false, BaseSpeedAnimation);
}

void FirstLevelPanelAnimation::ForceCloseAnimation(Node& obj, FadeGroup& canvasGroup) const {
    Slide(obj, canvasGroup, -BaseCellWidth, false, 0);
}

void SecondLevelPanelAnimation::OpenAnimation(Node& obj, FadeGroup& canvasGroup, bool fullSize) const {
    Slide(obj, canvasGroup, BaseCellWidth, true, fullSize ? LongSpeedAnimation : BaseSpeedAnimation);
}

void SecondLevelPanelAnimation::CloseAnimation(Node& obj, FadeGroup& canvasGroup, bool fullSize) const {
    Slide(obj, canvasGroup, 0, false, fullSize ? LongSpeedAnimation : BaseSpeedAnimation);
}

void SecondLevelPanelAnimation::ForceCloseAnimation(Node& obj, FadeGroup& canvasGroup) const {
    Slide(obj, canvasGroup, 0, false, 0);
}

}  // namespace plonx
