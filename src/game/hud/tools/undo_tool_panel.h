#pragma once

#include <unordered_map>

#include "game/functions_tools/tools/tool_action_data.h"
#include "game/hud/panels/model_view.h"
#include "game/hud/panels/size_button_view_model.h"
#include "game/input_ui/buttons/button.h"

namespace engine {
class NodePool;
class ScrollView;
class UiText;
}  // namespace engine

namespace plonx {

class ICameraFollowController;
class ObjectToolsManager;
class SelectionService;
class UndoItem;

/// Lists the steps of the active tool, until the tool changes.
class UndoToolPanel final : public UIElement {
public:
    /// Has an `UndoItem` on its root.
    TemplatePtr UndoItemTemplate;
    /// Its icon and its caption say whether a press would undo or redo.
    Ref<Button> UndoAllButton;
    Ref<UiImage> UndoAllIcon;
    Ref<UiText> UndoAllCaption;
    /// Folds the list away.
    Ref<Button> SizeButtun;
    Ref<ScrollView> ScrollRect;
    SpritePtr FullSprite;
    SpritePtr ShortSprite;

    UndoToolPanel();

private:
    void Construct(Container& container) override;
    void Awake() override;

    void AddNewEntries();
    void RemoveEntries();
    bool IsAnyApplied() const;
    void RefreshButtons() const;
    void OnUndoAllButtonClicked(UIElement& sender);
    void OnToolSizeButtonClicked(UIElement& sender);

    ObjectToolsManager* _objectToolsManager = nullptr;
    SelectionService* _selectionService = nullptr;
    ICameraFollowController* _cameraFollowController = nullptr;
    NodePool* _pool = nullptr;
    std::unordered_map<ToolActionPtr, Ref<UndoItem>> _spawnedUndoItemsDict;
};

/// The content of the button that folds the list.
class UndoSizeButton final : public ModelView<SizeButtonViewModel> {
    void Show(const SizeButtonViewModel& model) override { Image->Sprite = model.Sprite(); }
};

}  // namespace plonx
