#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plonx {

class Monkey;
class Player;

/// Random play that sets out from each kind of screen in turn, so that a long run meets all of them: the tour of a
/// first start, a location with one object of each kind, the location's windows (the daily rewards, the recorder's
/// panels, a house advertisement, and the debug console in a debug run), and from the main menu the tickets, the mod
/// store's windows while a game server is set, the knowledge base and a level of each kind of scenario. Each stop is
/// reached as a player reaches it, and the monkey plays from there, with the screen drawn every few seconds; a stop
/// that cannot be reached throws.
class MonkeyTour {
public:
    MonkeyTour(Player& player, Monkey& monkey) : _player(player), _monkey(monkey) {}

    /// Shares the time out among the stops that this run can reach, by their weights.
    void Play(std::string_view location, float seconds);

    /// The stops that `Play` makes, in order, as things now stand.
    std::vector<std::string> Stops() const;

private:
    struct Stop;
    static const std::vector<Stop>& AllStops();
    bool CanReach(const Stop& stop) const;

    /// Leaves an advertisement, the debug console or a lesson that the last stop left up, then opens the location.
    void OpenLocation();
    void OpenMenu();
    void Clear();
    void Choose(std::string_view label);
    /// Has the monkey play, drawing the screen every few seconds.
    void PlayFor(float seconds);
    bool IsAdvertisementUp() const;
    /// Waits until `isReached`, closing on the way the interstitials that the game puts up of its own accord.
    void WaitClearing(const std::function<bool()>& isReached);
    void WaitFor(std::string_view label);
    template <class Window>
    void WaitForWindow();

    void FirstStart(float seconds);
    void Location(float seconds);
    void DailyRewards(float seconds);
    void Recorder(float seconds);
    /// False when the time panel cannot be opened.
    bool StartRecording();
    void Advertisement(float seconds);
    void DebugConsole(float seconds);
    void Tickets(float seconds);
    void StoreWindow(std::string_view toggle, std::string_view entry, float seconds);
    void KnowledgeBase(float seconds);
    void SaucerLevel(float seconds);
    void SlingshotLevel(float seconds);

    Player& _player;
    Monkey& _monkey;
    std::string _location;
    std::string_view _stop;
    bool _isFirstStart = false;
};

}  // namespace plonx
