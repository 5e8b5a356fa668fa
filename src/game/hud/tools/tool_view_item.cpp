/*
 * Fills a tool's cell with its sprite and name, and animates the cell to the full or short size
 * when the model reports a change.
 */
#include "game/hud/tools/tool_view_item.h"

namespace plonx {

void ToolViewItem::OnDataContextChanged() {
    if (const auto model = DataContextAs<ToolItemViewModel>()) {
        Image->Sprite = model->Sprite();
        Text->SetText(model->Text());
    }
}

// The name of the property is ignored: any notice runs the animation towards the model's current
// size.
void ToolViewItem::OnDataContextPropertyChanged(BaseViewModel& /*sender*/, std::string_view /*propertyName*/) {
    if (const auto model = DataContextAs<ToolItemViewModel>()) {
        ToolItemAnimation.MainListAnimation(model->IsFullSize(), RectTransform());
    }
}

}  // namespace plonx
