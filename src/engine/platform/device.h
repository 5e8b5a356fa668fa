#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

/// How a file was put before the player's eyes.
enum class FileShown {
    No,
    /// The file manager shows it, selected.
    InFileManager,
    /// Its folder was opened.
    FolderOpened,
};

/// What the place that the game came from says about a newer version.
enum class UpdateAvailability {
    Unknown = 0,
    UpdateNotAvailable = 1,
    UpdateAvailable = 2,
    DeveloperTriggeredUpdateInProgress = 3,
};

/// What the game asks of the machine that it runs on. A port to another kind of machine implements this; the game
/// reaches it through `Platform`.
class Device {
public:
    virtual ~Device() = default;

    /// Shows a page in the system's browser. The address has been checked to be http or https.
    virtual bool OpenInBrowser(const std::string& address) = 0;
    /// Whether there is any connection. It is asked every frame, so it must be cheap.
    virtual bool IsNetworkReachable() = 0;
    /// Empty when the question could not be answered.
    virtual std::optional<UpdateAvailability> CheckForUpdate() = 0;
    /// The part of a screen of this size that no notch or rounded corner hides, in pixels from the bottom left.
    virtual Rect SafeArea(Vec2 screenSize) = 0;
    /// The pixels that a soft keyboard covers, with or without its own input line; 0 while there is none.
    virtual int SoftKeyboardHeight(bool includeInput) = 0;
    virtual std::string Clipboard() = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Asks the file manager to show the file, else opens its folder.
    virtual FileShown ShowInFileManager(const std::filesystem::path& file) = 0;
    /// The folder of the player's own pictures, which the game may read from; empty when there is none.
    virtual std::string PicturesFolder() = 0;
};

}  // namespace engine
