#pragma once

#include <vector>

#include "game/input_ui/popups/enumerated_scroll_window.h"
#include "game/tutorial/gif/bytes_gif_container.h"

namespace plonx {

class GifPopup;

/// A window of short animations, one page each, and a last page that leads to the videos when their address is set.
class TutorialHub final : public EnumeratedScrollWindow {
public:
    static constexpr const char* PlaylistSetting = "TutorialPlaylistAddress";

    /// Has a `GifPopup` on its root.
    TemplatePtr _gifPopup;
    /// Has a `LinkToggle` on its root.
    TemplatePtr _youtubeToggle;
    BytesGifContainerPtr _bytesGifContainer;
    /// Has an `ImitateGifPopup` on its root.
    TemplatePtr _youtubePanel;
    float _widthGifPanel = 1475;

    int ElementCount() const override { return static_cast<int>(_allToggleItems.size()); }
    const std::vector<Ref<GifPopup>>& Pages() const { return _allGifsItems; }

    void OpenPanel() override;
    void OnItemSelected(int number) override;

protected:
    void OnAwake() override;

private:
    void BuildPages();

    std::vector<Ref<GifPopup>> _allGifsItems;
};

}  // namespace plonx
