#include "support/monkey_tour.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <stdexcept>

#include "authored/scenes/scenario_scene.h"
#include "engine/input/key.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_file.h"
#include "game/ads/daily/reward_scroller.h"
#include "game/ads/sdk/rewarded_ad_view.h"
#include "game/ads/tickets/tickets_window.h"
#include "game/app/scenes/custom_scene_manager.h"
#include "game/common/prelude.h"
#include "game/common/the.h"
#include "game/input_ui/menus/window_type.h"
#include "game/tutorial/welcome_popup.h"
#include "support/game_shortcuts.h"
#include "support/monkey.h"
#include "support/player.h"

namespace plonx {
namespace {

/// One of each kind: a character, a gun, a crate, a barrel, vehicles of the road, the air and the saucer's ray, a
/// mounted gun, animals, creatures, the machines and props that act on their own, and the season's flyer.
constexpr const char* Objects[] = {"Human",     "Pistol",     "Crate",         "Explosive Barrel", "Car",
                                   "Armed Car", "Helicopter", "Flying Saucer", "Mounted Gun",      "Cow",
                                   "Chicken",   "Bird",       "Chomper",       "Tornado",          "Propeller",
                                   "Firework",  "Mine",       "Flying Santa"};

/// The game is drawn this often, as only a drawn frame runs the drawing of what is on the screen.
constexpr float DrawingInterval = 5;

/// A full-screen advertisement may be closed after at most this long.
constexpr float LongestAdvertisement = 30;

/// Interstitials that may fall due while one wait goes on, before the wait gives up.
constexpr int MostAdvertisementsInAWait = 3;

bool HasGameServer() {
    return !engine::SettingsFile::Get("ServerRoot").empty();
}

}  // namespace

struct MonkeyTour::Stop {
    const char* Name;
    float Weight;
    std::function<void(MonkeyTour&, float)> Play;
    std::function<bool(const MonkeyTour&)> CanReach = [](const MonkeyTour&) { return true; };
};

const std::vector<MonkeyTour::Stop>& MonkeyTour::AllStops() {
    static const std::vector<Stop> stops = {
        {"tour", 8, &MonkeyTour::FirstStart, [](const MonkeyTour& tour) { return tour._isFirstStart; }},
        {"location", 30, &MonkeyTour::Location},
        {"daily rewards", 4, &MonkeyTour::DailyRewards},
        {"recorder", 6, &MonkeyTour::Recorder},
        {"advertisement", 4, &MonkeyTour::Advertisement},
        {"debug console", 5, &MonkeyTour::DebugConsole,
         [](const MonkeyTour& tour) { return tour._player.Options().Debug; }},
        {"tickets", 4, &MonkeyTour::Tickets},
        {"mod store", 6, [](MonkeyTour& tour, float seconds) { tour.StoreWindow("ModsToggle", "Mod store", seconds); },
         [](const MonkeyTour&) { return HasGameServer(); }},
        {"downloaded mods", 3,
         [](MonkeyTour& tour, float seconds) { tour.StoreWindow("ModsToggle", "Downloaded", seconds); },
         [](const MonkeyTour&) { return HasGameServer(); }},
        {"publishing", 4,
         [](MonkeyTour& tour, float seconds) { tour.StoreWindow("ModsToggle", "Publishing", seconds); },
         [](const MonkeyTour&) { return HasGameServer(); }},
        {"profile", 3, [](MonkeyTour& tour, float seconds) { tour.StoreWindow("ProfileToggle", "Profile", seconds); },
         [](const MonkeyTour&) { return HasGameServer(); }},
        {"knowledge base", 4, &MonkeyTour::KnowledgeBase},
        {"saucer level", 8, &MonkeyTour::SaucerLevel},
        {"slingshot level", 7, &MonkeyTour::SlingshotLevel},
    };
    return stops;
}

bool MonkeyTour::CanReach(const Stop& stop) const {
    return stop.CanReach(*this);
}

std::vector<std::string> MonkeyTour::Stops() const {
    std::vector<std::string> names;
    for (const Stop& stop : AllStops()) {
        if (CanReach(stop)) {
            names.emplace_back(stop.Name);
        }
    }
    return names;
}

void MonkeyTour::Play(std::string_view location, float seconds) {
    _location = location;
    GameShortcuts(_player).PassConsent();
    _isFirstStart = GameShortcuts::IsTourOffered();
    std::vector<const Stop*> stops;
    for (const Stop& stop : AllStops()) {
        if (CanReach(stop)) {
            stops.push_back(&stop);
        }
    }
    const float weights = std::accumulate(stops.begin(), stops.end(), 0.0f,
                                          [](float sum, const Stop* stop) { return sum + stop->Weight; });
    for (const Stop* stop : stops) {
        _stop = stop->Name;
        Log::Info("The monkey sets out from the {}", _stop);
        stop->Play(*this, seconds * stop->Weight / weights);
    }
}

bool MonkeyTour::IsAdvertisementUp() const {
    return _player.CanPress("AdPoster") || _player.CanPress("AdClose");
}

void MonkeyTour::Clear() {
    while (IsAdvertisementUp()) {
        _player.WaitUntil([this] { return _player.CanPress("AdClose") || !_player.CanPress("AdPoster"); },
                          LongestAdvertisement);
        if (_player.CanPress("AdClose")) {
            _player.Tap("AdClose");
        }
        _player.RunFrames(3);
    }
    if (_player.CanPress("DebugConsoleClose")) {
        _player.Tap("DebugConsoleClose");
    }
    _player.RunFrames(2);
}

void MonkeyTour::OpenLocation() {
    Clear();
    GameShortcuts(_player).Open(_location);
}

void MonkeyTour::OpenMenu() {
    Clear();
    Time::SetScale(1);
    const TaskHandle exit = The::CustomSceneManager().ExitToMainMenu(WindowType::None);
    WaitClearing([&exit] { return exit.IsDone(); });
    _player.Await(exit);
    GameShortcuts(_player).PassConsent();
    // The interstitial that the way out may ask for.
    Clear();
}

void MonkeyTour::PlayFor(float seconds) {
    for (float left = seconds; left > 0; left -= DrawingInterval) {
        _monkey.Play(std::min(left, DrawingInterval));
        Rendering::Get().CaptureScreen();
    }
}

void MonkeyTour::WaitClearing(const std::function<bool()>& isReached) {
    for (int advertisements = 0;; ++advertisements) {
        _player.WaitUntil([&] { return isReached() || IsAdvertisementUp(); });
        if (isReached()) {
            return;
        }
        if (advertisements == MostAdvertisementsInAWait) {
            throw std::runtime_error("Advertisements keep coming");
        }
        // The game is held while it is up, as a player would find it.
        Clear();
    }
}

void MonkeyTour::WaitFor(std::string_view label) {
    try {
        WaitClearing([this, label] { return _player.CanPress(label); });
    } catch (const std::runtime_error& error) {
        std::vector<std::string> controls;
        for (const Player::Control& control : _player.Controls()) {
            controls.push_back(control.Name);
        }
        throw std::runtime_error(fmt::format("At the {}, \"{}\" cannot be pressed: {}; there are {}", _stop, label,
                                             error.what(), fmt::join(controls, ", ")));
    }
}

template <class Window>
void MonkeyTour::WaitForWindow() {
    WaitClearing([] { return !Scenes::FindComponents<Window>().empty(); });
}

void MonkeyTour::Choose(std::string_view label) {
    WaitFor(label);
    _player.Tap(label);
    _player.Wait(0.5f);
}

void MonkeyTour::FirstStart(float seconds) {
    Choose("YesButton");
    PlayFor(seconds);
}

void MonkeyTour::Location(float seconds) {
    OpenLocation();
    const Vec2 screen = Screen::Size();
    for (std::size_t i = 0; i < std::size(Objects); ++i) {
        const float share = (static_cast<float>(i) + 1) / (std::size(Objects) + 1);
        GameShortcuts(_player).Spawn(Objects[i], _player.ToWorld({screen.x * share, screen.y * 0.5f}));
    }
    PlayFor(seconds);
}

void MonkeyTour::DailyRewards(float seconds) {
    OpenLocation();
    Choose("DailyRewardButton");
    WaitForWindow<RewardScroller>();
    PlayFor(seconds);
}

void MonkeyTour::Recorder(float seconds) {
    if (!StartRecording()) {
        return;
    }
    PlayFor(seconds / 2);
    // The monkey may have stopped it, or left the location.
    if (!_player.CanPress("StopRecording") && !StartRecording()) {
        return;
    }
    Choose("StopRecording");
    WaitFor("Share");
    PlayFor(seconds / 2);
}

bool MonkeyTour::StartRecording() {
    OpenLocation();
    // The side panel that was open last may open with the location.
    _player.Wait(0.5f);
    for (int attempt = 0; attempt < 3 && !_player.CanPress("Record"); ++attempt) {
        Choose("Time");
    }
    if (!_player.CanPress("Record")) {
        Log::Warning("The monkey passes over the recorder: the time panel does not open");
        return false;
    }
    // The recording starts after a moment of game time, which a paused game does not pass.
    for (const char* resume : {"Play", "StartStopToggle"}) {
        if (Time::Scale() == 0) {
            Choose(resume);
        }
    }
    Choose("Record");
    WaitFor("StopRecording");
    return true;
}

void MonkeyTour::Advertisement(float seconds) {
    OpenLocation();
    // One that the monkey watched is loaded again first.
    WaitClearing([] { return GameShortcuts::Service<RewardedAdView>().IsReady(); });
    Choose("NoAdsTimeButton");
    // The panels that the debug console opens along the right may cover the button.
    if (_player.Options().Debug && !_player.CanPress("AdButton")) {
        _player.Wait(1);
        if (!_player.CanPress("AdButton") && !IsAdvertisementUp()) {
            Log::Warning("The monkey passes over the advertisement: the debug panels cover its button");
            return;
        }
    }
    // An interstitial that falls due hides the window for its countdown, and the window comes back after it.
    Choose("AdButton");
    WaitFor("AdPoster");
    PlayFor(seconds);
}

void MonkeyTour::DebugConsole(float seconds) {
    OpenLocation();
    _player.PressKey(Key::F1);
    WaitFor("DebugConsoleClose");
    PlayFor(seconds);
}

void MonkeyTour::Tickets(float seconds) {
    OpenMenu();
    Choose("SkipitCounter");
    WaitForWindow<TicketsWindow>();
    PlayFor(seconds);
}

void MonkeyTour::StoreWindow(std::string_view toggle, std::string_view entry, float seconds) {
    OpenMenu();
    Choose(toggle);
    Choose(entry);
    PlayFor(seconds);
}

void MonkeyTour::KnowledgeBase(float seconds) {
    OpenMenu();
    Choose("CommunityToggle");
    Choose("Knowledge base");
    WaitFor("HomeButton");
    PlayFor(seconds);
}

void MonkeyTour::SaucerLevel(float seconds) {
    OpenMenu();
    Choose("SaucerTile");
    // The first time, the lesson is offered first.
    _player.Wait(1);
    if (_player.CanPress("Later")) {
        _player.Tap("Later");
    }
    WaitClearing(
        [this] { return _player.SceneName() == CowScenarioSceneName && !The::CustomSceneManager().IsLoading(); });
    PlayFor(seconds);
}

void MonkeyTour::SlingshotLevel(float seconds) {
    OpenMenu();
    Choose("SlingshotTile");
    WaitClearing(
        [this] { return _player.SceneName() == SlingshotScenarioSceneName && !The::CustomSceneManager().IsLoading(); });
    PlayFor(seconds);
}

}  // namespace plonx
