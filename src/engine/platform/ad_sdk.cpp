/*
 * Serves the game's own posters and a banner as an advertisement SDK would, with load delays,
 * failures and events produced locally. A load puts a unit in line, and `BeginFrame` later makes
 * it ready or reports a failure; showing it creates `_showing`, for which `BeginFrame` then holds
 * the game. While the game is held, `HeldFrame` counts the time and reads the touches, until
 * `Close` lets go and queues the events, which `BeginFrame` hands out one at a time. Loads asked
 * for before the SDK is initialised wait until it is. A poster and the debugger exclude each
 * other, since both go through `IsShowing`. Screen areas are in pixels with y upwards.
 */
#include "engine/platform/ad_sdk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/platform/platform.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/drawing/draw_sprite.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/render/textures/sprite.h"
#include "engine/storage/settings_file.h"
#include "engine/ui/text/text_block.h"

namespace engine {
namespace {

// These reach the game in an `AdError`: the first two from a load that fails, the last from a show
// without a ready unit.
constexpr int NoFillCode = 204;
constexpr int NoNetworkCode = -1009;
constexpr int NotReadyCode = -24;
constexpr const char* HouseNetwork = "House";
constexpr const char* RevenueCurrency = "USD";
constexpr const char* DebuggerHint = "Tap anywhere to close";
// `Draw` gives each of these words a box of its own by index, so another word here needs another
// box there. `VisibleTexts` reports the same words.
constexpr std::array<const char*, 3> BannerWords{"More crates, more chaos", "PLAY", "AD"};

constexpr Color Ink = Color::FromHex(0x23263A);
constexpr Color Paper = Color::FromHex(0xF7F3E8);
constexpr Color Accent = Color::FromHex(0xFFC93C);
constexpr Color Muted = Color::FromHex(0x8791A8);

/// The house posters, in turn, and the colour around each where the screen is wider or narrower than it.
struct Poster {
    const char* Art;
    Color Surround;
    /// Two lines of headline and a tag line, set on the left of the picture.
    std::array<const char*, 3> Words;
    std::array<Color, 3> Colors;
    /// The ground of the picture where it meets the screen's edges, as bands from the bottom: the height of the
    /// band's top as a fraction of the picture, and its colour, highest first.
    std::array<std::pair<float, Color>, 2> Ground;
};
constexpr Color Red = Color::FromHex(0xE5533D);
// `BeginFrame` deals these out in order and wraps at the end, so a poster can be added here
// without other changes. Two equal bands of height 0, as in the last one, add nothing above the
// picture's lower edge.
constexpr std::array Posters{
    Poster{"ads/poster_rocket",
           Color::FromHex(0x7CC4E8),
           {"BUILD IT.", "LAUNCH IT.", "New parts wait in the library"},
           {Ink, Color::FromHex(0xF7F3E8), Ink},
           {{{0.24f, Color::FromHex(0x8FCB78)}, {0.16f, Color::FromHex(0x5FB04A)}}}},
    Poster{"ads/poster_crates",
           Color::FromHex(0xF2C48A),
           {"STACK. TOPPLE.", "REPEAT.", "A sandbox with no rules but gravity"},
           {Ink, Red, Color::FromHex(0xF7F3E8)},
           {{{0.36f, Color::FromHex(0x6E4630)}, {0.336f, Color::FromHex(0x8A5A3C)}}}},
    Poster{"ads/poster_melon",
           Color::FromHex(0x5FB04A),
           {"SPLAT", "THE FRUIT!", "Things to drop, smash and fling"},
           {Color::FromHex(0xF7F3E8), Ink, Color::FromHex(0xF7F3E8)},
           {{{0, Color::FromHex(0x5FB04A)}, {0, Color::FromHex(0x5FB04A)}}}},
};

/// A setting in seconds, or the fallback when it is empty or not a positive number.
/// Longer than any load or advertisement; a setting beyond it is taken for a damaged one.
constexpr double LongestSetting = 24 * 60 * 60;

double SecondsSetting(std::string_view name, double fallback) {
    const std::string text = SettingsFile::Get(name);
    if (text.empty()) {
        return fallback;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The whole text has to be a number: "5s" stops the parse before the "s" and gives the
    // fallback. The range is tested in the negative so that "nan", which parses, is refused too.
    // Zero is accepted.
    if (end != text.c_str() + text.size() || !(value >= 0 && value <= LongestSetting)) {
        Log::Warning("The setting {} is not a number of seconds from 0 to {}, and {} is used instead", name,
                     LongestSetting, fallback);
        return fallback;
    }
    return value;
}

/// Pixels for a length at a screen 1080 high.
float Scaled(float units) {
    // Only the height counts: 96 units are 96 pixels on a screen 1080 high and 128 on one 1440
    // high, whatever the width.
    return units * static_cast<float>(Screen::Height()) / 1080.0f;
}

void FillRect(DrawList& list, const Rect& area, Color color) {
    Paint paint;
    paint.Tint = color;
    DrawSprite(list, *Sprite::White(), {.Area = area}, {}, paint);
}

void FillRounded(DrawList& list, const Rect& area, Color color) {
    // The border of the sprite in its own pixels. The drawn radius divided by it gives the scale
    // of the slices: a radius of 24 draws the 32 pixels at 0.75 each.
    static constexpr float Corner = 32;
    const SpritePtr rounded = Sprite::Load("ui/rounded", {.Border = SpriteBorder::All(Corner)});
    // Half the width and half the height are the limits, since beyond them the corners on opposite
    // sides would overlap in a small area.
    const float radius = std::min({Scaled(24), area.Width() / 2, area.Height() / 2});
    Paint paint;
    paint.Tint = color;
    DrawSprite(list, *rounded, {.Area = area, .Fill = SpriteFill::Sliced, .UnitsPerPixel = radius / Corner}, {}, paint);
}

/// A block that is kept lays its text out again only when the text, its size or its box changes.
void DrawText(DrawList& list, TextBlock& block, std::string_view text, const Rect& box, float size, Color color,
              Align alignment = Align::Center) {
    block.Set(text, {.Size = size, .MinSize = size / 2, .Alignment = alignment, .Wrap = false}, false);
    block.LayoutIn(box.Size());
    // The text is laid out from the corner of its own box, and the transform alone puts it on the
    // screen. So a box that moves without changing its size needs no new layout.
    block.Draw(list, Affine{.Origin = box.Min}, {}, color);
}

void DrawText(DrawList& list, std::string_view text, const Rect& box, float size, Color color,
              Align alignment = Align::Center) {
    // This block lives for one call, so the text is laid out each time. That suits the poster and
    // the debugger; the banner, which is drawn during play, keeps its blocks.
    TextBlock block;
    DrawText(list, block, text, box, size, color, alignment);
}

/// The area of a picture of this size, as large as fits in `within` and centred in it.
Rect Fitted(Vec2 pictureSize, const Rect& within) {
    // The tighter direction decides: a picture of 1000 by 500 within 1200 by 1000 gets the smaller
    // of 1.2 and 2, and becomes 1200 by 600 with 200 free above and below. Neither side of the
    // picture may be zero.
    const float scale = std::min(within.Width() / pictureSize.x, within.Height() / pictureSize.y);
    return Rect::FromCenter(within.Center(), pictureSize * scale);
}

}  // namespace

/// A poster on the screen.
struct HouseAdSdk::Showing {
    Kind Of = Kind::Interstitial;
    std::string UnitId;
    int Poster = 0;
    // Advances only in `HeldFrame`, so the time before the hold begins does not count towards the
    // duration.
    double Elapsed = 0;
    double Duration = 0;
    // Stays set until `Close`, so that several taps on one poster are reported as one click.
    bool Clicked = false;
    /// Whether the game is held yet: that begins on the frame after the show, so that the game first sees its
    /// fingers lifted.
    bool IsHolding = false;
    /// Where the finger that is down on the poster landed.
    std::optional<Vec2> PressStart;
};

/// The banner's words, laid out once for as long as the screen keeps its size.
struct HouseAdSdk::BannerText {
    std::array<TextBlock, BannerWords.size()> Blocks;
};

// Both subscriptions are made at once, before `Initialize`, because it is `BeginFrame` that
// carries the initialisation out.
HouseAdSdk::HouseAdSdk() : _bannerText(std::make_unique<BannerText>()) {
    Frame::On(Phase::Begin).Subscribe(this, &HouseAdSdk::BeginFrame);
    Rendering::Get().OnDrawDevice.Subscribe(this, &HouseAdSdk::Draw);
}

// Defined here, where `Showing` and `BannerText` are complete, since a `unique_ptr` cannot destroy
// an incomplete type.
HouseAdSdk::~HouseAdSdk() = default;

// Only leaves a note for the next `BeginFrame`, so a caller can still subscribe to
// `OnSdkInitialized` after this call. Repeated calls before then amount to one, and later ones do
// nothing.
void HouseAdSdk::Initialize() {
    if (!_initialized) {
        _initializing = true;
    }
}

// Finds the unit or adds it. The kind is part of the key, so one id used for both kinds gives two
// units with separate states. A new unit may move the others, so do not hold the reference while
// more can be added.
HouseAdSdk::Unit& HouseAdSdk::UnitOf(Kind kind, const std::string& unitId) {
    for (Unit& unit : _units) {
        if (unit.Id == unitId && unit.Of == kind) {
            return unit;
        }
    }
    Unit& unit = _units.emplace_back();
    unit.Id = unitId;
    unit.Of = kind;
    return unit;
}

// Unlike `UnitOf`, this adds nothing, so asking whether an unknown unit is ready leaves no trace.
const HouseAdSdk::Unit* HouseAdSdk::FindUnit(Kind kind, const std::string& unitId) const {
    const auto found =
        std::ranges::find_if(_units, [&](const Unit& unit) { return unit.Of == kind && unit.Id == unitId; });
    return found == _units.end() ? nullptr : &*found;
}

FullScreenAdEvents& HouseAdSdk::EventsOf(Kind kind) {
    // Both kinds share these events. The reward is the exception, which is why `Close` fires it
    // through `Rewarded` directly.
    if (kind == Kind::Interstitial) {
        return Interstitial;
    }
    return Rewarded;
}

void HouseAdSdk::Load(Kind kind, const std::string& unitId) {
    Unit& unit = UnitOf(kind, unitId);
    // A unit that is waiting, loading or ready keeps its state, and a repeated request neither
    // restarts the delay nor fires an event.
    if (unit.State != UnitState::Empty) {
        return;
    }
    if (!_initialized) {
        unit.State = UnitState::Waiting;
        return;
    }
    unit.State = UnitState::Loading;
    // Unscaled time, so that slowing or pausing the game's clock does not stretch a load. Even
    // with a delay of 0, the result comes from `BeginFrame` and never from within this call.
    unit.ReadyAt = Time::UnscaledNow() + SecondsSetting("AdLoadSeconds", 1);
}

void HouseAdSdk::LoadInterstitial(const std::string& unitId) {
    Load(Kind::Interstitial, unitId);
}

bool HouseAdSdk::IsInterstitialReady(const std::string& unitId) const {
    const Unit* unit = FindUnit(Kind::Interstitial, unitId);
    return unit && unit->State == UnitState::Ready;
}

void HouseAdSdk::ShowInterstitial(const std::string& unitId) {
    Show(Kind::Interstitial, unitId);
}

void HouseAdSdk::LoadRewardedAd(const std::string& unitId) {
    Load(Kind::Rewarded, unitId);
}

bool HouseAdSdk::IsRewardedAdReady(const std::string& unitId) const {
    const Unit* unit = FindUnit(Kind::Rewarded, unitId);
    return unit && unit->State == UnitState::Ready;
}

void HouseAdSdk::ShowRewardedAd(const std::string& unitId) {
    Show(Kind::Rewarded, unitId);
}

void HouseAdSdk::Show(Kind kind, const std::string& unitId) {
    Unit* unit = &UnitOf(kind, unitId);
    FullScreenAdEvents& events = EventsOf(kind);
    // A refusal is queued rather than fired here, so the caller never gets its event inside its
    // own call. It is also what a second show gets while a poster is up, and it arrives once that
    // poster has closed.
    if (unit->State != UnitState::Ready || IsShowing()) {
        const AdInfo info{unitId, HouseNetwork, 0, RevenueCurrency};
        // The id and the info are copied, as the caller's string may be gone by then. The events
        // are held by reference, being members of the same object as the queue.
        _pending.push_back(
            [&events, unitId, info] { events.OnDisplayFailed.Fire(unitId, AdError{NotReadyCode, "Not ready"}, info); });
        return;
    }
    // A load serves one show. The game has to load the unit again before it can show it again.
    unit->State = UnitState::Empty;
    _showing = std::make_unique<Showing>();
    _showing->Of = kind;
    _showing->UnitId = unitId;
    _showing->Poster = unit->Poster;
    _showing->Duration = kind == Kind::Interstitial ? SecondsSetting("AdInterstitialSeconds", 5)
                                                    : SecondsSetting("AdRewardedSeconds", 15);
    // Whatever the fingers were doing, the game sees them lifted before the poster takes the input.
    InputState::Current().ReleaseAll();
    Log::Info("A house advertisement is shown");
}

void HouseAdSdk::ShowMediationDebugger() {
    if (IsShowing()) {
        return;
    }
    _debuggerShown = true;
    InputState::Current().ReleaseAll();
}

bool HouseAdSdk::IsShowing() const {
    return _showing != nullptr || _debuggerShown;
}

void HouseAdSdk::CreateBanner(const std::string& unitId, BannerPosition) {
    // `DestroyBanner` marks the absence of a banner by clearing this string, so an empty id is
    // stored as a space to keep the two apart. The position asked for is not used: `BannerArea`
    // places the banner at the top.
    _bannerUnit = unitId.empty() ? std::string(" ") : unitId;
}

// There is one banner at most, so whichever id is given, that one goes.
void HouseAdSdk::DestroyBanner(const std::string&) {
    _bannerUnit.clear();
}

void HouseAdSdk::BeginFrame() {
    if (_initializing) {
        _initializing = false;
        // Set before the event, so that a handler that loads a new unit starts it at once instead
        // of leaving it waiting.
        _initialized = true;
        OnSdkInitialized.Fire();
        for (Unit& unit : _units) {
            if (unit.State == UnitState::Waiting) {
                // `Load` ignores a unit that is not empty, so the waiting state has to be cleared
                // first. The unit already exists, so this adds nothing to the list being walked.
                unit.State = UnitState::Empty;
                Load(unit.Of, unit.Id);
            }
        }
    }
    const double now = Time::UnscaledNow();
    // By index, since a handler may load a further unit and so add to the list. For the same
    // reason the id is copied, and `unit` is not touched again once an event has fired.
    for (std::size_t index = 0; index < _units.size(); ++index) {
        Unit& unit = _units[index];
        if (unit.State != UnitState::Loading || now < unit.ReadyAt) {
            continue;
        }
        FullScreenAdEvents& events = EventsOf(unit.Of);
        const std::string id = unit.Id;
        const std::string fill = SettingsFile::Get("AdFill");
        // The outcome is decided when the delay ends, not when the load was asked for. A fill of
        // "none" goes before a missing network when both apply.
        if (fill == "none" || !Platform::IsNetworkReachable()) {
            // Empty before the event fires, so that the handler can ask for the same unit again
            // straight away.
            unit.State = UnitState::Empty;
            const AdError error =
                fill == "none" ? AdError{NoFillCode, "No fill"} : AdError{NoNetworkCode, "No network"};
            events.OnLoadFailed.Fire(id, error);
            continue;
        }
        unit.State = UnitState::Ready;
        // The turn is shared by all units and moves on with each successful load, not with each
        // show: with three posters, the loads get 0, 1, 2 and then 0 again.
        unit.Poster = _nextPoster;
        _nextPoster = (_nextPoster + 1) % static_cast<int>(Posters.size());
        events.OnLoaded.Fire(id, AdInfo{id, HouseNetwork, 0, RevenueCurrency});
    }
    // One callback a frame, and none while something covers the screen. If a callback shows
    // another advertisement, the rest wait until that has closed.
    if (!IsShowing() && !_pending.empty()) {
        // Taken off the queue before it runs, because the callback may itself add to the queue.
        const std::function<void()> callback = std::move(_pending.front());
        _pending.pop_front();
        callback();
    }
    // Entered once for each poster or debugger, since the runtime is held from then on. A second
    // pass would record the pause made here as the game's own, and the sound would stay off after
    // `Close`. If something else holds the runtime, this waits for its release.
    if (IsShowing() && !Runtime::IsHeld()) {
        _soundWasPaused = Audio::IsPaused();
        Audio::SetPaused(true);
        Runtime::Hold([this](float seconds) { HeldFrame(seconds); });
    }
}

Rect HouseAdSdk::BannerArea() const {
    // On a screen of 1920 by 1080 this gives 640 by 80 with its lower left corner at (640, 1000);
    // on 1440 by 1080 the third is the limit, and it gives 480 by 60 at (480, 1020).
    const Vec2 screen = Screen::Size();
    // At most the middle third, so that on a 4:3 screen it keeps clear of panels open along the sides.
    const float width = std::min(Scaled(640), screen.x / 3);
    // The picture's own proportions, 640 by 80.
    const Vec2 size{width, width / 8};
    return Rect::FromCorner({(screen.x - size.x) / 2, screen.y - size.y}, size);
}

namespace {

// The top right corner, at (1800, 960) on a screen of 1920 by 1080. Drawing, touches and
// `Controls` all take it from here, so the cross is where it can be pressed.
Rect PosterCloseArea() {
    const Vec2 screen = Screen::Size();
    const float size = Scaled(96);
    return Rect::FromCorner({screen.x - size - Scaled(24), screen.y - size - Scaled(24)}, {size, size});
}

Rect PosterMarkArea() {
    const Vec2 screen = Screen::Size();
    return Rect::FromCorner({Scaled(24), screen.y - Scaled(72) - Scaled(24)}, {Scaled(88), Scaled(72)});
}

// Placed from the close button, leftwards and level with its middle, so it follows when that one
// is moved or resized.
Rect PosterTimerArea() {
    const Rect close = PosterCloseArea();
    const float width = Scaled(280);
    return Rect::FromCorner({close.Min.x - width - Scaled(16), close.Center().y - Scaled(36)}, {width, Scaled(72)});
}

}  // namespace

std::vector<AdControl> HouseAdSdk::Controls() const {
    std::vector<AdControl> controls;
    const Rect screen{{0, 0}, Screen::Size()};
    if (_debuggerShown) {
        controls.push_back({"AdDebugger", "Close", screen});
    } else if (_showing) {
        // A rewarded poster can be closed at any time, at the cost of the reward if it is early;
        // an interstitial only after its duration. `HeldFrame` and `Draw` repeat this condition,
        // and the three have to change together.
        const bool closable = _showing->Of == Kind::Rewarded || _showing->Elapsed >= _showing->Duration;
        if (closable) {
            controls.push_back({"AdClose", "Close", PosterCloseArea()});
        }
        controls.push_back({"AdPoster", "", screen});
    }
    return controls;
}

std::vector<std::string> HouseAdSdk::StateLines() const {
    std::vector<std::string> lines;
    lines.push_back("House advertisements");
    lines.push_back(fmt::format("Initialised: {}", _initialized ? "yes" : _initializing ? "starting" : "no"));
    // Tells only whether there is a key, since these lines are drawn on the screen.
    lines.push_back(fmt::format("Key: {}", _sdkKey.empty() ? "none" : "set"));
    lines.push_back(fmt::format("Personalised: {}   Age restricted: {}", _hasUserConsent ? "yes" : "no",
                                _ageRestricted ? "yes" : "no"));
    lines.push_back(fmt::format("Network: {}   Fill: {}", Platform::IsNetworkReachable() ? "online" : "offline",
                                SettingsFile::Get("AdFill") == "none" ? "none" : "full"));
    // Indexed by the value of `UnitState`, so the order has to follow that enumeration.
    static constexpr std::array States{"empty", "waiting", "loading", "ready"};
    for (const Unit& unit : _units) {
        lines.push_back(fmt::format("{}: {}", unit.Of == Kind::Interstitial ? "Interstitial" : "Rewarded",
                                    States[static_cast<std::size_t>(unit.State)]));
    }
    lines.push_back(fmt::format("Banner: {}", HasBanner() ? "shown" : "none"));
    return lines;
}

std::string HouseAdSdk::TimerText() const {
    // Needs a poster on the screen, as `_showing` is read unchecked. The seconds are rounded up,
    // so 4.2 left reads "5 s" and the last moment "1 s", never "0 s". After that, an interstitial
    // has no text, and callers then leave the timer out.
    const double left = std::max(0.0, _showing->Duration - _showing->Elapsed);
    const bool rewarded = _showing->Of == Kind::Rewarded;
    if (left > 0) {
        return fmt::format("{}{} s", rewarded ? "Reward in " : "", static_cast<int>(std::ceil(left)));
    }
    return rewarded ? "Reward earned" : "";
}

// Follows what `Draw` puts on the screen, and has to be changed along with it: the debugger hides
// all else, and a poster hides the banner.
std::vector<std::string> HouseAdSdk::VisibleTexts() const {
    if (_debuggerShown) {
        std::vector<std::string> lines = StateLines();
        lines.emplace_back(DebuggerHint);
        return lines;
    }
    if (!_showing) {
        return HasBanner() ? std::vector<std::string>(BannerWords.begin(), BannerWords.end())
                           : std::vector<std::string>{};
    }
    const Poster& poster = Posters[static_cast<std::size_t>(_showing->Poster) % Posters.size()];
    std::vector<std::string> texts{"AD"};
    if (std::string timer = TimerText(); !timer.empty()) {
        texts.push_back(std::move(timer));
    }
    texts.insert(texts.end(), poster.Words.begin(), poster.Words.end());
    return texts;
}

void HouseAdSdk::HeldFrame(float seconds) {
    if (_debuggerShown) {
        for (const Touch& touch : Input::Touches()) {
            // Any finger lifted anywhere closes the debugger, as its hint says.
            if (touch.Phase == TouchPhase::Ended) {
                _debuggerShown = false;
                Close();
                return;
            }
        }
        return;
    }
    // With nothing left to show, the hold is given up, so that the game cannot stay stopped.
    if (!_showing) {
        Close();
        return;
    }
    _showing->Elapsed += seconds;
    const bool closable = _showing->Of == Kind::Rewarded || _showing->Elapsed >= _showing->Duration;
    for (const Touch& touch : Input::Touches()) {
        // Only the first finger counts, because `PressStart` has room for one press.
        if (touch.Slot != 0) {
            continue;
        }
        if (touch.Phase == TouchPhase::Began) {
            _showing->PressStart = touch.Position;
        } else if (touch.Phase == TouchPhase::Ended && _showing->PressStart) {
            // The press is used up here, so a lift without a press that began on the poster does
            // nothing. To close, both the press and the lift must be on the button; anything else
            // is a click, including a tap there before the poster can be closed.
            const Vec2 start = *std::exchange(_showing->PressStart, std::nullopt);
            if (closable && PosterCloseArea().Contains(start) && PosterCloseArea().Contains(touch.Position)) {
                Close();
                // `Close` has destroyed `_showing`, so the loop must not go on to another touch.
                return;
            }
            _showing->Clicked = true;
        }
    }
}

void HouseAdSdk::Close() {
    if (_showing) {
        // Copied out and cleared first, so that `IsShowing` is false and `BeginFrame` can start on
        // the queue. For the debugger there is no poster, and only the release below applies.
        const Showing shown = *_showing;
        _showing.reset();
        FullScreenAdEvents& events = EventsOf(shown.Of);
        const AdInfo info{shown.UnitId, HouseNetwork, 0, RevenueCurrency};
        const std::string id = shown.UnitId;
        // The order in which the game hears of it, one per frame. A rewarded poster that ran its
        // full time and was clicked gives five events: displayed, revenue, reward, click, hidden.
        // `OnHidden` stays last, so a game that resumes on it already knows of the reward.
        _pending.push_back([&events, id, info] { events.OnDisplayed.Fire(id, info); });
        _pending.push_back([&events, id, info] { events.OnRevenuePaid.Fire(id, info); });
        if (shown.Of == Kind::Rewarded && shown.Elapsed >= shown.Duration) {
            _pending.push_back([this, id, info] { Rewarded.OnRewardReceived.Fire(id, AdReward{"reward", 1}, info); });
        }
        if (shown.Clicked) {
            _pending.push_back([&events, id, info] { events.OnClicked.Fire(id, info); });
        }
        _pending.push_back([&events, id, info] { events.OnHidden.Fire(id, info); });
    }
    Runtime::Release();
    Audio::SetPaused(_soundWasPaused);
    // The touch that closed the poster must not carry over into the game as a press.
    InputState::Current().ReleaseAll();
}

void HouseAdSdk::Draw(DrawList& list) {
    const Vec2 screen = Screen::Size();
    if (HasBanner() && !IsShowing()) {
        const Rect area = BannerArea();
        FillRounded(list, area.Expanded(Scaled(4)), Ink);
        const SpritePtr banner = Sprite::Load("ads/banner");
        const Rect art = Fitted(banner->PixelSize(), area);
        DrawSprite(list, *banner, {.Area = art}, {}, {});
        // The words, in the picture's own units of 640 by 80.
        const float unit = art.Width() / 640;
        // Takes y from the top of the picture, as one measures in a drawing, and turns it into the
        // screen's upward y. The button at y 18 with a height of 44 begins 80 - 18 - 44 = 18 units
        // above the lower edge.
        const auto box = [&](float x, float y, float width, float height) {
            return Rect::FromCorner({art.Min.x + x * unit, art.Min.y + (80 - y - height) * unit},
                                    {width * unit, height * unit});
        };
        std::array<TextBlock, BannerWords.size()>& blocks = _bannerText->Blocks;
        DrawText(list, blocks[0], BannerWords[0], box(96, 20, 380, 40), 28 * unit, Paper, Align::Left);
        DrawText(list, blocks[1], BannerWords[1], box(490, 18, 130, 44), 24 * unit, Ink);
        DrawText(list, blocks[2], BannerWords[2], box(8, 8, 30, 20), 14 * unit, Accent);
    }
    if (_debuggerShown) {
        FillRect(list, {{0, 0}, screen}, Ink.WithAlpha(0.92f));
        const std::vector<std::string> lines = StateLines();
        const float lineHeight = Scaled(56);
        // Starts half the block's height above the middle, so the lines stay centred however many
        // units there are.
        float top = screen.y / 2 + lineHeight * static_cast<float>(lines.size()) / 2;
        for (const std::string& line : lines) {
            // The first line is told from the rest by its address, not its text, so an equal line
            // further down would not be coloured as the heading.
            DrawText(list, line, Rect::FromCorner({0, top - lineHeight}, {screen.x, lineHeight}), Scaled(32),
                     &line == &lines.front() ? Accent : Paper);
            top -= lineHeight;
        }
        DrawText(list, DebuggerHint, Rect::FromCorner({0, Scaled(40)}, {screen.x, lineHeight}), Scaled(28), Muted);
        return;
    }
    if (!_showing) {
        return;
    }
    const Poster& poster = Posters[static_cast<std::size_t>(_showing->Poster) % Posters.size()];
    FillRect(list, {{0, 0}, screen}, poster.Surround);
    const SpritePtr art = Sprite::Load(poster.Art);
    const Rect picture = Fitted(art->PixelSize(), {{0, 0}, screen});
    // Each band runs from the bottom of the screen across its full width, so the ground continues
    // beside and below the picture. The lower band is painted over the higher: with the picture's
    // bottom at 200 and a height of 600, tops of 0.24 and 0.16 end at 344 and 296, and the first
    // colour shows between them.
    for (const auto& [top, color] : poster.Ground) {
        FillRect(list, {{0, 0}, {screen.x, picture.Min.y + (top * picture.Height())}}, color);
    }
    // Drawn after the bands, which would otherwise cover the lower part of the picture.
    DrawSprite(list, *art, {.Area = picture}, {}, {});
    // The words take the left half of the picture, in its own proportions.
    const float unit = picture.Height() / 1000;
    // Only the left edge and the width are used; each line gets its height from its own size.
    const Rect words = Rect::FromCorner({picture.Min.x + 110 * unit, picture.Min.y + 300 * unit}, {780 * unit, 0});
    const std::array<float, 3> sizes{120 * unit, 120 * unit, 44 * unit};
    // Measured from the bottom of the picture in thousandths of its height. The first line's box
    // starts at 640 - 120 = 520 and is 1.3 times 120 high, so it ends at 676.
    const std::array<float, 3> tops{640 * unit, 500 * unit, 330 * unit};
    for (std::size_t line = 0; line < 3; ++line) {
        const Rect box = Rect::FromCorner({words.Min.x, picture.Min.y + tops[line] - sizes[line]},
                                          {words.Width(), sizes[line] * 1.3f});
        DrawText(list, poster.Words[line], box, sizes[line], poster.Colors[line], Align::Left);
    }

    FillRounded(list, PosterMarkArea(), Ink);
    DrawText(list, "AD", PosterMarkArea(), Scaled(36), Accent);

    const bool closable = _showing->Of == Kind::Rewarded || _showing->Elapsed >= _showing->Duration;
    if (const std::string timer = TimerText(); !timer.empty()) {
        FillRounded(list, PosterTimerArea(), Ink);
        DrawText(list, timer, PosterTimerArea(), Scaled(32), Paper);
    }
    if (closable) {
        const Rect close = PosterCloseArea();
        Paint disc;
        disc.Tint = Ink;
        DrawSprite(list, *Sprite::Disc(), {.Area = close}, {}, disc);
        Paint cross;
        cross.Tint = Paper;
        DrawSprite(list, *Sprite::Load("icons/close"), {.Area = Rect::FromCenter(close.Center(), close.Size() * 0.5f)},
                   {}, cross);
    }
}

}  // namespace engine
