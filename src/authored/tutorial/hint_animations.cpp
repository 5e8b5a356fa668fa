/*
 * Draws the four looping hint animations as SVG text, with no image files behind them. Small
 * helpers return pieces of SVG for the hand, a crate, a figure, a pistol and a panel. Each frame
 * function turns a frame number into a time t from 0 to 1, picks positions by comparing t with
 * fixed thresholds, and wraps the joined pieces in Stage. Animation runs such a function for each
 * frame and makes sprites of the results, and HintAnimations collects the four in one container.
 * Pieces joined later are painted over earlier ones, so the hand comes last.
 */
#include "authored/tutorial/hint_animations.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/per_run.h"
#include "fmt/format.h"

namespace plonx::tutorial {
namespace {

// Each frame is a small scene of its own, 480 by 300: a dark stage, the things on it and the hand that works them.
constexpr int FrameCount = 12;
// One loop lasts 11 * 0.12 + 5 * 0.12 = 1.92, since the last frame is held five times as long.
constexpr float FrameDelay = 0.12f;
constexpr const char* Ink = "#23263A";
constexpr const char* Paper = "#F7F3E8";
constexpr const char* Accent = "#FFC93C";

// The ground's upper edge is at y = 236. Things that should stand on it must end there, such as a
// crate of 64 placed at y = 172.
std::string Stage(const std::string& inside) {
    return fmt::format(R"~(<svg xmlns="http://www.w3.org/2000/svg" width="480" height="300" viewBox="0 0 480 300">)~"
                       R"~(<rect width="480" height="300" rx="24" fill="#363B57"/>)~"
                       R"~(<rect x="0" y="236" width="480" height="64" fill="#5FB04A"/>)~"
                       R"~(<rect x="0" y="236" width="480" height="8" fill="#4E9A3C"/>{}</svg>)~",
                       inside);
}

/// The pointing hand with its fingertip at (x, y); pressed, it is a little smaller and leaves a ring.
std::string Hand(float x, float y, bool pressed) {
    // SVG applies the transforms from right to left: the shape is first moved so that its
    // fingertip at (30, 8) lies on the origin, then scaled, then moved to (x, y). That way the tip
    // stays on its target when the scale changes between 0.58 and 0.52.
    const float scale = pressed ? 0.52f : 0.58f;
    std::string ring = pressed ? fmt::format(R"~(<circle cx="{}" cy="{}" r="18" fill="none" stroke="{}" )~"
                                             R"~(stroke-width="5" opacity="0.9"/>)~",
                                             x, y, Accent)
                               : std::string();
    // The ring comes first, so the hand is painted over it.
    return ring +
           fmt::format(
               R"~(<g transform="translate({} {}) scale({}) translate(-30 -8)" stroke="{}" stroke-width="6" )~"
               R"~(stroke-linejoin="round" stroke-linecap="round"><path fill="{}" d="M30 8c9 0 15 6 15 15v44c4-3 )~"
               R"~(10-4 15 1c5-4 13-4 18 1c6-3 13-2 17 4c7-1 14 4 14 12v30c0 24-18 41-42 41h-6c-17 0-29-8-37-22L9 )~"
               R"~(97c-4-8-1-16 7-19c6-2 11 0 15 5V23c0-9 0-15-1-15z"/><path fill="none" d="M60 66v26M78 67v25M95 )~"
               R"~(74v19"/></g>)~",
               x, y, scale, Ink, Paper);
}

// (x, y) is the upper left corner. The two diagonals start at the upper corners, and the light
// strip is inset by 8 on each side, hence its width of size - 16.
std::string Crate(float x, float y, float size = 64) {
    return fmt::format(
        R"~(<g stroke="{0}" stroke-width="5" stroke-linejoin="round"><rect x="{1}" y="{2}" width="{3}" )~"
        R"~(height="{3}" rx="6" fill="#E0A458"/><path fill="none" d="M{1} {2}l{3} {3}M{4} {2}l-{3} {3}"/>)~"
        R"~(</g><rect x="{5}" y="{6}" width="{7}" height="6" rx="3" fill="#F2C488"/>)~",
        Ink, x, y, size, x + size, x + 8, y + 8, size - 16);
}

/// A small friendly figure standing on the ground at x.
std::string Figure(float x, float lean = 0) {
    // The feet are at the group's origin and the body has negative y, so `lean` turns the figure
    // about the ground point and not about its middle.
    return fmt::format(R"~(<g transform="translate({} 236) rotate({})" stroke="{}" stroke-width="5" )~"
                       R"~(stroke-linejoin="round" stroke-linecap="round"><path fill="none" d="M-10 0l10-34l10 34"/>)~"
                       R"~(<rect x="-14" y="-80" width="28" height="48" rx="12" fill="#3F7FD6"/>)~"
                       R"~(<circle cx="0" cy="-98" r="18" fill="#F4A98C"/><circle cx="6" cy="-101" r="3" fill="{}"/>)~"
                       R"~(<path fill="none" d="M-14 -66l-14 22M14 -66l18 18"/></g>)~",
                       x, lean, Ink, Ink);
}

/// A pistol pointing right, with its grip's foot at (x, y), and its flash when it fires.
std::string Pistol(float x, float y, float flash) {
    const float muzzleX = x + 168;
    const float muzzleY = y - 90;
    std::string burst;
    for (int k = 0; k < 10; ++k) {
        // Ten points, a tenth of a full turn apart (0.6283 is about 2 * pi / 10), alternate
        // between radius 30 and 12 and so give a star with five tips. For Pistol(110, 190, ...)
        // the muzzle is at (278, 100) and the first point at (326, 100).
        const float angle = static_cast<float>(k) * 0.6283f;
        const float radius = k % 2 == 0 ? 30.0f : 12.0f;
        burst += fmt::format("{}{:.1f} {:.1f}", k == 0 ? "M" : "L", muzzleX + 18 + (radius * std::cos(angle)),
                             muzzleY + (radius * std::sin(angle)));
    }
    // The path is left out when `flash` is zero. Otherwise `flash` is also its opacity, and the
    // "z" closes the star back to its first point.
    std::string shot =
        flash > 0 ? fmt::format(R"~(<path d="{}z" fill="{}" opacity="{}"/>)~", burst, Accent, flash) : std::string();
    return shot + fmt::format(R"~(<g stroke="{0}" stroke-width="6" stroke-linejoin="round">)~"
                              R"~(<path fill="#6E7891" d="M{1} {2}L{3} {4}L{5} {4}L{6} {2}z"/>)~"
                              R"~(<path fill="none" d="M{7} {4}q0 22 22 22h8v-22"/>)~"
                              R"~(<rect x="{8}" y="{9}" width="168" height="34" rx="6" fill="#8791A8"/></g>)~"
                              R"~(<rect x="{10}" y="{11}" width="120" height="6" rx="3" fill="#C9CFDC"/>)~",
                              Ink, x - 6, y, x + 4, y - 76, x + 44, x + 30, x + 48, x - 10, y - 106, x + 8, y - 98);
}

std::string Panel(const std::string& inside) {
    return fmt::format(R"~(<rect x="16" y="16" width="132" height="204" rx="16" fill="{}"/>)~"
                       R"~(<rect x="32" y="32" width="100" height="48" rx="10" fill="{}"/>{})~",
                       Ink, Accent, inside);
}

float Ease(float t) {
    return t * t * (3 - 2 * t);
}

// Clamps t first, so callers can pass a time from before or after their movement and get `a` or
// `b` exactly. The frame functions rely on this to let things rest at either end.
float Mix(float a, float b, float t) {
    return a + (b - a) * Ease(std::clamp(t, 0.0f, 1.0f));
}

/// Library drag: the finger presses a crate in the panel and carries it out onto the ground.
std::string DragFrame(int i) {
    // Dividing by FrameCount - 1 makes the last frame exactly 1. The thresholds below fall between
    // the twelfths-apart pictures, so changing FrameCount shifts which picture shows which step.
    const float t = static_cast<float>(i) / (FrameCount - 1);
    const bool carrying = t > 0.2f && t < 0.8f;
    const float x = Mix(64, 320, (t - 0.2f) / 0.5f);
    const float y = Mix(120, 190, (t - 0.2f) / 0.5f);
    std::string scene = Panel(Crate(50, 96, 60));
    // Tested before `carrying`, because both hold from 0.7 to 0.8. Frame 8 (t = 0.73) shows the
    // crate set down at full opacity while the finger still presses, and frame 9 shows the finger
    // lifted.
    if (t >= 0.7f) {
        scene += Crate(290, 172);
    } else if (carrying) {
        // Half of the crate's 64 is taken off, so that it is centred on the fingertip.
        scene += fmt::format(R"~(<g opacity="0.8">{}</g>)~", Crate(x - 32, y - 32));
    }
    // Before 0.2 the finger waits on (80, 126), the middle of the panel's crate. Frame 3 then has
    // it near (79, 124), so the switch to the moving position doesn't show as a jump.
    const float handX = t < 0.2f ? 80 : (t >= 0.7f ? Mix(320, 380, (t - 0.7f) / 0.3f) : x);
    const float handY = t < 0.2f ? 126 : (t >= 0.7f ? Mix(190, 150, (t - 0.7f) / 0.3f) : y);
    return Stage(scene + Hand(handX, handY, carrying || (t > 0.1f && t <= 0.2f)));
}

/// Object menu: a tap on the figure opens its menu along the bottom, and a tap on a function.
std::string MenuFrame(int i) {
    const float t = static_cast<float>(i) / (FrameCount - 1);
    std::string scene = Figure(240);
    const bool open = t > 0.3f;
    if (open) {
        scene += fmt::format(R"~(<rect x="300" y="78" width="160" height="36" rx="10" fill="{}"/>)~", Ink);
        for (int k = 0; k < 3; ++k) {
            // The finger presses in frames 8 and 9, and the middle button lights up from frame 9
            // (t = 0.82), one picture after the touch.
            const bool chosen = t > 0.75f && k == 1;
            scene += fmt::format(R"~(<rect x="{}" y="84" width="44" height="24" rx="6" fill="{}"/>)~", 308 + k * 50,
                                 chosen ? Accent : "#363B57");
        }
        scene += fmt::format(R"~(<circle cx="240" cy="160" r="64" fill="none" stroke="{}" stroke-width="4" )~"
                             R"~(stroke-dasharray="10 8"/>)~",
                             Accent);
    }
    float hx = 0;
    float hy = 0;
    bool pressed = false;
    // The first tap is pressed in frame 3 (t = 0.27), and the menu is open from frame 4.
    if (t <= 0.4f) {
        hx = Mix(360, 244, t / 0.25f);
        hy = Mix(230, 170, t / 0.25f);
        pressed = t > 0.2f && t <= 0.35f;
    } else {
        // Ends on (380, 100), within the middle button, which spans 358 to 402 across and 84 to
        // 108 down.
        hx = Mix(244, 380, (t - 0.4f) / 0.3f);
        hy = Mix(170, 100, (t - 0.4f) / 0.3f);
        pressed = t > 0.7f && t <= 0.85f;
    }
    return Stage(scene + Hand(hx, hy, pressed));
}

/// Two-finger shot: one finger holds the gun by its grip, a second one taps beside it, and it fires.
std::string ShotFrame(int i) {
    const float t = static_cast<float>(i) / (FrameCount - 1);
    const bool second = t > 0.35f && t < 0.6f;
    // Fades from 1 towards 0.4 while the second finger is down, so it stays above zero for that
    // whole span. The check below can therefore use it to decide whether to draw the bullet.
    const float flash = second ? 1.0f - ((t - 0.35f) / 0.25f) * 0.6f : 0;
    std::string scene = Pistol(110, 190, flash);
    if (flash > 0) {
        scene +=
            fmt::format(R"~(<circle cx="{}" cy="128" r="7" fill="{}"/>)~", Mix(300, 470, (t - 0.35f) / 0.25f), Paper);
    }
    scene += Hand(118, 176, true);
    // Arrives at t = 0.35, just when `second` can become true, and then stays there because Mix
    // clamps.
    scene += Hand(Mix(420, 330, t / 0.35f), Mix(250, 200, t / 0.35f), second);
    return Stage(scene);
}

/// Rope: a finger drags a line from one crate to the other, and the rope stays.
std::string RopeFrame(int i) {
    const float t = static_cast<float>(i) / (FrameCount - 1);
    std::string scene = Crate(70, 172) + Crate(346, 172);
    // The drag runs from t = 0.15 to 0.7, between the crates' centres: 70 + 32 = 102 and 346 + 32
    // = 378, both at y = 172 + 32 = 204.
    const float reach = (t - 0.15f) / 0.55f;
    const float x = Mix(102, 378, reach);
    if (t > 0.15f) {
        const float end = t >= 0.7f ? 378 : x;
        // This moves the curve's control point, and the curve itself dips half as far: 15 for the
        // finished rope and 5 while it is dragged.
        const float sag = t >= 0.7f ? 30 : 10;
        scene += fmt::format(R"~(<path d="M102 204Q{} {} {} 204" fill="none" stroke="#8A5A3C" stroke-width="7" )~"
                             R"~(stroke-linecap="round"/>)~",
                             (102 + end) / 2, 204 + sag, end);
    }
    const float handX = t < 0.15f ? Mix(240, 102, t / 0.15f) : (t >= 0.7f ? Mix(378, 420, (t - 0.7f) / 0.3f) : x);
    const float handY = t >= 0.7f ? Mix(204, 160, (t - 0.7f) / 0.3f) : 204;
    return Stage(scene + Hand(handX, handY, t > 0.1f && t < 0.72f));
}

FramesContainer Animation(std::string name, std::string title, std::string description,
                          const std::function<std::string(int)>& frame) {
    FramesContainer animation{
        .GifPath = std::move(name), .Title = std::move(title), .Description = std::move(description)};
    for (int i = 0; i < FrameCount; ++i) {
        // The last picture of each loop rests a little before it starts again.
        const float delay = i == FrameCount - 1 ? FrameDelay * 5 : FrameDelay;
        animation.ListFrames.push_back({Sprite::FromSvg(frame(i)), delay});
    }
    return animation;
}

}  // namespace

// Built inside Once, so the frames are not drawn again for each caller.
BytesGifContainerPtr HintAnimations() {
    return Once([] {
        auto container = std::make_shared<BytesGifContainer>();
        container->_byteGifs = {
            Animation(DragAnimation, "DRAG & DROP", "Press a thing in the Library and slide it out into the world.",
                      DragFrame),
            Animation(MenuAnimation, "OBJECT MENU", "Tap anything you placed to open its menu, then tap a function.",
                      MenuFrame),
            Animation(ShotAnimation, "SHOOT",
                      "Hold the gun with one finger and tap beside it with a second finger to fire.", ShotFrame),
            Animation(RopeAnimation, "ROPE",
                      "With a rope tool, slide a finger from one thing to another to tie them together.", RopeFrame),
        };
        // Filled from the finished list, so that the path at an index belongs to the animation at
        // the same index.
        for (const FramesContainer& animation : container->_byteGifs) {
            container->_gifPath.push_back(animation.GifPath);
        }
        return BytesGifContainerPtr(std::move(container));
    });
}

}  // namespace plonx::tutorial
