#pragma once

#include "game/functions_tools/tools/tool_action_data.h"
#include "game/input_ui/buttons/button.h"

namespace engine {
class ScrollView;
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

class ICameraFollowController;
class ObjectToolsManager;
class SelectionService;

/// One numbered step in the undo panel. Its buttons undo or redo the step, and find what it placed.
class UndoItem final : public UIElement {
public:
    /// Looks selected while the step is undone.
    Ref<Button> UndoButton;
    /// Points the other way while the step is undone.
    Ref<UiImage> Arrow;
    Ref<UiText> Counter;

    UndoItem();

    /// For the newest step of the manager. The buttons do nothing while the scroll view moves.
    void Initialize(ToolActionPtr action, ObjectToolsManager& objectToolsManager, SelectionService& selectionService,
                    ScrollView& scrollRect, ICameraFollowController& cameraFollowController);
    /// Lets go of the step. The node stays, for the pool.
    void Dispose() override;

private:
    void ShowAppliedState(bool isApplied) const;
    bool IsScrolling() const;
    void OnUndoItemButtonClicked(UIElement& sender);
    void OnFindItemButtonClicked(UIElement& sender);

    ToolActionPtr _toolActionData;
    ObjectToolsManager* _objectToolsManager = nullptr;
    SelectionService* _selectionService = nullptr;
    ICameraFollowController* _cameraFollowController = nullptr;
    Ref<ScrollView> _scrollRect;
};

}  // namespace plonx
