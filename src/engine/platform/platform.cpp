/*
 * Gives the game its view of the machine by passing questions to the current Device, and keeps the
 * run's own facts, such as focus, launch link and frame rate, in one PlatformState behind State().
 * Whoever runs the game fills that state through the setters, and until then its defaults answer.
 * SetFocus is the one setter that also tells listeners. The installation id is kept apart, in a
 * file of the data folder.
 */
#include "engine/platform/platform.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ranges>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/input/input_state.h"
#include "engine/platform/ad_sdk.h"
#include "engine/platform/simulated_device.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"
#include "engine/storage/guid.h"
#include "engine/storage/storage.h"

namespace engine {
namespace {

struct PlatformState {
    std::shared_ptr<engine::Device> Device = std::make_shared<SimulatedDevice>();
    std::unique_ptr<HouseAdSdk> Ads;
    std::string LaunchLink;
    bool HasFocus = true;
    bool IsDebugRun = false;
    int TargetFrameRate = 120;
    Event<bool> OnFocusChanged;
    Event<const std::string&> OnLinkActivated;
};

PlatformState& State() {
    return PerRun<PlatformState>();
}

bool IsWebAddress(const std::string& address) {
    const bool hasControls = std::ranges::any_of(address, [](unsigned char letter) { return letter < ' '; });
    return !hasControls && (address.starts_with("http://") || address.starts_with("https://"));
}

}  // namespace

bool Platform::OpenUrl(const std::string& address) {
    // Addresses are not logged: one may carry a login code.
    if (!IsWebAddress(address)) {
        Log::Warning("Refused to open an address that is not http or https");
        return false;
    }
    if (!State().Device->OpenInBrowser(address)) {
        Log::Warning("The browser could not be opened");
        return false;
    }
    return true;
}

AdSdk& Platform::Ads() {
    return HouseAds();
}

HouseAdSdk& Platform::HouseAds() {
    auto& ads = State().Ads;
    if (!ads) {
        ads = std::make_unique<HouseAdSdk>();
    }
    return *ads;
}

bool Platform::IsNetworkReachable() {
    return State().Device->IsNetworkReachable();
}

std::optional<UpdateAvailability> Platform::CheckForUpdate() {
    return State().Device->CheckForUpdate();
}

Rect Platform::SafeArea() {
    return State().Device->SafeArea(Screen::Size());
}

bool Platform::IsSoftKeyboardVisible() {
    return SoftKeyboardHeight(false) > 0;
}

int Platform::SoftKeyboardHeight(bool includeInput) {
    return State().Device->SoftKeyboardHeight(includeInput);
}

FileShown Platform::ShowInFileManager(const std::filesystem::path& file) {
    return State().Device->ShowInFileManager(file);
}

std::string Platform::Clipboard() {
    return State().Device->Clipboard();
}

void Platform::SetClipboard(const std::string& text) {
    State().Device->SetClipboard(text);
}

std::string Platform::PicturesFolder() {
    return State().Device->PicturesFolder();
}

std::string Platform::VersionText() {
    return PLONX_VERSION;
}

// A kept id is used only when it has the form of a GUID: 36 characters, hyphens at 8, 13, 18 and
// 23, hexadecimal digits elsewhere. Any other text is replaced by a new id. When the file cannot
// be written the caller still gets an id, but none is held in memory, so the next call makes
// another.
std::string Platform::DeviceUniqueIdentifier() {
    constexpr std::string_view FileName = "device-id";
    constexpr std::size_t GuidLength = 36;
    const std::filesystem::path path = Storage::DataFolder() / FileName;
    std::string id = ReadFile(path).value_or("");
    const auto isGuidCharacter = [&id](std::size_t i) {
        const bool isHyphen = i == 8 || i == 13 || i == 18 || i == 23;
        return isHyphen ? id[i] == '-' : std::isxdigit(static_cast<unsigned char>(id[i])) != 0;
    };
    // The length is tested first, because isGuidCharacter reads places 0 to 35 without a check of
    // its own.
    if (id.size() == GuidLength && std::ranges::all_of(std::views::iota(std::size_t{0}, GuidLength), isGuidCharacter)) {
        return id;
    }
    id = NewGuid();
    try {
        WriteFile(path, id);
    } catch (const std::exception& error) {
        Log::Error("The id of this installation cannot be kept");
        Log::Exception(error);
    }
    return id;
}

bool Platform::HasFocus() {
    return State().HasFocus;
}

Event<bool>& Platform::OnFocusChanged() {
    return State().OnFocusChanged;
}

const std::string& Platform::LaunchLink() {
    return State().LaunchLink;
}

Event<const std::string&>& Platform::OnLinkActivated() {
    return State().OnLinkActivated;
}

bool Platform::IsDebugRun() {
    return State().IsDebugRun;
}

int Platform::TargetFrameRate() {
    return State().TargetFrameRate;
}

void Platform::SetTargetFrameRate(int framesPerSecond) {
    State().TargetFrameRate = framesPerSecond;
}

// The device must not be null, since the other methods call it without a check.
void Platform::UseDevice(std::shared_ptr<Device> device) {
    State().Device = std::move(device);
}

// The reference is good only as long as the state keeps this device.
SimulatedDevice& Platform::Simulate() {
    const auto device = std::make_shared<SimulatedDevice>();
    UseDevice(device);
    return *device;
}

void Platform::SetLaunchLink(std::string link) {
    State().LaunchLink = std::move(link);
}

void Platform::SetDebugRun(bool debug) {
    State().IsDebugRun = debug;
}

// Input is released before the event fires, so listeners find nothing held down, and HasFocus
// already gives the new value. Two calls with false in a row release input twice but fire the
// event once.
void Platform::SetFocus(bool focused) {
    if (!focused) {
        InputState::Current().ReleaseAll();
    }
    if (std::exchange(State().HasFocus, focused) != focused) {
        Errors::Guard("a change of focus", [focused] { State().OnFocusChanged.Fire(focused); });
    }
}

}  // namespace engine
