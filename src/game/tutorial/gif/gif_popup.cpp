/*
 * Plays a named animation from the container and builds the road-sign hint on top of that. SetGif
 * stores the name and starts a coroutine that looks the frames up only after its wait. For the
 * hint, a close click fades the group out and then destroys the node, and OnDisable completes the
 * task that AwaitClose handed out.
 */
#include "game/tutorial/gif/gif_popup.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/animated_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "game/tutorial/knowledge/open_buttons.h"

namespace plonx {

void GifPopup::SetText(const std::string& title, const std::string& description) {
    if (_title) {
        _title->SetText(title);
    }
    if (_description) {
        _description->SetText(description);
    }
}

void GifPopup::SetGif(const std::string& path) {
    nameGif = path;
    PlayGif();
}

void GifPopup::PlayGif() {
    if (!nameGif.empty()) {
        PlayGif(nameGif, animatedImage);
    }
}

// Name and player are taken by value because they are used after the suspension, when the caller's
// own variables may be gone.
Task<> GifPopup::PlayGif(std::string name, Ref<AnimatedImage> player) {
    if (_gifImage) {
        _gifImage->Alpha = 0;
        TweenAlpha(*_gifImage, 1, 0);
    }
    co_await RealSeconds(0);
    const FramesContainer* frames = _gifContainer ? _gifContainer->GetFrameContainer(name) : nullptr;
    if (!frames) {
        Log::Error("No animation is named \"{}\"", name);
        co_return;
    }
    if (player) {
        player->Play(frames->ListFrames);
    }
}

void RoadSignGifAnimation::OpenPanel() {
    mainPanel->SetActive(true);
}

void RoadSignGifAnimation::SetTutorialPath(const std::string& path) {
    if (tutorialButton) {
        tutorialButton->SetPath(path);
    }
}

void PopupRoadSign::OnAwake() {
    GifPopup::OnAwake();
    if (actionButton) {
        actionButton->OnClick.Subscribe(this, [this] { OnCloseButtonClicked(); });
    }
    OpenFade();
}

void PopupRoadSign::OpenPanel() {
    RoadSignGifAnimation::OpenPanel();
    OpenFade();
}

void PopupRoadSign::HideLearnButton() {
    if (tutorialButton) {
        tutorialButton->GetNode().SetActive(false);
    }
}

Task<> PopupRoadSign::AwaitClose() {
    // Not a routine of the popup: it would end with it, and take its waiter along.
    if (!GetNode().IsActiveInHierarchy()) {
        // A popup that is already inactive has no further OnDisable to wait for, so the task is
        // completed here; otherwise the waiter would hang.
        _closed.Complete();
    }
    return _closed.AsTask();
}

void PopupRoadSign::OnDisable() {
    _closed.Complete();
}

void PopupRoadSign::OnCloseButtonClicked() {
    // Only the first call starts the fade, so a second click while it runs cannot queue another
    // destruction.
    if (std::exchange(_isClosing, true)) {
        return;
    }
    TweenAlpha(*_canvasGroup, 0, _timeFade).OnComplete(this, [this] { DestroyAll(); });
}

void PopupRoadSign::DestroyAll() {
    GetNode().Destroy();
}

Routine PopupRoadSign::OpenFade() {
    // Zeroed before the wait, so the popup does not flash at full opacity ahead of the fade.
    _canvasGroup->Alpha = 0;
    co_await RealSeconds(0.01f);
    TweenAlpha(*_canvasGroup, 1, _timeFade);
}

}  // namespace plonx
