/*
 * Fills, opens and closes the row of swatches. SetupButtons makes and subscribes to one swatch for
 * each look, and a click on one runs Choose, which records the look and closes the row. Awake has
 * to run before either, because it finds the size fitter and notes the content's authored size.
 */
#include "game/objects/variants/sprites_changer_button_manager.h"

#include "engine/ui/ui_tweens.h"
#include "game/input_ui/lists/scroll_border.h"
#include "game/objects/catalogue/object_data.h"

namespace plonx {
namespace {

constexpr float SlideSeconds = 0.3f;

}  // namespace

void SpritesChangerButtonManager::SetupButtons(const ObjectData& objectData) {
    // Opening a row that is already open would otherwise add a second set of swatches.
    DestroyButtons();
    _library = objectData.ObjectImagesDataLibrary;
    for (const ObjectImagesData& look : _library->ObjectImagesDatas) {
        auto& swatch = Instantiate(_spriteChangerButton, *_initContainer).RequireComponent<SpriteChangerButton>();
        swatch.Init(look);
        swatch.SpriteChangerButtonCLicked.Subscribe(this, &SpritesChangerButtonManager::Choose);
        _buttons.emplace_back(swatch);
    }
    // Ten swatches still widen the content to fit; with eleven it keeps its width.
    _contentSizeFitter->FitsWidth = _buttons.size() <= MaxButtonsWithoutFilter;
    SetScrollable(true);
    Slide(0, 1, Ease::OutQuint);
}

void SpritesChangerButtonManager::CloseButtons() {
    // The fitter is switched off before the size is restored, so that it does not fit the width to
    // the swatches again.
    _contentSizeFitter->FitsWidth = false;
    _content->SetSize(_originalSize);
    // The panel leaves to the left by its own width: one 300 wide ends at x = -300, fully
    // transparent.
    Slide(-UiRect::Of(CanvasGroup->GetNode()).Width(), 0, Ease::OutExpo);
    _library = nullptr;
    DestroyButtons();
    SetScrollable(false);
}

void SpritesChangerButtonManager::ShowChosen(const ObjectImagesData& look) {
    PaintSwatch(*Image, look);
    _checkmark->SetActive(!look.UseSprite);
}

void SpritesChangerButtonManager::Awake() {
    _originalSize = _content->Size();
    _contentSizeFitter = _content->GetNode().EnsureComponent<SizeFitter>();
    _contentSizeFitter->FitsWidth = false;
    SetScrollable(false);
}

void SpritesChangerButtonManager::Choose(SpriteChangerButton& /*swatch*/, const ObjectImagesData& look) {
    ShowChosen(look);
    // The look belongs to the swatch that was clicked, and CloseButtons destroys the swatches and
    // lets go of the library, so both are used before it.
    _library->Choose(look.Id);
    CloseButtons();
}

void SpritesChangerButtonManager::Slide(float x, float alpha, Ease fade) {
    TweenLocalX(CanvasGroup->GetNode(), x, SlideSeconds).SetEase(Ease::OutQuint);
    TweenAlpha(*CanvasGroup, alpha, SlideSeconds).SetEase(fade);
}

void SpritesChangerButtonManager::SetScrollable(bool isScrollable) {
    _scrollBorder->SetEnabled(isScrollable);
    _scrollBorder->GetNode().RequireComponent<FadeGroup>().BlocksRays = isScrollable;
    if (!isScrollable) {
        _scrollBorder->Left->SetActive(false);
        _scrollBorder->Right->SetActive(false);
    }
}

void SpritesChangerButtonManager::DestroyButtons() {
    // The member list is emptied first, so SpriteChangerButtons does not give out a swatch that is
    // being destroyed.
    for (const Ref<SpriteChangerButton>& swatch : std::exchange(_buttons, {})) {
        swatch->SpriteChangerButtonCLicked.Unsubscribe(this);
        swatch->GetNode().Destroy();
    }
}

}  // namespace plonx
