#pragma once

#include <memory>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_rect.h"
#include "game/objects/variants/sprite_changer_button.h"

namespace plonx {

class ObjectData;
class ScrollBorder;

/// The row of swatches that slides out of a library item whose object has several looks. A choice holds for the objects
/// that are spawned afterwards.
class SpritesChangerButtonManager final : public Component {
public:
    /// With more swatches than this the row keeps its authored width, and scrolls.
    static constexpr std::size_t MaxButtonsWithoutFilter = 10;

    /// The item's own button, whose image shows the chosen look. The item opens and closes the row with it.
    Ref<UiButton> Button;
    Ref<UiImage> Image;
    /// On the panel that slides.
    Ref<FadeGroup> CanvasGroup;
    /// Its node also carries the scroll view and a `FadeGroup`.
    Ref<ScrollBorder> _scrollBorder;
    TemplatePtr _spriteChangerButton;
    /// On the item's button while the chosen look has no picture.
    Ref<Node> _checkmark;
    Ref<Node> _initContainer;
    Ref<UiRect> _content;

    bool IsOpened() const { return _library != nullptr; }
    const std::vector<Ref<SpriteChangerButton>>& SpriteChangerButtons() const { return _buttons; }

    /// Opens the row with a swatch for each of the object's looks, which it must have.
    void SetupButtons(const ObjectData& objectData);
    void CloseButtons();
    /// Shows a look on the item's button.
    void ShowChosen(const ObjectImagesData& look);

private:
    void Awake() override;
    void Choose(SpriteChangerButton& swatch, const ObjectImagesData& look);
    void Slide(float x, float alpha, Ease fade);
    void SetScrollable(bool isScrollable);
    void DestroyButtons();

    std::shared_ptr<ObjectImagesDataLibrary> _library;
    std::vector<Ref<SpriteChangerButton>> _buttons;
    Ref<SizeFitter> _contentSizeFitter;
    Vec2 _originalSize{0, 0};
};

}  // namespace plonx
