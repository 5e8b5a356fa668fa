#include "authored/screens/menu/menu_layout.h"

#include "engine/ui/canvas/clip_mask.h"

namespace plonx {

UiBuilder AddPictureFrame(UiBuilder parent, std::string name, float height, SpritePtr picture) {
    const UiBuilder frame = parent.Child(std::move(name)).Height(height).Background(theme::Well).TakesHits(false);
    frame.Add<ClipMask>().UsesGraphic = true;
    frame.Picture("Picture", std::move(picture)).Size(height * 16 / 9, height);
    return frame;
}

}  // namespace plonx
