#pragma once

#include <memory>

#include "game/locations/data/scene_view_data.h"

namespace engine {
class UiButton;
class UiImage;
}  // namespace engine

namespace plonx {

/// The button of one scene view in the picker.
class ParallaxButton final : public Component {
public:
    Ref<UiButton> _parallaxButton;
    Ref<UiImage> _parallaxIconView;
    /// Active while the button is selected.
    Ref<Node> _clickChecker;

    Event<ParallaxButton&, const std::shared_ptr<plonx::SceneViewData>&> ParallaxButtonClicked;

    void Init(SpritePtr buttonSprite, std::shared_ptr<plonx::SceneViewData> sceneViewData);
    const std::shared_ptr<plonx::SceneViewData>& SceneViewData() const { return _sceneViewData; }
    bool IsSelected() const { return _clickChecker->IsActiveSelf(); }
    void SetSelected(bool isSelected) { _clickChecker->SetActive(isSelected); }

private:
    void Awake() override;

    std::shared_ptr<plonx::SceneViewData> _sceneViewData;
};

/// Makes a button for each scene view.
class ParallaxButtonBuilder final : public Component {
public:
    /// Has a `ParallaxButton` on its root.
    TemplatePtr _locationBtnPrefab;
    Ref<Node> _initContainer;

    void Initialize(const SceneViewDataLibrary& sceneViewDataLibrary);
    /// In the library's order.
    const std::vector<Ref<ParallaxButton>>& ParallaxButtons() const { return _buttons; }

private:
    std::vector<Ref<ParallaxButton>> _buttons;
};

}  // namespace plonx
