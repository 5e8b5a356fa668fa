#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// One line of text with a caret and a selection. Positions count characters, not bytes.
class LineEditor {
public:
    /// The most UTF-16 units that the line may hold; 0 for no limit.
    size_t Limit = 0;

    std::string Text() const;
    size_t Length() const { return _text.size(); }

    /// Replaces the line and puts the caret at its end.
    void SetText(std::string_view text);

    size_t Caret() const { return _caret; }
    size_t SelectionBegin() const;
    size_t SelectionEnd() const;
    std::string SelectedText() const;
    bool HasSelection() const { return _caret != _anchor; }

    /// Moves the caret, dragging the selection along when `extend` is set.
    void MoveTo(size_t position, bool extend = false);
    void MoveLeft(bool extend = false);
    void MoveRight(bool extend = false);
    void SelectAll();

    /// Replaces the selection with as much of the text as the limit allows, leaving out control characters.
    void Insert(std::string_view text);
    void EraseBackward();
    void EraseForward();

private:
    void EraseSelection();

    std::u32string _text;
    size_t _caret = 0;
    size_t _anchor = 0;
};

}  // namespace engine
