/*
 * Turns the command line into one of two runs: the game in a window, or a single desktop reminder
 * without one. `Run` parses the options, hands them to `Play` or `Remind`, and turns what they
 * throw into an exit code. `Play` builds the window, sound and runtime, connects the engine's
 * services to them, starts the game and stays in `RunFrames` until the event pump stops. `Remind`
 * shows one scheduled notification and, on a click, starts this program again on the same data
 * folder.
 */
#include "engine/platform/application.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>
#include <utility>

#include <CLI/CLI.hpp>

#include "engine/audio/audio.h"
#include "engine/audio/sound_device.h"
#include "engine/core/errors.h"
#include "engine/core/heap_tuning.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/desktop_device.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/link_forwarding.h"
#include "engine/platform/local_notifications.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen_size.h"
#include "engine/render/display_window.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/render/textures/sprite.h"
#include "engine/storage/storage.h"

namespace engine {
namespace {

constexpr int IconSize = 128;

/// What the command line asks for.
struct LaunchOptions {
    std::string DataFolder;
    std::string Size = "1280x720";
    bool Fullscreen = false;
    bool Debug = false;
    std::string Link;
    // Matched against `LocalNotification::Data`. Any text here makes `Run` choose `Remind`, which
    // uses no other option but the data folder.
    std::string Remind;

    // The parser keeps references to these fields and fills them during `parse`, so this object
    // must live until parsing is done.
    void DescribeTo(CLI::App& parser) {
        parser.add_option("--data-dir", DataFolder, "Keep saves and settings in this folder")->type_name("DIR");
        // CLI11 takes an empty string from a check as success and other text as the error to
        // report, so a malformed size stops the run before `Play`.
        parser.add_option("--size", Size, "The size of the picture (default 1280x720)")
            ->type_name("WxH")
            ->check([](const std::string& text) { return std::string(ParseScreenSize(text) ? "" : ScreenSizeRule); });
        parser.add_flag("--fullscreen", Fullscreen, "Cover the display");
        parser.add_flag("--debug", Debug, "Turn the debug switch on");
        parser.add_option("--remind", Remind, "Only show the reminder with this data, and start the game on a click")
            ->type_name("DATA");
        parser.add_option("LINK", Link, "A link to follow once the game has started")->type_name("");
    }
};

void RunFrames(Runtime& runtime, DisplayWindow& window, LinkForwarding& links) {
    using Clock = FramePacer::Clock;
    EventPump events(window);
    FramePacer pacer;
    Clock::time_point frameStart = Clock::now();
    while (events.Pump()) {
        Errors::Guard("links", [&links] { links.Poll(); });
        // `exchange` stores the new start and hands back the old one, so a step runs from start to
        // start, sleep included: starts at 100 ms and 116 ms give 0.016 seconds.
        const Clock::time_point previousStart = std::exchange(frameStart, Clock::now());
        runtime.RunFrame(std::chrono::duration<float>(frameStart - previousStart).count());
        Errors::Guard("drawing", [&window] { window.Present(Rendering::Get().BuildFrame()); });
        // The target rate is read on each pass, so a change applies from the next wait. A time
        // already past returns at once, so a late frame is not delayed further.
        std::this_thread::sleep_until(pacer.NextFrame(Clock::now(), Platform::TargetFrameRate()));
    }
}

std::filesystem::path DataFolderOf(const Application& application, const LaunchOptions& options) {
    return options.DataFolder.empty() ? Storage::UserDataFolder(application.Name)
                                      : std::filesystem::path(options.DataFolder);
}

std::string ProgramPath() {
    std::error_code ignored;
    // With an error code the call yields an empty path on failure instead of throwing, and the
    // bare program name is returned.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return program.empty() ? std::string("plonx") : program.string();
}

/// What the service manager starts at a reminder's time: the reminder alone, and on its action the game, which then
/// knows that the reminder opened it.
void Remind(const Application& application, const LaunchOptions& options) {
    constexpr auto LongestShown = std::chrono::hours(1);
    constexpr auto PollInterval = std::chrono::milliseconds(100);
    const Runtime runtime({.IsDriven = false, .Seed = 0});
    const std::filesystem::path dataFolder = DataFolderOf(application, options);
    Storage::Open(dataFolder);
    const std::vector<LocalNotification> scheduled = LocalNotifications::Scheduled();
    const auto reminder = std::ranges::find(scheduled, options.Remind, &LocalNotification::Data);
    if (reminder == scheduled.end()) {
        // A reminder no longer scheduled ends the process quietly, with success.
        return;
    }
    const std::shared_ptr<NotificationDesktop> desktop =
        MakeSessionNotificationDesktop(application.Name, ProgramPath(), false);
    // One that cannot be shown now stays, for the game to show when it next runs.
    if (!desktop->Show(*reminder)) {
        return;
    }
    // Removed once shown, clicked or not, so that a later run does not find it again. `reminder`
    // points into the local list and stays valid.
    LocalNotifications::Remove(reminder->Id);
    const auto until = std::chrono::steady_clock::now() + LongestShown;
    while (desktop->IsShowing() && std::chrono::steady_clock::now() < until) {
        if (!desktop->TakeActivated().empty()) {
            // The started game gets only the data folder on its command line, so the reminder is
            // recorded first; the other way round, the game could look before it was there.
            LocalNotifications::SetLastIntent(*reminder);
            StartProgram({ProgramPath(), "--data-dir", dataFolder.string()}, false);
            return;
        }
        std::this_thread::sleep_for(PollInterval);
    }
}

void Play(const Application& application, const LaunchOptions& options) {
    const std::filesystem::path dataFolder = DataFolderOf(application, options);
    // A link that starts the program belongs to the game already running on the same folder, if there is one.
    const std::filesystem::path linkSocket = LinkForwarding::SocketPath(dataFolder);
    // Without a link nothing is forwarded and a new game opens. A link that no running game takes
    // is passed to `SetLaunchLink` below.
    if (!options.Link.empty() && LinkForwarding::Forward(linkSocket, options.Link)) {
        return;
    }
    TuneHeap();
    // The parser's check has already accepted this text, so `value` does not throw; the default
    // gives 1280 by 720.
    const Vec2Int size = ParseScreenSize(options.Size).value();
    // The window and the sound device outlive the run, whose objects use them to the last.
    DisplayWindow window({application.Title, size.x, size.y, options.Fullscreen});
    SoundDevice sound;
    Runtime runtime({.IsDriven = false, .Seed = std::random_device()()});

    // From here on the engine's parts are given what they work with, all before `Start`, so the
    // game finds them in place.
    Storage::Open(dataFolder);
    // Asked of the window rather than taken from `size`, since the two can differ when it covers
    // the display.
    Screen::SetSize(window.Width(), window.Height());
    Audio::SetOutput(sound.Output());
    Platform::UseDevice(std::make_shared<DesktopDevice>());
    LocalNotifications::UseDesktop(MakeSessionNotificationDesktop(application.Name, ProgramPath(), true));
    Platform::SetLaunchLink(options.Link);
    Platform::SetDebugRun(options.Debug);
    window.SetIcon(*Sprite::Load(application.Icon)->Rasterize(IconSize, IconSize));
    LinkForwarding links(linkSocket, application.Name);

    application.Start();
    RunFrames(runtime, window, links);
}

}  // namespace

int Application::Run(int argc, const char* const* argv) const {
    LaunchOptions options;
    CLI::App parser(Summary, Name);
    parser.set_version_flag("--version", Title + " " PLONX_VERSION);
    options.DescribeTo(parser);
    try {
        parser.parse(argc, argv);
        if (options.Remind.empty()) {
            Play(*this, options);
        } else {
            Remind(*this, options);
        }
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for `--help` and `--version`; `exit` prints the fitting text and
        // returns 0 for those. This handler must precede the wider one, which would log them as
        // failures.
        return parser.exit(error);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace engine
