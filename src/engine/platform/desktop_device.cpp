#include "engine/platform/desktop_device.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/storage/settings_file.h"

namespace engine {
namespace {

constexpr std::chrono::seconds NetworkCheckInterval{2};

bool IsConnection(const ifaddrs& address) {
    const bool internet =
        address.ifa_addr && (address.ifa_addr->sa_family == AF_INET || address.ifa_addr->sa_family == AF_INET6);
    return internet && (address.ifa_flags & IFF_RUNNING) != 0 && (address.ifa_flags & IFF_LOOPBACK) == 0;
}

/// Looks at the machine's own interfaces, so that asking sends nothing.
bool HasConnection() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return false;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* address = first; address; address = address->ifa_next) {
        if (IsConnection(*address)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool DesktopDevice::IsLoopbackServer(std::string_view root) {
    for (const std::string_view host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        if (root.starts_with(host) &&
            (root.size() == host.size() || root[host.size()] == ':' || root[host.size()] == '/')) {
            return true;
        }
    }
    return false;
}

bool DesktopDevice::OpenInBrowser(const std::string& address) {
    // SDL passes the address to the desktop's opener as one argument, with no shell between.
    return SDL_OpenURL(address.c_str()) == 0;
}

bool DesktopDevice::IsNetworkReachable() {
    const auto now = std::chrono::steady_clock::now();
    if (now >= _nextNetworkCheck) {
        _reachable = HasConnection() || IsLoopbackServer(SettingsFile::Get("ServerRoot"));
        _nextNetworkCheck = now + NetworkCheckInterval;
    }
    return _reachable;
}

std::optional<UpdateAvailability> DesktopDevice::CheckForUpdate() {
    const std::string setting = SettingsFile::Get("UpdateAvailability");
    const bool isNumber = setting.size() == 1 && setting[0] >= '0' && setting[0] <= '3';
    return isNumber ? static_cast<UpdateAvailability>(setting[0] - '0') : UpdateAvailability::UpdateNotAvailable;
}

std::string DesktopDevice::Clipboard() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::string DesktopDevice::PicturesFolder() {
    // The desktop's own setting wins; most desktops name the folder so in the home folder.
    if (const char* named = std::getenv("XDG_PICTURES_DIR"); named && named[0] == '/') {
        return named;
    }
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        return {};
    }
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(home) / "Pictures";
    return std::filesystem::is_directory(folder, error) ? folder.string() : std::string();
}

}  // namespace engine
