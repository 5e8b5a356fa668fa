#pragma once

#include <chrono>
#include <string_view>

#include "engine/platform/device.h"

namespace engine {

/// A Linux desktop: a real browser, network and clipboard, and no notch, soft keyboard or store.
class DesktopDevice final : public Device {
public:
    bool OpenInBrowser(const std::string& address) override;
    bool IsNetworkReachable() override;
    /// There is no store to ask: the setting "UpdateAvailability" may give the answer, as its number.
    std::optional<UpdateAvailability> CheckForUpdate() override;
    Rect SafeArea(Vec2 screenSize) override { return Rect{Vec2(0), screenSize}; }
    int SoftKeyboardHeight(bool) override { return 0; }
    std::string Clipboard() override;
    void SetClipboard(const std::string& text) override;
    std::string PicturesFolder() override;
    FileShown ShowInFileManager(const std::filesystem::path& file) override;

    /// Whether a game server at this address is on this machine, as a stand-in is, and so reached without a network.
    static bool IsLoopbackServer(std::string_view root);

private:
    bool _reachable = false;
    std::chrono::steady_clock::time_point _nextNetworkCheck;
};

}  // namespace engine
