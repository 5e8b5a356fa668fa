#pragma once

#include "game/functions_tools/tools/object_tools_libraries_container.h"
#include "game/hud/panels/base_tween_delta_animation.h"
#include "game/hud/panels/model_view.h"
#include "game/hud/panels/size_button_view_model.h"

namespace plonx {

/// One group of the tool panel.
struct ToolGroupViewModel {
    SpritePtr Sprite;
    ToolType Group = ToolType::none;
    std::string PathForTutorial;
};

/// One tool of the tool panel.
class ToolItemViewModel final : public SizedViewModel {
public:
    const ToolDataContainerPtr Model;

    ToolItemViewModel(ToolDataContainerPtr model, SizeModelPtr sizeButtonViewModel)
        : SizedViewModel(std::move(sizeButtonViewModel)), Model(std::move(model)) {}

    SpritePtr Sprite() const { return Model->AbstractToolData()->UiSprite; }
    std::string Text() const { return Model->AbstractToolData()->Name; }
};

/// The content of a group's cell.
class ToolGroupViewItem final : public ModelView<ToolGroupViewModel> {
    void Show(const ToolGroupViewModel& model) override { Image->Sprite = model.Sprite; }
};

/// The content of a tool's cell. It takes its size from the first notice of its model.
class ToolViewItem final : public PointerArea {
public:
    Ref<UiImage> Image;
    Ref<UiText> Text;

    BaseTweenDeltaAnimation ToolItemAnimation;

private:
    void OnDataContextChanged() override;
    void OnDataContextPropertyChanged(BaseViewModel& sender, std::string_view propertyName) override;
};

/// The content of the button that ends tool mode, which looks the same for every tool.
class ToolModeButton final : public PointerArea {
public:
    Ref<UiImage> Image;
};

}  // namespace plonx
