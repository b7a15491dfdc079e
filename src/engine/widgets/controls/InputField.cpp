/*
 * Edits text by keyboard, input method and pointer, and draws it with caret and selection.
 * `HandleTyping` passes events to `_editor`, which holds text, caret and selection; `UpdateShown`
 * then derives `_shown`, with bullets for a password or else the unfinished composition set in at
 * the caret. `LayOutText` lays out `_shown` and must run before `_layout` is asked for a position.
 * Positions in the text and in `_shown` can differ: `ToShown` converts one way, `PositionAt` the
 * other. `UiSystem` holds the focus, and `OnFocusChanged` resets what belongs to one spell of
 * editing.
 */
#include "engine/widgets/controls/InputField.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Time.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/templates/Element.hpp"
#include "engine/text/TextAttributes.hpp"
#include "engine/text/Utf8.hpp"
#include "engine/widgets/Canvas.hpp"
#include "engine/widgets/UiSystem.hpp"

namespace solvarin {
namespace {

constexpr std::string_view Bullet = "•";
constexpr std::int64_t BlinkMs = 530;
constexpr float CaretWidth = 2;
constexpr float PlaceholderAlpha = 0.5f;

/// A box higher than this many times the font size wraps its text instead of scrolling sideways.
constexpr float WrappingHeight = 3;

/// Room round the text for accents and the caret.
constexpr float ClipSlack = 4;

} // namespace

void InputField::Configure(const Element& element) {
    Control::Configure(element);
    ReadTextStyle(element, _style);
    _style.keepsLastWordCompany = false; // Words would jump between lines as the player types.
    ReadTextPaint(element, _paint);
    _selectionColor = element.Colour("selectionColor");
    _placeholder = element.Text("placeholder");
    SetCharacterLimit(element.Int("limit"));
    SetKind(element.Choice("kind",
                           {{"text", InputKind::Text},
                            {"integer", InputKind::Integer},
                            {"decimal", InputKind::Decimal},
                            {"alphanumeric", InputKind::Alphanumeric},
                            {"email", InputKind::Email},
                            {"password", InputKind::Password},
                            {"multiline", InputKind::Multiline}},
                           InputKind::Text));
    // Comes after limit and kind, so that the editor knows both when the first text arrives.
    SetTextSilently(element.Text("text"));
}

void InputField::SetKind(InputKind kind) {
    _editor.kind = kind;
    UpdateShown();
}

void InputField::SetText(std::string_view text) {
    const std::string before = Text();
    SetTextSilently(text);
    if (Text() != before) {
        TextChanged.Invoke(std::string(Text()));
    }
}

void InputField::SetTextSilently(std::string_view text) {
    if (text != Text()) {
        _editor.SetText(text);
        UpdateShown();
    }
}

bool InputField::IsFocused() const {
    return Service<UiSystem>().Focused() == this;
}

void InputField::Focus() {
    if (IsInteractable() && IsRunning()) {
        Service<UiSystem>().SetFocus(this);
    }
}

void InputField::Blur() {
    if (IsFocused()) {
        Service<UiSystem>().SetFocus(nullptr);
    }
}

void InputField::UpdateLook() {
    Control::UpdateLook();
    if (!IsInteractable()) {
        Blur();
    }
}

void InputField::OnFocusChanged() {
    // Runs on gaining and on losing the focus. The composition has to go before `UpdateShown`,
    // which would put it into `_shown` again.
    _composition.clear();
    _lastEditMs = Time::RealMs();
    _scroll = {};
    UpdateShown();
    if (IsFocused()) {
        _editor.SelectAll();
    } else {
        EditEnded.Invoke(std::string(Text()));
    }
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!Accepts(event)) {
        return;
    }
    // The first tap and a double click select everything, ready to be typed over.
    if (IsFocused() && event.clicks == 1) {
        _editor.MoveCaret(PositionAt(GetWidget().ToLocal(event.position) - TextOrigin()));
    } else {
        Focus();
        _editor.SelectAll();
    }
    _lastEditMs = Time::RealMs();
}

void InputField::OnDrag(const PointerEvent& event) {
    if (IsFocused()) {
        _editor.MoveCaret(PositionAt(GetWidget().ToLocal(event.position) - TextOrigin()), true);
    }
}

void InputField::HandleTyping(const InputEvent& event) {
    const std::string before = Text();
    if (event.kind == InputEvent::Kind::Composition) {
        // An unfinished composition is shown but is not part of the text: `Text()` stays as it
        // was, and no `TextChanged` follows, until a text event replaces it.
        _composition = event.text;
    } else if (event.kind == InputEvent::Kind::Text) {
        _composition.clear();
        _editor.Insert(event.text);
    } else if (_composition.empty()) {
        // Keys pressed during a composition are left to the input method.
        HandleKey(event);
    }
    _lastEditMs = Time::RealMs();
    UpdateShown();
    if (Text() != before) {
        TextChanged.Invoke(std::string(Text()));
    }

    const bool isEnter = event.key == Key::Return || event.key == Key::KeypadEnter;
    if (event.kind == InputEvent::Kind::KeyDown && isEnter && _composition.empty() && Kind() != InputKind::Multiline) {
        // Blurred first, so that a listener of `Submitted` can focus the field again; the other
        // way round, `Blur` would undo that.
        Blur();
        Submitted.Invoke(std::string(Text()));
    }
}

void InputField::HandleKey(const InputEvent& event) {
    // Without Shift, an arrow key goes to an edge of the selection: with bytes 1 to 4 selected,
    // Left goes to 1 and Right to 4.
    const bool collapses = _editor.HasSelection() && !event.shift;
    switch (event.key) {
        case Key::LeftArrow:
            _editor.MoveCaret(collapses ? _editor.SelectionBegin() : _editor.Previous(event.control), event.shift);
            break;
        case Key::RightArrow:
            _editor.MoveCaret(collapses ? _editor.SelectionEnd() : _editor.Next(event.control), event.shift);
            break;
        case Key::UpArrow:
        case Key::DownArrow: {
            // The text may have changed since the last frame. The target is one caret height above
            // or below the caret's centre, with y growing upwards.
            LayOutText();
            const Rect caret = _layout.CaretAt(ToShown(_editor.Caret()));
            const Vec2 line{0, event.key == Key::UpArrow ? caret.Height() : -caret.Height()};
            _editor.MoveCaret(PositionAt(caret.Center() + line), event.shift);
            break;
        }
        case Key::Home:
            _editor.MoveCaret(0, event.shift);
            break;
        case Key::End:
            _editor.MoveCaret(Text().size(), event.shift);
            break;
        case Key::Backspace:
            _editor.EraseTo(_editor.Previous(event.control));
            break;
        case Key::Delete:
            _editor.EraseTo(_editor.Next(event.control));
            break;
        case Key::Return:
        case Key::KeypadEnter:
            _editor.Insert("\n");
            break;
        case Key::Tab:
            FocusNeighbour(event.shift ? -1 : 1);
            break;
        case Key::Escape:
            Blur();
            break;
        default:
            if (event.control) {
                HandleShortcut(event.key);
            }
    }
}

void InputField::HandleShortcut(Key key) {
    if (key == Key::A) {
        _editor.SelectAll();
    } else if (key == Key::V) {
        _editor.Insert(Service<Window>().Clipboard());
    } else if ((key == Key::C || key == Key::X) && _editor.HasSelection() && Kind() != InputKind::Password) {
        // A password does not get here, and without a selection the clipboard keeps its content.
        Service<Window>().SetClipboard(_editor.Selection());
        if (key == Key::X) {
            _editor.EraseTo(_editor.Caret());
        }
    }
}

void InputField::FocusNeighbour(int direction) {
    const auto* canvas = GetNode().GetComponentInParent<Canvas>();
    if (!canvas) {
        return;
    }
    std::vector<InputField*> fields = canvas->GetNode().GetComponentsInChildren<InputField>(Search::ActiveOnly);
    // The field itself stays in whatever its state, so that it can be found below and the
    // remainder is not taken by zero.
    std::erase_if(fields, [this](InputField* field) {
        return field != this && !(field->IsInteractable() && Service<UiSystem>().TapPoint(field->GetNode()));
    });
    const std::ptrdiff_t own = std::ranges::find(fields, this) - fields.begin();
    // Adding the size keeps the sum from going negative: of three fields, going back from 0 gives
    // (0 - 1 + 3) % 3 = 2.
    fields[(own + direction + std::ssize(fields)) % std::ssize(fields)]->Focus();
}

void InputField::UpdateShown() {
    _shown = Text();
    if (Kind() != InputKind::Password) {
        _shown.insert(_editor.Caret(), _composition);
        return;
    }
    _shown.clear();
    for (std::size_t i = 0; i < Text().size(); i = Utf8::NextBoundary(Text(), i)) {
        _shown += Bullet;
    }
}

std::size_t InputField::ToShown(std::size_t position) const {
    if (Kind() != InputKind::Password) {
        // The caret comes to stand behind the composition. With the caret at 2 and a composition
        // of 3 bytes, position 1 stays 1, 2 becomes 5 and 4 becomes 7.
        return position + (position >= _editor.Caret() ? _composition.size() : 0);
    }
    std::size_t shown = 0;
    for (std::size_t i = 0; i < position; i = Utf8::NextBoundary(Text(), i)) {
        shown += Bullet.size();
    }
    return shown;
}

std::size_t InputField::PositionAt(Vec2 textPoint) {
    if (!_composition.empty()) {
        // The composition sits in `_shown` at the caret, so the caret is not moved while there is
        // one.
        return _editor.Caret();
    }
    LayOutText();
    const std::size_t shown = _layout.IndexAt(textPoint);
    if (Kind() != InputKind::Password) {
        return shown;
    }
    std::size_t position = 0;
    // A bullet takes 3 bytes: 6 shown bytes are two characters, whose real length is found by
    // stepping through the text.
    for (std::size_t letters = shown / Bullet.size(); letters > 0; --letters) {
        position = Utf8::NextBoundary(Text(), position);
    }
    return position;
}

void InputField::LayOutText() {
    const Vec2 box = GetWidget().InnerRect().Size();
    _style.markup = false;
    // At font size 20, a box 60 high keeps a plain text field on one line, and one of 61 wraps it.
    _style.wrap = Kind() == InputKind::Multiline || box.y > WrappingHeight * _style.size;
    _style.verticalAlign = _style.wrap ? VerticalAlign::Top : VerticalAlign::Middle;
    _layout.Set(_shown.empty() ? _placeholder : _shown, _style, box);
}

Vec2 InputField::TextOrigin() const {
    return GetWidget().InnerRect().min - _scroll;
}

void InputField::KeepInView(const Rect& caret) {
    const Vec2 box = GetWidget().InnerRect().Size();
    if (_layout.Size().x <= box.x && _layout.LineCount() <= 1) {
        _scroll = {};
    } else if (_style.wrap) {
        _scroll.y = std::max(std::min(_scroll.y, caret.min.y), caret.max.y - box.y);
    } else {
        // Scrolls no further than needed. In a box 100 wide, a caret at 150 to 152 moves the
        // scroll from 0 to 52; a caret back at 40 then brings it to 40.
        _scroll.x = std::max(std::min(_scroll.x, caret.min.x), caret.max.x - box.x);
    }
}

void InputField::Draw(DrawList& list, const Affine& transform, const Rect& /*rect*/) {
    LayOutText();
    const bool isFocused = IsFocused();
    const Rect caret = _layout.CaretAt(ToShown(_editor.Caret()));
    if (isFocused) {
        // Must come before `TextOrigin` is read, which takes in the scroll.
        KeepInView(caret);
    }
    const Affine toText = transform * Affine{.origin = TextOrigin()};
    list.PushClip(transform.Bounds(GetWidget().InnerRect().Expanded(ClipSlack)));
    if (isFocused) {
        // During a composition the start is taken unconverted, since `ToShown` would move it
        // behind the composition: with the caret at 2 and 3 bytes composed, 2 to 5 is highlighted,
        // the composition itself.
        const std::size_t begin = _composition.empty() ? ToShown(_editor.SelectionBegin()) : _editor.SelectionBegin();
        _layout.SelectionRects(begin, ToShown(_editor.SelectionEnd()), _selectionRects);
        for (const Rect& line : _selectionRects) {
            list.FillRect(toText, line, {_selectionColor});
        }
    }
    TextPaint paint = _paint;
    paint.color.a *= _shown.empty() ? PlaceholderAlpha : 1;
    _layout.Draw(list, toText, {}, paint);
    // Shown for the first 530 ms after an edit, hidden for the next 530, and so on. Typing and
    // clicking set the time anew, so the caret stays visible meanwhile.
    if (isFocused && (Time::RealMs() - _lastEditMs) / BlinkMs % 2 == 0) {
        // Takes `_paint` rather than `paint`, so that the placeholder's fading does not reach the
        // caret.
        list.FillRect(toText, Rect::FromCenter(caret.Center(), {CaretWidth, caret.Height()}), {_paint.color});
    }
    list.PopClip();
}

} // namespace solvarin
