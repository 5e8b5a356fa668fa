#pragma once

#include <memory>

#include "game/input_ui/windows/window.h"

namespace plonx {

class GDPRPopup;
class LocationDataLibrary;

/// The window of the consent scene. When the privacy popup closes, it sends the player to the default location.
class GdprScene final : public Window, public IInit {
public:
    Ref<GDPRPopup> gdprPopup;
    std::shared_ptr<LocationDataLibrary> _locationDataLibrary;
    /// Looks like the loading screen, and shows from the moment the popup closes. Between the swap that ends here and
    /// the one that leaves, the scene would otherwise show through for a frame or two.
    Ref<Node> _loadingCover;

    void Init() override {}

private:
    void Awake() override;
    Task<> OnGdprPopupClosed();
};

}  // namespace plonx
