#include "engine/platform/desktop_device.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

namespace {

/// Starts a program with these arguments, with no shell between. Its exit status, or -1 when it did not start; without
/// `wait` it is reaped on a thread of its own and 0 stands for a start.
int RunProgram(const std::vector<std::string>& arguments, bool wait) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), ::environ) != 0) {
        return -1;
    }
    if (!wait) {
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
        return 0;
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// A file's address, with every byte but the unreserved ones escaped, so that it also stands safely inside quotes.
std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        if (std::isalnum(c) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            address += static_cast<char>(c);
        } else {
            address += fmt::format("%{:02X}", c);
        }
    }
    return address;
}

}  // namespace

FileShown DesktopDevice::ShowInFileManager(const std::filesystem::path& file) {
    const int shown =
        RunProgram({"gdbus", "call", "--session", "--timeout", "3", "--dest", "org.freedesktop.FileManager1",
                    "--object-path", "/org/freedesktop/FileManager1", "--method",
                    "org.freedesktop.FileManager1.ShowItems", "['" + FileAddress(file) + "']", ""},
                   true);
    if (shown == 0) {
        return FileShown::InFileManager;
    }
    return RunProgram({"xdg-open", file.parent_path().string()}, false) == 0 ? FileShown::FolderOpened : FileShown::No;
}

}  // namespace engine
