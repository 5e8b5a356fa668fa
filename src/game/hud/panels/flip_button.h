#pragma once

#include "game/hud/panels/base_tween_delta_animation.h"
#include "game/hud/panels/model_view.h"
#include "game/hud/panels/size_button_view_model.h"

namespace plonx {

/// The content of the library's flip button. It is as wide as the cells, and faint while flipping is not offered.
class FlipButton final : public ModelView<FlipButtonViewModel> {
public:
    static constexpr float DisabledAlpha = 0.2f;

    Ref<UiText> Text;
    /// Active while the flip is on.
    Ref<Node> Mark;

    BaseTweenDeltaAnimation FlipButtonAnimation;

private:
    void Show(const FlipButtonViewModel& model) override {
        const float alpha = model.IsEnabled() ? 1 : DisabledAlpha;
        Image->Color.A = alpha;
        Text->Color.A = alpha;
        SetMirrored(*Image, model.IsFlip());
        Mark->SetActive(model.IsFlip());
        FlipButtonAnimation.MainListAnimation(model.IsFullSize(), RectTransform());
    }
};

}  // namespace plonx
