#include "game/locations/settings/parallax_button.h"

#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"

namespace plonx {

void ParallaxButton::Awake() {
    _parallaxButton->OnClick.Subscribe(this, [this] { ParallaxButtonClicked.Fire(*this, _sceneViewData); });
}

void ParallaxButton::Init(SpritePtr buttonSprite, std::shared_ptr<plonx::SceneViewData> sceneViewData) {
    _parallaxIconView->Sprite = std::move(buttonSprite);
    _sceneViewData = std::move(sceneViewData);
}

void ParallaxButtonBuilder::Initialize(const SceneViewDataLibrary& sceneViewDataLibrary) {
    for (const auto& view : sceneViewDataLibrary.ListSceneViewData) {
        auto& button = Instantiate(_locationBtnPrefab, *_initContainer).RequireComponent<ParallaxButton>();
        button.GetNode().SetName(view->ParallaxData->Name + "View");
        button.Init(view->ParallaxData->ButtonView, view);
        _buttons.emplace_back(button);
    }
}

}  // namespace plonx
