#pragma once

#include "game/hud/panels/animation_ui_service.h"
#include "game/hud/panels/size_button_view_model.h"
#include "game/input_ui/lists/list_view.h"
#include "game/input_ui/lists/scroll_border.h"

namespace plonx {

/// What the library and the tool panel share: a list of groups and, beside it, the items of one, wide or short.
class SidePanel : public UIElement {
public:
    Ref<plonx::ScrollBorder> ScrollBorder;
    /// On the node of the list of groups.
    Ref<FadeGroup> CanvasGroup;
    /// On the panel of the items.
    Ref<FadeGroup> CanvasGroupForItems;

    /// Made anew, at full size, whenever the panel is filled.
    SizeModelPtr SizeButtonViewModel;

    /// These two slide the list of groups.
    void OpenPanel() const;
    void ClosePanel(bool force) const;

protected:
    void Construct(Container& container) override;

    void OpenItems(bool fullSize) const;
    void CloseItems(bool fullSize) const;
    void ForceCloseItems() const;
    /// Real seconds for which one group's items may slide out before those of the next come.
    float GroupChangeDelay() const;

    void ToggleSize() const;
    void FitBorderToSize() const;
    void HideBorder() const;

private:
    const AnimationUiService* _firstPanelAnimator = nullptr;
    const AnimationUiService* _secondPanelAnimator = nullptr;
};

}  // namespace plonx
