/*
 * Holds the line as decoded code points, with the selection as the span between _caret and _anchor
 * in either order. Edits erase that span and finish through MoveTo, which keeps the caret within
 * the text and, unless extending, brings the anchor to it.
 */
#include "engine/ui/text/line_editor.h"

#include <algorithm>

#include "engine/core/utf8.h"

namespace engine {

std::string LineEditor::Text() const {
    return EncodeUtf8(_text);
}

void LineEditor::SetText(std::string_view text) {
    SelectAll();
    Insert(text);
}

size_t LineEditor::SelectionBegin() const {
    return std::min(_caret, _anchor);
}

size_t LineEditor::SelectionEnd() const {
    return std::max(_caret, _anchor);
}

std::string LineEditor::SelectedText() const {
    return EncodeUtf8(_text.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()));
}

void LineEditor::MoveTo(size_t position, bool extend) {
    _caret = std::min(position, _text.size());
    if (!extend) {
        _anchor = _caret;
    }
}

void LineEditor::MoveLeft(bool extend) {
    // A plain move with a selection only collapses it to its left edge. At caret 0 the maximum
    // gives 1 - 1 = 0 instead of wrapping round.
    MoveTo(HasSelection() && !extend ? SelectionBegin() : std::max<size_t>(_caret, 1) - 1, extend);
}

void LineEditor::MoveRight(bool extend) {
    MoveTo(HasSelection() && !extend ? SelectionEnd() : _caret + 1, extend);
}

void LineEditor::SelectAll() {
    _anchor = 0;
    _caret = _text.size();
}

void LineEditor::Insert(std::string_view text) {
    constexpr char32_t Delete = 0x7F;
    EraseSelection();
    // Counted after the erasure, so the replaced characters make room.
    size_t length = Utf16Length(_text);
    std::u32string accepted;
    for (const char32_t code : DecodeUtf8(text)) {
        if (code < U' ' || code == Delete) {
            continue;
        }
        length += Utf16Length(std::u32string_view(&code, 1));
        // With a limit of 5 and 4 units used, a two-unit character ends the insertion whole, even
        // if a shorter one follows.
        if (Limit > 0 && length > Limit) {
            break;
        }
        accepted += code;
    }
    _text.insert(_caret, accepted);
    MoveTo(_caret + accepted.size());
}

void LineEditor::EraseBackward() {
    if (!HasSelection()) {
        MoveLeft(true);
    }
    EraseSelection();
}

void LineEditor::EraseForward() {
    if (!HasSelection()) {
        MoveRight(true);
    }
    EraseSelection();
}

void LineEditor::EraseSelection() {
    const size_t begin = SelectionBegin();
    _text.erase(begin, SelectionEnd() - begin);
    MoveTo(begin);
}

}  // namespace engine
