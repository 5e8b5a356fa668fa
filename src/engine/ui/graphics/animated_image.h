#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/render/textures/sprite.h"
#include "engine/scene/component.h"

namespace engine {

class UiImage;

/// One picture of an animation and how long it stays, in seconds of real time.
struct AnimationFrame {
    SpritePtr Sprite;
    float Delay = 0.1f;
};

/// Plays a list of frames in a loop on the `UiImage` of its node. Each play fades the picture in from black; a second
/// `Play` starts the new animation from its first frame.
class AnimatedImage final : public Component {
public:
    static constexpr float FadeSeconds = 0.3f;

    void Play(std::vector<AnimationFrame> frames);
    void Stop();

    /// The frame now shown, or -1 before the first play.
    int CurrentFrame() const { return _current; }
    bool IsPlaying() const { return _loop.IsRunning(); }

private:
    Routine Loop(std::vector<AnimationFrame> frames);
    void Show(const AnimationFrame& frame);

    Routine _loop;
    int _current = -1;
};

}  // namespace engine
