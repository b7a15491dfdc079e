#pragma once

#include <string>
#include <string_view>

namespace solvarin {

/// What may be typed into a field.
enum class InputKind { Text, Integer, Decimal, Alphanumeric, Email, Password, Multiline };

/// A text with a caret and a selection, and the rules for changing it. Positions are byte offsets.
class TextEditor {
public:
    const std::string& Text() const { return _text; }

    /// Replaces the text, cut to the limit but not filtered, and puts the caret at its end.
    void SetText(std::string_view text);

    /// Replaces the selection with as much of `typed` as the kind and the limit allow.
    void Insert(std::string_view typed);

    /// Erases the selection, or else what lies between the caret and `position`.
    void EraseTo(std::size_t position);

    std::size_t Caret() const { return _caret; }
    void MoveCaret(std::size_t position, bool extendSelection = false);

    /// The place one letter or word before or after the caret.
    std::size_t Previous(bool byWord) const;
    std::size_t Next(bool byWord) const;

    bool HasSelection() const { return _caret != _anchor; }
    std::size_t SelectionBegin() const { return std::min(_caret, _anchor); }
    std::size_t SelectionEnd() const { return std::max(_caret, _anchor); }
    std::string_view Selection() const;
    void SelectAll();

    InputKind kind = InputKind::Text;
    std::size_t limit = 0; ///< In UTF-16 units; 0 for none.

private:
    bool Admits(char32_t code, std::string_view before, std::string_view after) const;
    std::size_t Capacity() const;

    std::string _text;
    std::size_t _caret = 0;
    std::size_t _anchor = 0;
};

} // namespace solvarin
