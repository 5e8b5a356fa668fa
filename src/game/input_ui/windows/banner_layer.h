#pragma once

#include "game/input_ui/windows/window.h"

namespace plonx {

/// An empty window that holds a place for banners in the order of the windows.
class BannerLayer : public Window, public IInit {
public:
    void Init() override {}
};

/// The place just above the game's own interface.
class GameBannerLayer final : public BannerLayer {};

/// The place above every popup.
class TopmostBannerLayer final : public BannerLayer {};

}  // namespace plonx
