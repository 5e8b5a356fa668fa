#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/common/prelude.h"
#include "game/common/signals.h"
#include "game/hud/sandbox_ui_state_handler.h"
#include "game/input_ui/widgets/data_ref.h"

namespace engine {
class FadeGroup;
class Graphic;
class UiRect;
class UiText;
}  // namespace engine

namespace plonx {

class ListViewItem;
class ObjectMenuToggleItemViewModel;
class RedDotPlacement;

/// On an entry of the HUD's main list: a double tap shows, for a few seconds, the gesture that the entry asks for,
/// unless the entry already carries an attention dot.
class GestureHintComponent final : public Component {
public:
    Ref<UiText> gestureHintText;
    /// Optional: what the text stands on, shown as much as the text.
    Ref<Graphic> _backing;
    MainListViewItem hintType = MainListViewItem::Library;
    /// The text hides while the entry is higher than this, in screen pixels from the top.
    float hideForTopPosition = 1e6f;
    Color _textColor = Color::FromBytes(255, 195, 47, 255);
    Color _textColorClear = Color::FromBytes(255, 195, 47, 0);
    float _delayTime = 3;

    static const std::map<MainListViewItem, std::string>& HintTexts();

    void EnableGestureHint();
    /// Whether the entry's dot shows.
    bool EnableHint() const;

private:
    void Start() override;
    Routine ShowHint();
    void TweenTo(Color color, float seconds) const;
    Routine WatchTopEdge();
    bool IsBelowTop() const;

    Ref<RedDotPlacement> _redDotComponent;
    Ref<ListViewItem> _item;
    Routine _hint;
};

/// On an entry of the object menu: holding a finger on a toggle that is off shows its name above it until the finger
/// lifts.
class GestureHintObjectComponent final : public Component {
public:
    Ref<UiText> gestureHintText;
    Ref<Node> gestureHintPanel;
    Ref<FadeGroup> canvasGroup;

    static constexpr float Rise = 125;
    static constexpr float FadeSeconds = 0.3f;

    void EnableGestureHint(const DataRef& dataContext);
    /// Shows the label of a toggle as it turns on, and hides it as it turns off.
    void AnimationGestureForCheckbox(bool secondOpen);

private:
    void Start() override;
    void OnDestroy() override;
    Routine ShowLabel();
    /// So high above the entry's top edge.
    void PlaceLabel(float height) const;

    /// The entry's top edge in the label's parent.
    mutable float _base = 0;
    Ref<ListViewItem> _listViewItem;
    std::shared_ptr<ObjectMenuToggleItemViewModel> _buttonMode;
    Routine _label;
};

/// Shows by the finger the name and kind of what is being dragged out of the library.
class ObjectHintComponent final : public Component {
public:
    Ref<UiText> title;
    Ref<UiText> description;
    Ref<Node> panel;
    /// Optional, and hidden unless `disableBorderMode` is off.
    Ref<Node> border;
    Vec2 _baseOffset{200, 0};
    bool disableBorderMode = true;

    /// The player's word for a kind of object.
    static std::string KindName(int objectType);

private:
    void Awake() override;
    void OnHint(const UiSignals::ObjectHintSignal& hint);
    void OnHintEnd();
    /// Keeps the panel clear of what the finger carries, once for each drag.
    void Measure(bool isCharacter);
    void MoveTo(Node& node, Vec2 screenPoint) const;

    Vec2 _offset{};
    bool setOffset = false;
};

}  // namespace plonx
