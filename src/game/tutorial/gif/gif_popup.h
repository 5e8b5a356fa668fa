#pragma once

#include <string>

#include "game/input_ui/popups/base_window.h"
#include "game/tutorial/gif/bytes_gif_container.h"

namespace engine {
class AnimatedImage;
class FadeGroup;
class UiButton;
class UiText;
}  // namespace engine

namespace plonx {

class BaseOpenTutorialButton;

/// A window that plays one animation of the store, with a title and a text.
class GifPopup : public BaseWindow {
public:
    std::string nameGif;
    Ref<AnimatedImage> animatedImage;
    /// Optional: the opacity of the animation.
    Ref<FadeGroup> _gifImage;
    BytesGifContainerPtr _gifContainer;
    /// Optional.
    Ref<UiText> _title;
    Ref<UiText> _description;

    void SetText(const std::string& title, const std::string& description);
    /// Stores the name and, unless it is empty, plays it.
    void SetGif(const std::string& path);
    /// Plays the stored animation again, unless there is none.
    void PlayGif();
    /// Shows the animation of that name on a player, from the next frame. A name that the store lacks fails, and the
    /// player keeps what it showed.
    Task<> PlayGif(std::string name, Ref<AnimatedImage> player);

    void OpenPanel() override {}
};

/// The hub's last page, whose button leads away from the game.
class ImitateGifPopup final : public GifPopup {
public:
    Ref<UiButton> _button;

    UiButton& GetButton() const { return *_button; }
};

/// An animation with a button into the knowledge base.
class RoadSignGifAnimation : public GifPopup {
public:
    Ref<BaseOpenTutorialButton> tutorialButton;

    void OpenPanel() override;
    void SetTutorialPath(const std::string& path);
};

/// The hint that a step of the tour shows before the player acts. Closing it, by either button, fades it out and
/// destroys it, so the next request makes a new one.
class PopupRoadSign final : public RoadSignGifAnimation {
public:
    Ref<UiButton> actionButton;
    Ref<FadeGroup> _canvasGroup;
    float _timeFade = 0.3f;

    void OpenPanel() override;
    void HideLearnButton();
    /// Ends once the popup has gone or been switched off.
    Task<> AwaitClose();
    void OnCloseButtonClicked() override;
    void DestroyAll();

protected:
    void OnAwake() override;

private:
    void OnDisable() override;
    Routine OpenFade();

    Completion<> _closed;

    bool _isClosing = false;
};

}  // namespace plonx
