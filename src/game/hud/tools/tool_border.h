#pragma once

#include "engine/animation/tween.h"
#include "game/functions_tools/tools/abstract_tool_data.h"
#include "game/hud/tools/tool_tips.h"
#include "game/input_ui/touch/intersection_handler.h"
#include "game/input_ui/windows/window.h"

namespace engine {
class FadeGroup;
class UiText;
}  // namespace engine

namespace plonx {

class BaseOpenTutorialButton;
class ObjectToolsManager;
class ToolAdditionalContent;

/// The frame around the screen while a tool is in use, with the tool's name and what to do with it. It shows at one
/// change of the active tool and hides at the next.
class ToolBorder final : public Window, public IInit {
public:
    Ref<UiText> ToolModeName;
    Ref<UiText> TooltipToolMode;
    /// Shown in place of the tip, for a tool that has none.
    Ref<UiText> Note;
    Ref<FadeGroup> CanvasGroup;
    Ref<ToolAdditionalContent> AdditionalContent;
    /// Opens the knowledge base at the page of the tool in use.
    Ref<BaseOpenTutorialButton> _baseOpenTutorialButton;
    /// The seconds of a whole fade.
    float CanvasGroupShowHideDuration = 1;

    void Init() override;
    void SetToolModelName(std::string name);

private:
    void Construct(Container& container) override;

    void ForceHideBorder();
    void SetBorderState(const ToolDataPtr& tool);
    void SetupToolTips(const AbstractToolData& tool);
    void ShowTip(std::string_view tip) const;
    void OnPointerDown(const InputDataPtr& finger, const IntersectionsData& intersections);
    void OnPointerUp() { ShowTip(_tips.AttachTheBeginning); }

    ObjectToolsManager* _objectToolsManager = nullptr;
    IntersectionHandler* _intersectionHandler = nullptr;
    ToolTips _tips;
    Tween _cachedFadeTween;
    bool _isActiveToolMode = false;
    /// The additional content writes the tip itself.
    bool _isAdditionalContentControlsTip = false;
};

}  // namespace plonx
