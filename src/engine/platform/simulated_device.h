#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/device.h"

namespace engine {

/// The device of a run without a window: it answers as its fields say, and touches nothing outside the process.
class SimulatedDevice final : public Device {
public:
    bool NetworkReachable = true;
    std::optional<UpdateAvailability> Update = UpdateAvailability::UpdateNotAvailable;
    /// Empty is the whole screen.
    std::optional<Rect> SafeRect;
    int KeyboardHeight = 0;
    int KeyboardInputHeight = 0;
    std::string ClipboardText;
    /// Every page that the game has asked the browser for, oldest first.
    std::vector<std::string> OpenedAddresses;
    /// Every file that the game has asked the file manager to show, oldest first.
    std::vector<std::filesystem::path> ShownFiles;
    /// Empty: the device has no pictures.
    std::string Pictures;

    bool OpenInBrowser(const std::string& address) override;
    bool IsNetworkReachable() override { return NetworkReachable; }
    std::optional<UpdateAvailability> CheckForUpdate() override { return Update; }
    Rect SafeArea(Vec2 screenSize) override;
    int SoftKeyboardHeight(bool includeInput) override;
    std::string Clipboard() override { return ClipboardText; }
    void SetClipboard(const std::string& text) override { ClipboardText = text; }
    std::string PicturesFolder() override { return Pictures; }
    FileShown ShowInFileManager(const std::filesystem::path& file) override {
        ShownFiles.push_back(file);
        return FileShown::InFileManager;
    }
};

}  // namespace engine
