#pragma once

#include "engine/base/Event.hpp"
#include "engine/text/TextLayout.hpp"
#include "engine/widgets/controls/Control.hpp"
#include "engine/widgets/controls/TextEditor.hpp"

#include <cstdint>

namespace solvarin {

/// A box to type in; its tag is `<Input>`. Its text is never markup. While it has the focus the game sees no keys.
class InputField : public Control {
public:
    Event<std::string> TextChanged;

    /// Enter was pressed; the field has given up the focus.
    Event<std::string> Submitted;

    /// The field has lost the focus, in whatever way.
    Event<std::string> EditEnded;

    const std::string& Text() const { return _editor.Text(); }

    /// Listeners hear only of a change.
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);

    void SetPlaceholder(std::string_view text) { _placeholder = text; }

    InputKind Kind() const { return _editor.kind; }
    void SetKind(InputKind kind);

    /// In UTF-16 units; 0 for no limit.
    void SetCharacterLimit(int limit) { _editor.limit = std::max(limit, 0); }

    bool IsFocused() const;
    void Focus();
    void Blur();

    std::string VisibleText() const override { return _shown.empty() ? _placeholder : _shown; }

    void OnPointerDown(const PointerEvent& event) override;
    bool OnBeginDrag(const PointerEvent& event) override { return Accepts(event); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void Configure(const Element& element) override;
    void OnDisable() override { Blur(); }
    void Draw(DrawList& list, const Affine& transform, const Rect& rect) override;
    void UpdateLook() override;

private:
    friend class UiSystem;

    void OnFocusChanged();
    void HandleTyping(const InputEvent& event);
    void HandleKey(const InputEvent& event);
    void HandleShortcut(Key key);
    void FocusNeighbour(int direction);
    void UpdateShown();
    void LayOutText();
    void KeepInView(const Rect& caret);
    Vec2 TextOrigin() const;
    std::size_t ToShown(std::size_t position) const;
    std::size_t PositionAt(Vec2 textPoint);

    TextEditor _editor;
    std::string _placeholder;
    std::string _composition;
    std::string _shown; ///< The text as drawn: masked, or with the input method's pending letters.
    TextStyle _style;
    TextPaint _paint;
    TextLayout _layout;
    Color _selectionColor;
    std::vector<Rect> _selectionRects;
    Vec2 _scroll;
    std::int64_t _lastEditMs = 0;
};

} // namespace solvarin
