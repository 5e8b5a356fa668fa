/*
 * Keeps the picture's size in the ScreenSize that PerRun holds; the getters read it afresh, so a
 * SetSize shows in Aspect at once.
 */
#include "engine/render/screen.h"

#include <stdexcept>

#include "engine/core/per_run.h"

namespace engine {

namespace {

struct ScreenSize {
    int Width = 1280;
    int Height = 720;
};

}  // namespace

int Screen::Width() {
    return PerRun<ScreenSize>().Width;
}

int Screen::Height() {
    return PerRun<ScreenSize>().Height;
}

Vec2 Screen::Size() {
    return Vec2(Width(), Height());
}

float Screen::Aspect() {
    // Size holds floats, so 1280 by 720 gives about 1.78.
    return Size().x / Size().y;
}

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("The screen must be at least one pixel wide and high");
    }
    PerRun<ScreenSize>() = {width, height};
}

}  // namespace engine
