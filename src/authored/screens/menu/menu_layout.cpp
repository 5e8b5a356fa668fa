#include "authored/screens/menu/menu_layout.h"

#include "engine/ui/canvas/clip_mask.h"
#include "game/hud/menu/windows/main_window.h"

namespace plonx {

UiBuilder AddPickerPanel(UiBuilder screen, std::string name) {
    const UiBuilder panel = screen.Panel(std::move(name)).Tint(theme::Ink).Hidden();
    panel.Between({0, 0}, {1, 0},
                  {.Left = MainWindow::VIEWPORT_WIDTH,
                   .Right = theme::Margin,
                   .Top = -menu_layout::BottomMargin - menu_layout::PanelHeight,
                   .Bottom = menu_layout::BottomMargin});
    return panel;
}

UiBuilder AddPictureFrame(UiBuilder parent, std::string name, float height, SpritePtr picture) {
    const UiBuilder frame = parent.Child(std::move(name)).Height(height).Background(theme::Well).TakesHits(false);
    frame.Add<ClipMask>().UsesGraphic = true;
    frame.Picture("Picture", std::move(picture)).Size(height * 16 / 9, height);
    return frame;
}

}  // namespace plonx
