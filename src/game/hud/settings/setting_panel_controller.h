#pragma once

#include "game/common/prelude.h"

namespace engine {
class FadeGroup;
class ScrollView;
}  // namespace engine

namespace plonx {

/// One page of options in the settings popup.
class SettingPanelController final : public Component {
public:
    Ref<FadeGroup> CanvasGroup;
    Ref<ScrollView> ScrollRect;

    void FadeIn(float duration);
    /// Ends by switching its node off.
    void FadeOut(float duration);
    /// Scrolls to the top, or to the right end.
    void NormalizeScrollRect();
};

}  // namespace plonx
