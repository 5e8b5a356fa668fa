#pragma once

#include "game/functions_tools/functions/object_functions_preset.h"
#include "game/input_ui/widgets/pointer_area.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

class ObjectMenuButtonViewModel;

/// The content of a function's cell. The cell of a toggle looks selected while that is on; its text stays as it was.
class ObjectMenuViewItem final : public PointerArea {
public:
    Ref<UiImage> Image;
    /// Optional.
    Ref<UiText> Text;

private:
    void OnDataContextChanged() override;
    void OnDataContextPropertyChanged(BaseViewModel& /*sender*/, std::string_view /*name*/) override { ShowMark(); }
    void ShowMark() const;
};

/// The content of a folder's cell. Its arrow folds away while the folder is open.
class ObjectMenuButtonView final : public PointerArea {
public:
    Ref<UiImage> MainUiSprite;
    Ref<UiImage> ArrowImage;
    Ref<UiText> Text;

    FunctionDataType GetType() const;
    void OnActionChanged(UIElement& sender) override;

private:
    void OnDataContextChanged() override;
    void OnComponentEnable() override { OnVisibleChanged(); }

    std::shared_ptr<ObjectMenuButtonViewModel> _model;
};

}  // namespace plonx
