/*
 * Turns lines of text into actions on a Player, and what comes of them into JSON answers.
 * PlayScript reads the lines and passes on those that aren't blank to Run, where Arguments cuts
 * them into words and Dispatch looks up the method for the first one. That method takes the other
 * words, acts, and returns its own fields, before which Run puts "ok". Trouble travels as an
 * exception until Run makes an error answer of it, so the next line can still be played. Settings,
 * the monkey and the link listener live in the runner, from line to line.
 */
#include "support/script_runner.h"

#include <charconv>
#include <cstdlib>
#include <istream>
#include <limits>
#include <map>
#include <ostream>
#include <stdexcept>

#include "engine/platform/ad_sdk.h"
#include "engine/platform/link_forwarding.h"
#include "engine/platform/platform.h"
#include "engine/platform/simulated_device.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/date_time.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings_file.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ads/availability/object_availability_service.h"
#include "game/ads/consumables/consumable_objects_manager.h"
#include "game/common/prelude.h"
#include "game/objects/catalogue/objects_data_libraries.h"
#include "game/objects/object_controller.h"
#include "game_server_stand_in.h"
#include "support/game_shortcuts.h"
#include "support/monkey_tour.h"
#include "support/player.h"

namespace plonx {
namespace {

// The carriage return is among them so that a script with Windows line ends reads the same as one
// without.
constexpr std::string_view Blanks = " \t\r";
/// The links that the game takes.
constexpr std::string_view LinkScheme = "plonx";
/// Enough for a handed link to be read and acted on.
constexpr int HandOverFrames = 4;

/// Scripts count y from the top, as a screenshot does, and the engine from the bottom. This converts either way.
Vec2 Flipped(Vec2 point) {
    // The flip is its own inverse: on a screen 360 high, 20 becomes 340 and 340 becomes 20. It
    // reads the screen's size at each call, so a result holds only for the size at that moment.
    return {point.x, Screen::Size().y - point.y};
}

/// Without the digits that widening a float makes up.
Json Rounded(float value) {
    // The product is a double, so four decimals survive: 0.1f widens to about 0.10000000149,
    // becomes 1000 after scaling and rounding, and comes out as 0.1.
    constexpr double Precision = 1e4;
    return std::round(value * Precision) / Precision;
}

}  // namespace

/// The words of one line, taken from the left. Whatever is missing or malformed throws.
class ScriptRunner::Arguments {
public:
    // Trailing blanks go at once, so what is left is either empty or ends in a word, which
    // Remainder and End rely on. For a blank line find_last_not_of gives npos, and npos + 1 is 0,
    // which leaves nothing.
    explicit Arguments(std::string_view line) : _rest(line.substr(0, line.find_last_not_of(Blanks) + 1)) {}

    // The word is a view into the line, so it stays valid while later words are taken, but not
    // after the line itself is gone.
    std::string_view Word() {
        const std::string_view rest = Remainder();
        const std::string_view word = rest.substr(0, rest.find_first_of(Blanks));
        _rest = rest.substr(word.size());
        return word;
    }

    /// All that is left, spaces and all.
    std::string Text() {
        // Blanks between the words stay, and those around them go: "  tap Go on \r" leaves "Go on"
        // once "tap" is taken. With nothing left it throws, so a command with an optional text
        // must catch that.
        std::string text(Remainder());
        _rest = {};
        return text;
    }

    // The whole word must be the number. For an int, "0.5" stops at the point and is refused,
    // since the end isn't reached. from_chars does read "nan" and "inf", hence the test for a
    // finite value.
    template <class T = float>
    T Number() {
        const std::string_view word = Word();
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
            throw std::invalid_argument(fmt::format("Expected a number, not \"{}\"", word));
        }
        return value;
    }

    // Zero is allowed. NaN, which would slip past the comparison, has already been refused by
    // Number.
    float Duration() {
        const float seconds = Number();
        if (seconds < 0) {
            throw std::invalid_argument("A time cannot be negative");
        }
        return seconds;
    }

    // The braces matter: a braced list is evaluated from left to right, so x is read before y.
    // Arguments in parentheses have no such order.
    Vec2 Point() { return Flipped(Vec2{Number(), Number()}); }

    /// Whether all that is left is two numbers.
    bool IsPoint() const {
        // The trial runs on a copy, so the words are still there for the caller. "67 33" is a
        // point, while "Go on" and "67 33 1" are not.
        try {
            Arguments trial = *this;
            trial.Point();
            return trial._rest.empty();
        } catch (const std::invalid_argument&) {
            return false;
        }
    }

    // Commands with a fixed number of words call this before they act, so a line with a word too
    // many changes nothing.
    void End() const {
        if (!_rest.empty()) {
            throw std::invalid_argument(fmt::format("Unexpected \"{}\"", Remainder()));
        }
    }

private:
    // A rest that isn't empty has a word in it, because the constructor cut the trailing blanks,
    // so the search finds a start.
    std::string_view Remainder() const {
        if (_rest.empty()) {
            throw std::invalid_argument("An argument is missing");
        }
        return _rest.substr(_rest.find_first_not_of(Blanks));
    }

    // Not owned: the text given to the constructor must outlive this object.
    std::string_view _rest;
};

// The player's start hook is taken out and wrapped. The new hook captures this runner, so the
// player must not be started again once the runner is gone.
ScriptRunner::ScriptRunner(Player& player) : _player(player), _monkey(player, player.Options().Seed) {
    // Settings changed by the script hold for every later run, as an edited settings file would.
    std::function<void()> start = std::move(_player.Options().Start);
    // The settings go in before the wrapped hook runs, so that a game started by it finds them in
    // place.
    _player.Options().Start = [this, start = std::move(start)] {
        for (const auto& [name, value] : _settings) {
            SettingsFile::Override(name, value);
        }
        // Calling an empty std::function would throw.
        if (start) {
            start();
        }
    };
}

// Defined here because the header only declares LinkForwarding, and the unique_ptr needs the
// complete type to delete it.
ScriptRunner::~ScriptRunner() = default;

// Both standard exceptions and Cancelled become an error answer. "jump", for example, gives
// {"ok":false,"error":"Unknown command \"jump\""}.
Json ScriptRunner::Run(std::string_view line) {
    std::string failure;
    try {
        Arguments arguments(line);
        Answer answer = Dispatch(arguments);
        // The fields keep their order in the text, so "ok" is inserted in front to be read first.
        answer.insert(answer.begin(), {"ok", true});
        return answer;
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (const Cancelled&) {
        failure = "The work was cancelled";
    }
    // Nothing sets this back: one failed line marks the whole run, however many succeed after it.
    _hasFailed = true;
    return Answer{{"ok", false}, {"error", failure}};
}

ScriptRunner::Answer ScriptRunner::Dispatch(Arguments& arguments) {
    // Built once, at the first command. The keys are views of string literals, which live as long
    // as the program. A new command needs a row here and a method of the same signature.
    static const std::map<std::string_view, Answer (ScriptRunner::*)(Arguments&)> Commands = {
        {"wait", &ScriptRunner::RunWait},
        {"down", &ScriptRunner::RunDown},
        {"move", &ScriptRunner::RunMove},
        {"up", &ScriptRunner::RunUp},
        {"tap", &ScriptRunner::RunTap},
        {"drag", &ScriptRunner::RunDrag},
        {"key", &ScriptRunner::RunKey},
        {"type", &ScriptRunner::RunType},
        {"wheel", &ScriptRunner::RunWheel},
        {"shot", &ScriptRunner::RunShot},
        {"controls", &ScriptRunner::RunControls},
        {"state", &ScriptRunner::RunState},
        {"catalogue", &ScriptRunner::RunCatalogue},
        {"open", &ScriptRunner::RunOpen},
        {"spawn", &ScriptRunner::RunSpawn},
        {"save", &ScriptRunner::RunSave},
        {"load", &ScriptRunner::RunLoad},
        {"monkey", &ScriptRunner::RunMonkey},
        {"tour", &ScriptRunner::RunTour},
        {"link", &ScriptRunner::RunLink},
        {"browse", &ScriptRunner::RunBrowse},
        {"restart", &ScriptRunner::RunRestart},
        {"clock", &ScriptRunner::RunClock},
        {"offline", &ScriptRunner::RunOffline},
        {"setting", &ScriptRunner::RunSetting},
        {"pref", &ScriptRunner::RunPref},
        {"texts", &ScriptRunner::RunTexts},
    };
    const std::string_view name = arguments.Word();
    const auto command = Commands.find(name);
    if (command == Commands.end()) {
        throw std::invalid_argument(fmt::format("Unknown command \"{}\"", name));
    }
    return (this->*command->second)(arguments);
}

// Everything is read and checked before the player acts, so "wait 1 2" fails without waiting. The
// other commands with a fixed number of words keep this order too.
ScriptRunner::Answer ScriptRunner::RunWait(Arguments& arguments) {
    const float seconds = arguments.Duration();
    arguments.End();
    _player.Wait(seconds);
    return {};
}

ScriptRunner::Answer ScriptRunner::RunDown(Arguments& arguments) {
    const int finger = arguments.Number<int>();
    const Vec2 point = arguments.Point();
    arguments.End();
    _player.Down(finger, point);
    return {};
}

ScriptRunner::Answer ScriptRunner::RunMove(Arguments& arguments) {
    const int finger = arguments.Number<int>();
    const Vec2 point = arguments.Point();
    arguments.End();
    _player.Move(finger, point);
    return {};
}

ScriptRunner::Answer ScriptRunner::RunUp(Arguments& arguments) {
    const int finger = arguments.Number<int>();
    arguments.End();
    _player.Up(finger);
    return {};
}

ScriptRunner::Answer ScriptRunner::RunTap(Arguments& arguments) {
    // Two numbers are a point and anything else is a label, so a control labelled "67 33" can't be
    // tapped by its text. Either branch uses up the line, which makes End needless.
    _player.Tap(arguments.IsPoint() ? arguments.Point() : _player.PointOf(arguments.Text()));
    return {};
}

// With a screen 360 high, "drag 67 33 600 300 0.1" goes from (67, 327) to (600, 60) in the
// engine's coordinates within a tenth of a second.
ScriptRunner::Answer ScriptRunner::RunDrag(Arguments& arguments) {
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    const float seconds = arguments.Duration();
    arguments.End();
    _player.Drag(from, to, seconds);
    return {};
}

ScriptRunner::Answer ScriptRunner::RunKey(Arguments& arguments) {
    const std::string_view name = arguments.Word();
    // Text takes the rest of the line, so "key w down now" fails as a direction instead of having
    // its last word ignored.
    const std::string direction = arguments.Text();
    const std::optional<Key> key = KeyNamed(name);
    if (!key) {
        throw std::invalid_argument(fmt::format("The game has no use for a key \"{}\"", name));
    }
    // Press and release are separate lines, so a key can stay held while other commands run.
    if (direction == "down") {
        _player.KeyDown(*key);
    } else if (direction == "up") {
        _player.KeyUp(*key);
    } else {
        throw std::invalid_argument("A key goes \"down\" or \"up\"");
    }
    return {};
}

ScriptRunner::Answer ScriptRunner::RunType(Arguments& arguments) {
    _player.Type(arguments.Text());
    return {};
}

ScriptRunner::Answer ScriptRunner::RunWheel(Arguments& arguments) {
    const float notches = arguments.Number();
    arguments.End();
    _player.TurnWheel(notches);
    return {};
}

// The path is the rest of the line, so it may hold spaces.
ScriptRunner::Answer ScriptRunner::RunShot(Arguments& arguments) {
    _player.Screenshot(arguments.Text());
    return {};
}

ScriptRunner::Answer ScriptRunner::RunControls(Arguments& arguments) {
    arguments.End();
    Json::Array controls;
    for (const Player::Control& control : _player.Controls()) {
        // Flipped back to the script's coordinates, so that a listed x and y can be given to "tap"
        // as they are.
        const Vec2 point = Flipped(control.Point);
        controls.emplace_back(Json::Object{
            {"name", control.Name}, {"text", control.Text}, {"x", RoundToInt(point.x)}, {"y", RoundToInt(point.y)}});
    }
    return {{"controls", std::move(controls)}};
}

ScriptRunner::Answer ScriptRunner::RunState(Arguments& arguments) {
    arguments.End();
    Json::Array objects;
    // Each object has its position twice: x and y in the world, to four decimals, and screenX and
    // screenY in whole pixels from the top, as the pointing commands take them.
    for (const GameShortcuts::PlacedObject& object : GameShortcuts::Objects()) {
        const Vec2 onScreen = Flipped(_player.ToScreen(object.Position));
        objects.emplace_back(Json::Object{{"id", object.TrackedId},
                                          {"name", object.Name},
                                          {"type", static_cast<int>(object.Type)},
                                          {"x", Rounded(object.Position.x)},
                                          {"y", Rounded(object.Position.y)},
                                          {"screenX", RoundToInt(onScreen.x)},
                                          {"screenY", RoundToInt(onScreen.y)},
                                          {"dead", object.IsDead}});
    }
    const std::vector<std::string>& opened = _player.Device().OpenedAddresses;
    return {{"scene", _player.SceneName()},
            {"timeScale", Rounded(Time::Scale())},
            {"errors", Errors::Count()},
            {"objects", std::move(objects)},
            {"browser", Json::Array(opened.begin(), opened.end())}};
}

ScriptRunner::Answer ScriptRunner::RunCatalogue(Arguments& arguments) {
    arguments.End();
    Json::Array items;
    // Only a location knows what is limited or locked.
    Container& services = Scenes::Active().Services();
    // Outside a location these are null, and the items then come without "uses" and
    // "availability".
    const auto* consumables = services.TryResolve<ConsumableObjectsManager>();
    const auto* availability = consumables ? services.TryResolve<ObjectAvailabilityService>() : nullptr;
    for (const auto& [data, group] : GameShortcuts::LibraryItems()) {
        Json::Object item{{"id", data->Id},
                          {"name", data->Name},
                          {"type", static_cast<int>(data->ObjectType)},
                          {"group", static_cast<int>(group)}};
        // Null for an object that isn't limited, which leaves "uses" out instead of giving it a
        // number that could be taken for an amount.
        if (const ConsumableObjectData* stock =
                consumables ? consumables->GetConsumableObjectData(data->Id) : nullptr) {
            item.push_back({"uses", stock->CurrentAmount});
        }
        if (availability) {
            item.push_back({"availability", static_cast<int>(availability->GetObjectAvailabilityStatus(data.get()))});
        }
        items.emplace_back(std::move(item));
    }
    // A construction has no number for its type, and its name serves as its id too.
    for (const std::string& name : GameShortcuts::CustomConstructionNames()) {
        items.emplace_back(
            Json::Object{{"id", name}, {"name", name}, {"group", static_cast<int>(ObjectGroup::CustomConstruction)}});
    }
    const std::vector<std::string> locations = GameShortcuts::LocationNames();
    return {{"items", std::move(items)}, {"locations", Json::Array(locations.begin(), locations.end())}};
}

ScriptRunner::Answer ScriptRunner::RunOpen(Arguments& arguments) {
    GameShortcuts(_player).Open(arguments.Text());
    return {};
}

ScriptRunner::Answer ScriptRunner::RunSpawn(Arguments& arguments) {
    // The point is read in a statement of its own, because Text takes all that is left and the
    // order in which a call's arguments are evaluated isn't fixed.
    const Vec2 point = _player.ToWorld(arguments.Point());
    return {{"id", GameShortcuts(_player).Spawn(arguments.Text(), point).TrackedObjectId()}};
}

ScriptRunner::Answer ScriptRunner::RunSave(Arguments& arguments) {
    GameShortcuts(_player).Save(arguments.Text());
    return {};
}

ScriptRunner::Answer ScriptRunner::RunLoad(Arguments& arguments) {
    GameShortcuts(_player).Load(arguments.Text());
    return {};
}

ScriptRunner::Answer ScriptRunner::RunMonkey(Arguments& arguments) {
    const float seconds = arguments.Duration();
    arguments.End();
    // One Monkey, seeded when the runner is built, serves both this command and the tour, and a
    // restart doesn't replace it.
    _monkey.Play(seconds);
    return {};
}

ScriptRunner::Answer ScriptRunner::RunTour(Arguments& arguments) {
    // The time comes first in the line, since the text after it may hold spaces and runs to the
    // end.
    const float seconds = arguments.Duration();
    MonkeyTour tour(_player, _monkey);
    tour.Play(arguments.Text(), seconds);
    Json::Array stops;
    for (std::string& stop : tour.Stops()) {
        stops.emplace_back(std::move(stop));
    }
    return {{"stops", std::move(stops)}};
}

ScriptRunner::Answer ScriptRunner::RunLink(Arguments& arguments) {
    HandOver(arguments.Text());
    return {};
}

ScriptRunner::Answer ScriptRunner::RunBrowse(Arguments& arguments) {
    arguments.End();
    const std::vector<std::string>& opened = _player.Device().OpenedAddresses;
    if (opened.empty()) {
        throw std::runtime_error("The game has opened no address in the browser");
    }
    // Only a stand-in on this machine is browsed: nothing leaves it.
    const std::string next = GameServerStandIn::BrowseLoopback(opened.back());
    if (next.empty()) {
        throw std::runtime_error("The last address is not a page of a stand-in that sends the browser on");
    }
    HandOver(next);
    return {{"link", next.substr(0, next.find(':'))}};
}

ScriptRunner::Answer ScriptRunner::RunRestart(Arguments& arguments) {
    arguments.End();
    // The listener belongs to the run that ends. The next link handed over makes a new one.
    _links.reset();
    _player.Restart();
    return {};
}

ScriptRunner::Answer ScriptRunner::RunClock(Arguments& arguments) {
    const std::string text = arguments.Text();
    std::int64_t ticks = 0;
    if (text.starts_with('+') || text.starts_with('-')) {
        // from_chars takes a leading minus but no plus, so only the plus is cut: "+3600" is read
        // as 3600 and "-5" as -5. The amount needs a name of its own, as Arguments only keeps a
        // view of it.
        const std::string amount = text.substr(text.starts_with('+') ? 1 : 0);
        Arguments offset(amount);
        const double seconds = offset.Number<double>();
        offset.End();
        ticks = Time::UtcTicks() + std::llround(seconds * static_cast<double>(Time::TicksPerSecond));
    } else {
        const std::optional<DateTime> moment = DateTime::FromIsoText(text);
        if (!moment) {
            throw std::invalid_argument(
                fmt::format("\"{}\" is not a date and time such as 2031-05-04T13:02:09Z", text));
        }
        // The clock is kept in UTC, so a moment given in another time is converted first.
        ticks = moment->ToUtc().Ticks();
    }
    // The upper bound itself is left out: the latest moment is one tick before the last second of
    // 9999.
    if (ticks < 0 || ticks >= DateTime(CalendarTime{9999, 12, 31, 23, 59, 59}, DateTimeKind::Utc).Ticks()) {
        throw std::invalid_argument("The clock stays in the years 1 to 9999");
    }
    Time::SetUtcTicks(ticks);
    // The answer shows the moment that was set, so "clock +0" serves to read the clock.
    return {{"utc", DateTime(ticks, DateTimeKind::Utc).ToIsoText()}};
}

ScriptRunner::Answer ScriptRunner::RunOffline(Arguments& arguments) {
    const std::string_view state = arguments.Word();
    arguments.End();
    if (state != "on" && state != "off") {
        throw std::invalid_argument("The machine goes offline \"on\" or \"off\"");
    }
    // The command names the opposite of the flag: "offline on" makes the network unreachable.
    _player.Device().NetworkReachable = state == "off";
    return {};
}

ScriptRunner::Answer ScriptRunner::RunSetting(Arguments& arguments) {
    const std::string name(arguments.Word());
    // A value may be empty, which puts the setting back to its default.
    std::string value;
    // Text throws when nothing is left, and here that means an empty value, not a mistake.
    try {
        value = arguments.Text();
    } catch (const std::invalid_argument&) {
    }
    // This works at once, and the entry in _settings lets the start hook repeat it after a
    // restart. An empty value is kept as well.
    SettingsFile::Override(name, value);
    _settings[name] = value;
    return {};
}

ScriptRunner::Answer ScriptRunner::RunPref(Arguments& arguments) {
    const std::string key = arguments.Text();
    if (!Preferences::HasKey(key)) {
        return {{"exists", false}};
    }
    // A key holds one kind of value: the others read as their fallbacks.
    constexpr int NoInt = std::numeric_limits<int>::min();
    const int number = Preferences::GetInt(key, NoInt);
    const float real = Preferences::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    // The text is the answer unless a number turns up: a stored 3 differs from NoInt and replaces
    // it, while a stored "a b" leaves both numbers at their fallbacks. NaN equals nothing, not
    // even itself, so it takes isnan to recognise it.
    Json value = Preferences::GetString(key);
    if (number != NoInt) {
        value = number;
    } else if (!std::isnan(real)) {
        value = Rounded(real);
    }
    return {{"exists", true}, {"value", std::move(value)}};
}

ScriptRunner::Answer ScriptRunner::RunTexts(Arguments& arguments) {
    arguments.End();
    Json::Array texts;
    for (const UiText* text : Scenes::FindComponents<UiText>()) {
        if (text->IsActiveAndEnabled() && !text->Text().empty()) {
            texts.emplace_back(Json::Object{{"name", text->GetNode().Name()}, {"text", text->Text()}});
        }
    }
    // These lines come from the platform and have no node whose name could be given, so they share
    // a fixed one.
    for (const std::string& line : Platform::HouseAds().VisibleTexts()) {
        texts.emplace_back(Json::Object{{"name", "Advertisement"}, {"text", line}});
    }
    return {{"texts", std::move(texts)}};
}

// Both ends of the socket are in this process: _links listens, and Forward sends to the same path.
// The listener must therefore exist first, and it is kept for later links until a restart.
void ScriptRunner::HandOver(const std::string& link) {
    const std::filesystem::path socket = LinkForwarding::SocketPath(_player.DataFolder());
    if (!_links) {
        _links = std::make_unique<LinkForwarding>(socket, std::string(LinkScheme));
    }
    if (!_links->IsListening() || !LinkForwarding::Forward(socket, link)) {
        throw std::runtime_error("The link could not be handed over");
    }
    // The game takes what arrives once a frame.
    for (int frame = 0; frame < HandOverFrames; ++frame) {
        _links->Poll();
        _player.RunFrames(1);
    }
}

int PlayScript(std::istream& commands, std::ostream& answers, PlayerOptions options) {
    bool hasFailed = false;
    {
        Player player(std::move(options));
        ScriptRunner runner(player);
        for (std::string line; std::getline(commands, line);) {
            if (line.find_first_not_of(Blanks) != std::string::npos) {
                // Flushed at each line, so that a program at the other end of a pipe can read one
                // answer before it sends the next command.
                answers << runner.Run(line).Text() << '\n' << std::flush;
            }
        }
        hasFailed = runner.HasFailed();
    }
    // A command can succeed while the game fails: a tap on a button whose handler throws answers
    // "ok", but the counted error makes the status a failure.
    return hasFailed || Errors::Count() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace plonx
