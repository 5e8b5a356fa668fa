/*
 * Moves the two layers of a side panel, the list of groups and the items, each with an animator of
 * its own. The size model decides how long a change of group waits and how far the scroll border
 * is folded, so it has to be set before either is asked for.
 */
#include "game/hud/panels/side_panel.h"

#include "engine/injection/container.h"
#include "engine/ui/canvas/fade_group.h"

namespace plonx {

namespace {

constexpr float FullSizeChangeDelay = 0.2f;
constexpr float ShortSizeChangeDelay = 0.15f;

using CollapseType = ScrollBorder::CollapseType;

}  // namespace

void SidePanel::OpenPanel() const {
    _firstPanelAnimator->OpenAnimation(CanvasGroup->GetNode(), *CanvasGroup, false);
}

void SidePanel::ClosePanel(bool force) const {
    if (force) {
        _firstPanelAnimator->ForceCloseAnimation(CanvasGroup->GetNode(), *CanvasGroup);
    } else {
        _firstPanelAnimator->CloseAnimation(CanvasGroup->GetNode(), *CanvasGroup, false);
    }
}

// Both animators are null until this has run, so an override has to call it before a layer is
// moved. The pointers own nothing, and the container must keep the animators alive while the panel
// uses them.
void SidePanel::Construct(Container& container) {
    _firstPanelAnimator = &container.Resolve<FirstLevelPanelAnimation>();
    _secondPanelAnimator = &container.Resolve<SecondLevelPanelAnimation>();
}

void SidePanel::OpenItems(bool fullSize) const {
    _secondPanelAnimator->OpenAnimation(CanvasGroupForItems->GetNode(), *CanvasGroupForItems, fullSize);
}

void SidePanel::CloseItems(bool fullSize) const {
    _secondPanelAnimator->CloseAnimation(CanvasGroupForItems->GetNode(), *CanvasGroupForItems, fullSize);
}

void SidePanel::ForceCloseItems() const {
    _secondPanelAnimator->ForceCloseAnimation(CanvasGroupForItems->GetNode(), *CanvasGroupForItems);
}

// Each delay is half of the matching slide: 0.2 of 0.4 seconds at full size, 0.15 of 0.3 when
// short. A change to the animators' times should be matched here to keep that overlap.
float SidePanel::GroupChangeDelay() const {
    return SizeButtonViewModel->IsFullSize() ? FullSizeChangeDelay : ShortSizeChangeDelay;
}

void SidePanel::ToggleSize() const {
    // The model comes first because the border is fitted to what it then holds. Its listeners are
    // told before the border moves.
    SizeButtonViewModel->SetIsFullSize(!SizeButtonViewModel->IsFullSize());
    FitBorderToSize();
}

void SidePanel::FitBorderToSize() const {
    ScrollBorder->CollapseBorder(SizeButtonViewModel->IsFullSize() ? CollapseType::FullVision
                                                                   : CollapseType::HalfVision);
}

void SidePanel::HideBorder() const {
    ScrollBorder->CollapseBorder(CollapseType::Hide);
}

}  // namespace plonx
