/*
 * Edits one line of text through `_editor`, and shows it with a label, a caret and a selection
 * rectangle. One field at a time holds `KeyboardFocus`; `Focus` takes it from the previous holder,
 * captures text input and listens for presses elsewhere. While focused, `Update` feeds the frame's
 * text events to `Apply`, then `Show` copies the editor's state to the screen. `Unfocus` gives the
 * keyboard back quietly, whereas `LoseFocus` also notifies.
 */
#include "engine/ui/controls/text_field.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float BlinkPeriod = 1;

/// The one field that has the keyboard.
struct KeyboardFocus {
    Ref<TextField> Field;
};

void UseShortcut(LineEditor& editor, Key key) {
    if (key == Key::A) {
        editor.SelectAll();
    } else if (key == Key::V) {
        editor.Insert(Platform::Clipboard());
    } else if ((key == Key::C || key == Key::X) && editor.HasSelection()) {
        // Without a selection neither copy nor cut gets here, so the clipboard keeps what it
        // holds.
        Platform::SetClipboard(editor.SelectedText());
        if (key == Key::X) {
            editor.EraseBackward();
        }
    }
}

void Edit(LineEditor& editor, const TextEvent& event) {
    switch (event.Key) {
        case Key::None:
            // An event without a key carries typed text.
            return editor.Insert(event.Text);
        case Key::Backspace:
            return editor.EraseBackward();
        case Key::Delete:
            return editor.EraseForward();
        case Key::Left:
            return editor.MoveLeft(event.Shift);
        case Key::Right:
            return editor.MoveRight(event.Shift);
        case Key::Home:
            return editor.MoveTo(0, event.Shift);
        case Key::End:
            return editor.MoveTo(editor.Length(), event.Shift);
        default:
            // Other keys do nothing unless Control is held.
            if (event.Control) {
                UseShortcut(editor, event.Key);
            }
    }
}

}  // namespace

void TextField::SetText(std::string_view text) {
    const std::string before = Text();
    SetTextSilently(text);
    if (Text() != before) {
        OnValueChanged.Fire(Text());
    }
}

void TextField::SetTextSilently(std::string_view text) {
    // Writing the same text back, as a listener may, leaves the caret where it is.
    if (text != Text()) {
        _editor.SetText(text);
    }
    Show();
}

bool TextField::IsFocused() const {
    return PerRun<KeyboardFocus>().Field == this;
}

void TextField::Focus() {
    if (IsFocused() || !IsActiveAndEnabled()) {
        return;
    }
    // The other field goes first: its `Unfocus` ends the text capture, which would undo the
    // capture begun below. Its listeners hear `OnFocusLost` before this field has the focus.
    if (TextField* other = PerRun<KeyboardFocus>().Field.Get()) {
        other->LoseFocus();
    }
    PerRun<KeyboardFocus>().Field = this;
    Input::SetTextCapture(true);
    PointerRouter::Get().OnPress.Subscribe(this, &TextField::OnAnyPress);
    _editor.SelectAll();
    _blinkTime = 0;
    SetSelected(true);
    Show();
    // Fired last, when the focus, the selection and the display are all in place.
    OnFocused.Fire();
}

void TextField::Unfocus() {
    if (!IsFocused()) {
        return;
    }
    // Cleared before `Show`, which asks `IsFocused` whether to hide the caret and the selection.
    PerRun<KeyboardFocus>().Field = nullptr;
    Input::SetTextCapture(false);
    PointerRouter::Get().OnPress.Unsubscribe(this);
    SetSelected(false);
    Show();
}

void TextField::OnPointerDown(const PointerEvent& event) {
    if (IsUsable()) {
        // Read before `Focus`, which selects everything and may scroll the label under the finger.
        // `MoveTo` then replaces that selection with a caret where the press was.
        const size_t position = PositionAt(event.Position);
        Focus();
        _editor.MoveTo(position);
        _blinkTime = 0;
    }
}

void TextField::OnDrag(const PointerEvent& event) {
    if (IsFocused()) {
        // Extends the selection from where the press put the caret.
        _editor.MoveTo(PositionAt(event.Position), true);
    }
}

void TextField::OnEnable() {
    Control::OnEnable();
    Show();
}

void TextField::OnDisable() {
    Control::OnDisable();
    // Disabling gives up the keyboard without firing `OnFocusLost`.
    Unfocus();
}

void TextField::Update() {
    if (!IsFocused()) {
        return;
    }
    _blinkTime += Time::UnscaledDelta();
    // A copy, since a listener may end the capture.
    for (const TextEvent& event : std::vector(Input::TextEvents().begin(), Input::TextEvents().end())) {
        // Asked anew for each event, since an earlier one may have ended the focus, as Escape
        // does, or a listener may have disabled the field.
        if (IsFocused() && IsUsable() && PointerRouter::Get().IsEnabled()) {
            Apply(event);
        }
    }
    Show();
}

void TextField::OnAnyPress(const PointerEvent& event) {
    const auto holdsTarget = [&event](const Ref<Node>& node) {
        return node && event.Target && event.Target->IsAtOrBelow(*node);
    };
    // A press that meets no node ends the focus too. Nodes in `KeepsFocusWithin`, and those below
    // them, do not.
    if (!holdsTarget(GetNode()) && std::ranges::none_of(KeepsFocusWithin, holdsTarget)) {
        LoseFocus();
    }
}

void TextField::LoseFocus() {
    Unfocus();
    OnFocusLost.Fire(Text());
}

void TextField::Apply(const TextEvent& event) {
    const std::string before = Text();
    if (event.Key == Key::Enter) {
        // Enter changes neither the text nor the focus; that is left to the listeners.
        OnSubmit.Fire(before);
        return;
    }
    if (event.Key == Key::Escape) {
        LoseFocus();
        return;
    }
    Edit(_editor, event);
    // Starts the blink over, so the caret shows while the user types or moves it.
    _blinkTime = 0;
    // Moving the caret or selecting changes no text and so does not notify.
    if (Text() != before) {
        OnValueChanged.Fire(Text());
    }
}

size_t TextField::PositionAt(Vec2 screenPoint) const {
    const UiRect& box = Label->Rectangle();
    const float x = box.ScreenToLocal(screenPoint).x - box.LocalRect().Min.x;
    // Counts the characters whose middle lies left of the point. With three characters 10 wide,
    // the middles are at 5, 15 and 25, so 16 gives position 2, between the second and the third.
    const auto isBefore = [x](const PlacedCharacter& placed) { return placed.Pen.x + (placed.Advance / 2) < x; };
    return static_cast<size_t>(std::ranges::count_if(Label->Layout().Characters(), isBefore));
}

float TextField::OffsetOf(size_t position) const {
    const auto characters = Label->Layout().Characters();
    // A position at or past the end gets the right edge of the last character, and empty text gets
    // 0.
    if (position < characters.size()) {
        return characters[position].Pen.x;
    }
    return characters.empty() ? 0 : characters.back().Pen.x + characters.back().Advance;
}

void TextField::Show() {
    Label->SetText(Text());
    if (Placeholder) {
        Placeholder->SetActive(_editor.Length() == 0);
    }
    if (IsFocused()) {
        ShowCaret();
    } else {
        // Without the focus the text is shown from its beginning again.
        _scroll = 0;
    }
    Label->Rectangle().SetAnchoredPosition(Axis::Horizontal, -_scroll);
    // Lit for the first half of each period, and hidden while there is a selection.
    Caret->GetNode().SetActive(IsFocused() && !_editor.HasSelection() &&
                               Repeat(_blinkTime, BlinkPeriod) < BlinkPeriod / 2);
    Selection->GetNode().SetActive(IsFocused() && _editor.HasSelection());
}

void TextField::ShowCaret() {
    // The caret's own width is set aside, so that it still fits at the right edge.
    const float room = Label->Rectangle().Width() - Caret->Width();
    const float caret = OffsetOf(_editor.Caret());
    const float furthest = std::max(0.0f, OffsetOf(_editor.Length()) - room);
    // The inner clamp scrolls just far enough to show the caret: with room for 100 and the caret
    // at 130, 0 becomes 30. The outer one closes the gap when text is erased: at a length of 110,
    // 30 falls back to 10.
    _scroll = Clamp(Clamp(_scroll, caret - room, caret), 0, furthest);

    const float begin = OffsetOf(_editor.SelectionBegin());
    // Reduced by the same scroll by which `Show` moves the label, to stay in line with the
    // characters.
    Caret->SetAnchoredPosition(Axis::Horizontal, caret - _scroll);
    Selection->SetAnchoredPosition(Axis::Horizontal, begin - _scroll);
    Selection->SetSize(Axis::Horizontal, OffsetOf(_editor.SelectionEnd()) - begin);
}

}  // namespace engine
