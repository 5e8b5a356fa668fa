/*
 * Plays the unlocking in two stages, first the bait's slide and then the lock's scaling and fading
 * together, and destroys the node afterwards.
 */
#include "game/hud/menu/picker/preset_locker.h"

#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"

namespace plonx {

Event<>& PresetLocker::OnClick() const {
    return _button->OnClick;
}

void PresetLocker::Hide() {
    TweenAnchoredY(*_bait, -_bait->Height(), _animationDuration).OnComplete(this, [this] {
        TweenScale(_lock->GetNode(), {_scale, _scale, 0}, _animationDuration).SetEase(Ease::InQuad);
        TweenAlpha(*_lock, 0, _animationDuration).SetEase(Ease::InElastic);
    });
}

Task<> PresetLocker::HideAndDestroy() {
    _button->Interactable = false;
    Hide();
    // Covers both stages, 1.25 + 1.25 = 2.5 seconds, in real time.
    co_await RealSeconds(_allAnimationsDuration);
    GetNode().Destroy();
}

}  // namespace plonx
