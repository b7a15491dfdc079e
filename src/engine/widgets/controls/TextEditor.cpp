/*
 * Keeps a text with a caret and an anchor, the range between them being the selection. Typed text
 * is filtered by kind, composed, cut to the room left and put in place of the selection; text set
 * as a whole skips the filter. Positions count bytes while the limit counts UTF-16 units, so the
 * two must not be mixed.
 */
#include "engine/widgets/controls/TextEditor.hpp"

#include "engine/text/Utf8.hpp"

namespace solvarin {
namespace {

/// Even a field without a limit does not take a whole book from the clipboard.
constexpr std::size_t LongestText = 10'000;

bool IsDigit(char32_t code) {
    return code >= '0' && code <= '9';
}

bool IsAsciiLetterOrDigit(char32_t code) {
    return IsDigit(code) || (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
}

bool IsBlank(char byte) {
    return byte == ' ' || byte == '\n';
}

} // namespace

std::size_t TextEditor::Capacity() const {
    return limit > 0 ? limit : LongestText;
}

void TextEditor::SetText(std::string_view text) {
    // Composing comes first, so that a letter and its separate accent are not counted apart.
    _text = std::string(Utf8::Truncate(Utf8::Compose(text), Capacity()));
    MoveCaret(_text.size());
}

bool TextEditor::Admits(char32_t code, std::string_view before, std::string_view after) const {
    const auto isFirst = [&](char mark) {
        return code == static_cast<char32_t>(mark) && before.find(mark) == before.npos &&
               after.find(mark) == after.npos;
    };
    switch (kind) {
        case InputKind::Integer:
        case InputKind::Decimal:
            // Nothing may go before a minus sign, and a minus only at the very start. Pasting
            // "1-2.3.4" into an empty decimal field gives "12.34".
            return !after.starts_with('-') &&
                   (IsDigit(code) || (isFirst('-') && before.empty()) || (isFirst('.') && kind == InputKind::Decimal));
        case InputKind::Alphanumeric:
            return IsAsciiLetterOrDigit(code);
        case InputKind::Email:
            return code == '@' ? isFirst('@') : code > ' ' && code <= '~';
        default:
            return code == '\n' ? kind == InputKind::Multiline : code >= ' ' && code != 0x7F;
    }
}

void TextEditor::Insert(std::string_view typed) {
    std::string before = _text.substr(0, SelectionBegin());
    const std::string after = _text.substr(SelectionEnd());
    typed = Utf8::Truncate(typed, LongestText);
    for (std::size_t i = 0; i < typed.size();) {
        // Accepted letters join `before` at once, so a second point in the same paste is refused.
        if (const char32_t code = Utf8::Next(typed, i); Admits(code, before, after)) {
            Utf8::Append(before, code);
        }
    }
    // Nothing was admitted, so the selection survives.
    if (before.size() == SelectionBegin()) {
        return;
    }

    // An accent typed on its own joins the letter before it, and so takes no room.
    before = Utf8::Compose(before);
    const std::size_t kept = Utf8::Length(std::string_view(_text).substr(0, SelectionBegin()));
    // The inner minimum keeps the unsigned subtraction from wrapping when `after` alone exceeds
    // the limit.
    const std::size_t room = Capacity() - std::min(Utf8::Length(after), Capacity());
    // With limit 5, typing "xyz" between "ab" and "cd" leaves room for 3, giving "abxcd". `kept`
    // saves text already over the limit from being cut.
    before.resize(Utf8::Truncate(before, std::max(room, kept)).size());
    _text = before + after;
    MoveCaret(before.size());
}

void TextEditor::EraseTo(std::size_t position) {
    if (!HasSelection()) {
        // Selects the stretch to erase, so both cases share the code below.
        MoveCaret(position, true);
    }
    const std::size_t begin = SelectionBegin();
    _text.erase(begin, SelectionEnd() - begin);
    MoveCaret(begin);
}

void TextEditor::MoveCaret(std::size_t position, bool extendSelection) {
    _caret = std::min(position, _text.size());
    if (!extendSelection) {
        _anchor = _caret;
    }
}

std::size_t TextEditor::Previous(bool byWord) const {
    std::size_t position = Utf8::PreviousBoundary(_text, _caret);
    // Skips blanks, then the word before them. Stepping by bytes is enough, because it stops only
    // at the start or just after an ASCII blank.
    while (byWord && position > 0 && (IsBlank(_text[position]) || !IsBlank(_text[position - 1]))) {
        --position;
    }
    return position;
}

std::size_t TextEditor::Next(bool byWord) const {
    std::size_t position = Utf8::NextBoundary(_text, _caret);
    // Stops at the end of a word, not at the start of the next: in "one two" from 0 to 3, then to
    // 7.
    while (byWord && position < _text.size() && (IsBlank(_text[position - 1]) || !IsBlank(_text[position]))) {
        ++position;
    }
    return position;
}

std::string_view TextEditor::Selection() const {
    return std::string_view(_text).substr(SelectionBegin(), SelectionEnd() - SelectionBegin());
}

void TextEditor::SelectAll() {
    _anchor = 0;
    _caret = _text.size();
}

} // namespace solvarin
