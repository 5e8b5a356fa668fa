#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/platform/device.h"

namespace engine {

class AdSdk;
class HouseAdSdk;
class SimulatedDevice;

/// The game's view of the machine and of how it was started.
class Platform {
public:
    /// Opens an http or https address in the browser. Any other is refused, with a log line.
    static bool OpenUrl(const std::string& address);
    static bool IsNetworkReachable();
    static std::optional<UpdateAvailability> CheckForUpdate();
    /// In screen pixels from the bottom left.
    static Rect SafeArea();
    static bool IsSoftKeyboardVisible();
    static int SoftKeyboardHeight(bool includeInput);
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
    /// Where the gallery finds the player's pictures; empty when there is no such folder.
    static std::string PicturesFolder();
    static FileShown ShowInFileManager(const std::filesystem::path& file);
    /// The game's version, as the player is shown it.
    static std::string VersionText();

    /// A random GUID made once for the data folder and kept in it, which stands for this installation.
    static std::string DeviceUniqueIdentifier();

    /// The advertisement layer of the machine: house advertisements, in every kind of run.
    static AdSdk& Ads();
    /// The same layer, as a script or a test sees it.
    static HouseAdSdk& HouseAds();

    /// Whether the game's window has the player's attention. A run starts with it.
    static bool HasFocus();
    static Event<bool>& OnFocusChanged();

    /// The link that the game was started with, or nothing.
    static const std::string& LaunchLink();
    /// Raised for a link that arrives while the game runs.
    static Event<const std::string&>& OnLinkActivated();

    /// Whether the game was started with its debug switch on.
    static bool IsDebugRun();

    /// The most frames that a window shows in a second. It starts at 120, and 0 sets no limit.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // For whoever runs the game: the application, a script or a test.

    static void UseDevice(std::shared_ptr<Device> device);
    /// Puts a new simulated device in place and returns it. A run starts with one.
    static SimulatedDevice& Simulate();
    static void SetLaunchLink(std::string link);
    static void SetDebugRun(bool debug);
    /// Losing focus also releases all input.
    static void SetFocus(bool focused);
};

}  // namespace engine
