#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/render/textures/texture.h"

namespace engine {

/// Plays a video file inside the game: its pictures into a texture, its sound through the mixer. It is driven by the
/// game's thread, which moves it on by the time that has passed.
class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;

    /// Shows the first picture, paused. False, with nothing open, when the file holds no video that can be read.
    virtual bool Open(const std::filesystem::path& path) = 0;
    /// Stops the sound and lets the file go.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    /// Plays on from where it stands, or from the start once it has reached the end.
    virtual void Play() = 0;
    /// Holds the picture and silences the sound.
    virtual void Pause() = 0;
    virtual bool IsPlaying() const = 0;
    /// Moves a playing video on; at the end it stops on the last picture.
    virtual void Advance(double seconds) = 0;

    /// The picture shown, which keeps its size while the file is open and changes its pixels in place; null when
    /// nothing is open.
    virtual const TexturePtr& Picture() const = 0;
    /// Seconds from the start.
    virtual double Position() const = 0;
    virtual double Duration() const = 0;
    /// The pictures shown since the file was opened.
    virtual std::int64_t FramesShown() const = 0;
    /// Seconds of sound that the file holds.
    virtual double SoundSeconds() const = 0;
};

/// The player over the machine's codec libraries.
std::unique_ptr<VideoPlayer> MakeVideoPlayer();

}  // namespace engine
