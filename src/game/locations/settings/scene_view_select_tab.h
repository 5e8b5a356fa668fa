#pragma once

#include <memory>

#include "game/input_ui/controls/tab_group.h"

namespace plonx {

class LocationOnSceneBuilderService;
class ParallaxButton;
class ParallaxButtonBuilder;
struct SceneViewData;
struct SceneViewDataLibrary;

/// Lets the player pick the location's look. No button is marked until one has been picked here.
class SceneViewSelectTab final : public TabWindow {
public:
    Ref<ParallaxButtonBuilder> _buttonBuilder;
    std::shared_ptr<SceneViewDataLibrary> _sceneViewDataLibrary;
    /// What going back hides.
    Ref<Node> _window;

    const std::shared_ptr<SceneViewData>& CurrentSceneViewData() const { return _currentSceneViewData; }
    /// Applies the view that was picked last, if any.
    void SetSceneView();

    void OnButtonSaveClick() { SetSceneView(); }
    void OnButtonBackClick() { _window->SetActive(false); }
    void OnButtonExitClick();

private:
    void Construct(Container& container) override;
    void Awake() override;
    void Pick(ParallaxButton& picked, const std::shared_ptr<SceneViewData>& view);

    Ref<LocationOnSceneBuilderService> _locationBuilder;
    std::shared_ptr<SceneViewData> _currentSceneViewData;
};

}  // namespace plonx
