/*
 * Fades a frame in and out as the active tool changes, and fills it with the tool's name and tips.
 * `Init` subscribes to the tools manager and to the touch handler. Each tool change flips the
 * mode, starts the fade and loads `_tips`; a finger that lands on an object then switches to the
 * second tip, and lifting it brings back the first.
 */
#include "game/hud/tools/tool_border.h"

#include <algorithm>
#include <cctype>

#include "engine/injection/container.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "game/functions_tools/tools/object_tools_manager.h"
#include "game/hud/tools/tool_additional_content.h"
#include "game/services/analytics/vmr/vmr_analytics_manager.h"
#include "game/tutorial/knowledge/open_buttons.h"

namespace plonx {

void ToolBorder::Init() {
    // The frame starts at alpha 0, which agrees with `_isActiveToolMode` being false before the
    // first change.
    ForceHideBorder();
    _intersectionHandler->OnPointerDownIntersectionsData.Subscribe(this, &ToolBorder::OnPointerDown);
    _intersectionHandler->OnPointerUpIntersectionsData.Subscribe(this, &ToolBorder::OnPointerUp);
    _objectToolsManager->OnActiveToolChanged.Subscribe(this, &ToolBorder::SetBorderState);
}

void ToolBorder::SetToolModelName(std::string name) {
    // The character is taken as unsigned because `std::toupper` is undefined for negative values
    // other than EOF, which a plain char can hold.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    ToolModeName->SetText(name + " MODE");
}

void ToolBorder::Construct(Container& container) {
    container.Fill(_intersectionHandler, _objectToolsManager);
}

void ToolBorder::ForceHideBorder() {
    _cachedFadeTween.Kill();
    CanvasGroup->Alpha = 0;
    CanvasGroup->BlocksRays = false;
}

void ToolBorder::SetBorderState(const ToolDataPtr& tool) {
    _isActiveToolMode = !_isActiveToolMode;
    const float alpha = _isActiveToolMode ? 1 : 0;
    // The running fade is stopped first, so that two tweens never drive the same alpha.
    _cachedFadeTween.Kill();
    _cachedFadeTween =
        TweenAlpha(*CanvasGroup, alpha, std::abs(alpha - CanvasGroup->Alpha) * CanvasGroupShowHideDuration);
    CanvasGroup->BlocksRays = _isActiveToolMode;
    if (_isActiveToolMode) {
        AdditionalContent->ShowIfExists(*tool);
    }
    AdditionalContent->OnToolChanged(tool);
    SetupToolTips(*tool);
}

void ToolBorder::SetupToolTips(const AbstractToolData& tool) {
    VmrAnalyticsManager::FirstToolUse();
    SetToolModelName(tool.Name);
    // This is set before `ShowTip` is called, which reads it to decide whether the tip may be
    // overwritten.
    _isAdditionalContentControlsTip = ToolAdditionalContent::ExistsFor(tool);
    _tips = ToolTips::For(tool);
    if (const std::string* path = ToolTips::TutorialPath(tool); path && _baseOpenTutorialButton) {
        _baseOpenTutorialButton->SetPath(*path);
    }
    ShowTip(_tips.AttachTheBeginning);
    // The tip stays visible when the additional content writes it, although `_tips` is empty for
    // such a tool.
    TooltipToolMode->GetNode().SetActive(_isAdditionalContentControlsTip || !_tips.AttachTheBeginning.empty());
    Note->SetText(_tips.Note);
    Note->GetNode().SetActive(!_tips.Note.empty());
}

void ToolBorder::ShowTip(std::string_view tip) const {
    if (!_isAdditionalContentControlsTip) {
        TooltipToolMode->SetText(tip);
    }
}

void ToolBorder::OnPointerDown(const InputDataPtr& /*finger*/, const IntersectionsData& intersections) {
    // A touch on empty space leaves the first tip in place, as no connection can have started
    // there.
    if (!intersections.Objects.empty()) {
        ShowTip(_tips.AttachTheEnd);
    }
    AdditionalContent->OnPointerDown(intersections);
}

}  // namespace plonx
