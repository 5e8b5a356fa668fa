#pragma once

#include <vector>

#include "game/input_ui/popups/base_window.h"

namespace engine {
class Canvas;
class ChildLayout;
class ScrollView;
class ToggleGroup;
}  // namespace engine

namespace plonx {

class LinkToggle;

/// A popup whose pages scroll sideways, with two arrows and a row of numbered tabs. The derived class builds the pages
/// and moves the content to the one that is chosen; the current page then follows the scroll position.
class EnumeratedScrollWindow : public BaseWindow {
public:
    Ref<Node> _buttonsParent;
    Ref<ScrollView> _scroll;
    Ref<UiButton> _leftButton;
    Ref<UiButton> _rightButton;
    /// Shown together with the arrows.
    Ref<Node> _leftBorder;
    Ref<Node> _rightBorder;
    /// Optional: a canvas that is scaled to the screen's height.
    Ref<Canvas> _contentSize;
    Ref<ChildLayout> _horizontalLayoutGroup;
    /// Has a `LinkToggle` on its root.
    TemplatePtr _tutorialHubToggle;
    Ref<ToggleGroup> _toggleGroup;

    virtual int ElementCount() const = 0;
    /// The index of the current page, from 0.
    int CurrentItem() const { return _currentItem; }
    /// Clamps to the pages that there are.
    void SetCurrentItem(int index);

    void OpenPanel() override { ArrowStage(); }

protected:
    void OnAwake() override;
    /// Takes the number as an index. A tab passes its own number, which counts from 1.
    virtual void OnItemSelected(int number);
    /// Makes each arrow choose the neighbouring page through its tab.
    virtual void SubscribeButtons();

    /// Adds the tab of the next page.
    void InitToggleElement();
    /// Shows each arrow only where it has a page to go to.
    void ArrowStage();
    void SwitchStatePaginator(Vec2 position);
    int GetNextItemNumber() const { return _currentItem + 1; }
    int GetPreviousItemNumber() const { return _currentItem - 1; }

    std::vector<Ref<LinkToggle>> _allToggleItems;

private:
    /// Null for a page without a tab.
    LinkToggle* ToggleOf(int index) const;
    void ChoosePage(int index);

    int _currentItem = 0;
};

}  // namespace plonx
