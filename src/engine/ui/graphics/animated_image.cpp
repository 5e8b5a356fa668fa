/*
 * Shows a list of frames in turn from a coroutine that `Play` starts and `Stop` ends. Stopping
 * leaves the last picture and frame index in place.
 */
#include "engine/ui/graphics/animated_image.h"

#include "engine/scene/node.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_tweens.h"

namespace engine {

void AnimatedImage::Play(std::vector<AnimationFrame> frames) {
    Stop();
    if (frames.empty()) {
        return;
    }
    _loop = Loop(std::move(frames));
}

void AnimatedImage::Stop() {
    _loop.Stop();
}

// Taken by value, so that the coroutine owns the frames while it is suspended.
Routine AnimatedImage::Loop(std::vector<AnimationFrame> frames) {
    _current = 0;
    Show(frames.front());
    if (auto* image = GetNode().GetComponent<UiImage>()) {
        image->Color = Color{0, 0, 0, 1};
        TweenColor(*image, Color{1, 1, 1, 1}, FadeSeconds);
    }
    // A single picture needs no timer. The routine ends here, while the fade runs on separately.
    if (frames.size() == 1) {
        co_return;
    }
    for (;;) {
        co_await RealSeconds(frames[static_cast<size_t>(_current)].Delay);
        _current = (_current + 1) % static_cast<int>(frames.size());
        Show(frames[static_cast<size_t>(_current)]);
    }
}

void AnimatedImage::Show(const AnimationFrame& frame) {
    if (auto* image = GetNode().GetComponent<UiImage>()) {
        image->Sprite = frame.Sprite;
    }
}

}  // namespace engine
