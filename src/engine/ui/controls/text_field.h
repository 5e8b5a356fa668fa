#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/text/line_editor.h"

namespace engine {

class UiText;
struct TextEvent;

/// One line that the player can edit. While it has the focus it is selected and swallows the keyboard.
class TextField final : public Control, public DragHandler {
public:
    /// Left-aligned and unwrapped, filling a parent with a `ClipMask`. It slides to keep the caret in view.
    Ref<UiText> Label;
    /// Active while the field is empty. Optional.
    Ref<Node> Placeholder;
    /// Siblings of the label, with their anchors and pivots on the left edge.
    Ref<UiRect> Caret;
    Ref<UiRect> Selection;
    /// Presses on these nodes and below them do not take the focus away.
    std::vector<Ref<Node>> KeepsFocusWithin;

    Event<const std::string&> OnValueChanged;
    /// Enter was pressed. The field keeps the focus.
    Event<const std::string&> OnSubmit;
    Event<> OnFocused;
    /// The player pressed elsewhere or pressed Escape. Never raised by a submit, by hiding or by `Unfocus`.
    Event<const std::string&> OnFocusLost;

    std::string Text() const { return _editor.Text(); }
    /// Cuts the text to the limit, and notifies at once and only on a change.
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);

    /// The most UTF-16 units that it takes; 0 for no limit.
    size_t Limit() const { return _editor.Limit; }
    void SetLimit(size_t limit) { _editor.Limit = limit; }

    bool IsFocused() const;
    /// Takes the focus and selects the whole text. Does nothing while the field is hidden.
    void Focus();
    void Unfocus();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnAnyPress(const PointerEvent& event);
    void LoseFocus();
    void Apply(const TextEvent& event);
    size_t PositionAt(Vec2 screenPoint) const;
    /// From the start of the text to the gap before a character.
    float OffsetOf(size_t position) const;
    void Show();
    void ShowCaret();

    LineEditor _editor;
    float _scroll = 0;
    float _blinkTime = 0;
};

}  // namespace engine
