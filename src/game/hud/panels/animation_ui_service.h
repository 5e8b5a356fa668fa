#pragma once

#include "engine/animation/ease.h"
#include "game/common/prelude.h"

namespace engine {
class FadeGroup;
}  // namespace engine

namespace plonx {

/// Slides a side panel along its local x and fades it, on unscaled time. A closed panel takes no hits.
class AnimationUiService {
public:
    static constexpr Ease BasePanelEasy = Ease::OutQuint;
    static constexpr Ease BaseFadeEasy = Ease::OutExpo;
    static constexpr float BaseSpeedAnimation = 0.3f;
    static constexpr float LongSpeedAnimation = 0.4f;
    /// How far a panel slides.
    static constexpr float BaseCellWidth = 150;

    virtual ~AnimationUiService() = default;

    virtual void OpenAnimation(Node& obj, FadeGroup& canvasGroup, bool fullSize) const = 0;
    virtual void CloseAnimation(Node& obj, FadeGroup& canvasGroup, bool fullSize) const = 0;
    /// Closes it in the next update of the tweens.
    virtual void ForceCloseAnimation(Node& obj, FadeGroup& canvasGroup) const = 0;
};

/// For a list of groups, which is open at x 0 and closed one cell to the left. The size makes no difference.
class FirstLevelPanelAnimation final : public AnimationUiService {
public:
    void OpenAnimation(Node& obj, FadeGroup& canvasGroup, bool fullSize) const override;
    void CloseAnimation(Node& obj, FadeGroup& canvasGroup, bool fullSize) const override;
    void ForceCloseAnimation(Node& obj, FadeGroup& canvasGroup) const override;
};

/// For the items of one group, which are closed at x 0 and open one cell to the right. At full size they are slower.
class SecondLevelPanelAnimation final : public AnimationUiService {
public:
    void OpenAnimation(Node& obj, FadeGroup& canvasGroup, bool fullSize) const override;
    void CloseAnimation(Node& obj, FadeGroup& canvasGroup, bool fullSize) const override;
    void ForceCloseAnimation(Node& obj, FadeGroup& canvasGroup) const override;
};

}  // namespace plonx
