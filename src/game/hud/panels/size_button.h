#pragma once

#include "game/hud/panels/base_tween_delta_animation.h"
#include "game/hud/panels/model_view.h"
#include "game/hud/panels/size_button_view_model.h"

namespace plonx {

/// The content of a size button that keeps its own size.
class EquipmentSizeButton : public ModelView<SizeButtonViewModel> {
public:
    Ref<UiText> Text;

protected:
    void Show(const SizeButtonViewModel& model) override {
        Image->Sprite = model.Sprite();
        Text->SetText(model.Text());
    }
};

/// The content of a size button that is as wide as the cells of its list.
class SizeButton final : public EquipmentSizeButton {
public:
    BaseTweenDeltaAnimation SizeButtonAnimation;

private:
    void Show(const SizeButtonViewModel& model) override {
        EquipmentSizeButton::Show(model);
        SizeButtonAnimation.MainListAnimation(model.IsFullSize(), RectTransform());
    }
};

}  // namespace plonx
