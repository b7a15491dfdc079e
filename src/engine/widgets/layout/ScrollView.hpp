#pragma once

#include "engine/assets/Assets.hpp"
#include "engine/base/Event.hpp"
#include "engine/widgets/PointerHandler.hpp"
#include "engine/widgets/layout/Layout.hpp"

namespace solvarin {

class Sprite;

/// A clipped window onto its one child, moved by dragging and the wheel. Round `Pages` it comes to rest on a page.
class ScrollView : public Layout, public PointerHandler {
public:
    /// The distance scrolled from the top or the left, in canvas units.
    float Offset() const { return _offset; }
    void SetOffset(float offset);
    float MaxOffset() const { return std::max(_contentLength - _viewLength, 0.0f); }

    /// The same from 0 at the start to 1 at the end.
    float Value() const { return Fraction(_offset, MaxOffset()); }
    void SetValue(float value);

    void ScrollToStart() { SetOffset(0); }
    void ScrollToEnd() { SetValue(1); }

    /// Scrolls no further than it takes to show a widget inside the view.
    void Reveal(const Widget& widget);

    bool IsDragged() const { return _isDragged; }

    /// Whether the view glides on, springs back and settles by itself once released. Off, its owner moves it.
    void SetCoasts(bool coasts) { _coasts = coasts; }

    /// The offset has changed.
    Event<> Scrolled;

    /// A widget inside is about to be revealed: an owner that moves the view itself may bring it into sight first.
    Event<const Widget&> Revealing;

    bool WantsPresses() const override { return false; }
    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(const PointerEvent& event) override;

protected:
    void OnAttach() override;
    void Configure(const Element& element) override;
    void OnDisable() override;
    void OnFrame() override;
    void DrawAbove(DrawList& list, const Affine& transform, const Rect& rect) override;
    float NaturalWidth() override;
    float NaturalHeight(float width) override;
    void Arrange(const Rect& room) override;

    /// The length of the content along the scrolling direction.
    virtual float MeasureContent(Vec2 viewSize);
    virtual void PlaceContent(const Rect& room);

    bool IsHorizontal() const { return _horizontal; }

    /// The stretch of `room` that begins `start` from the beginning of the content, as scrolled now.
    Rect Band(const Rect& room, float start, float length) const;

private:
    /// How far a move of the pointer advances the offset.
    float Advance(Vec2 move) const { return _horizontal ? -move.x : move.y; }
    float Clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }
    void MoveTo(float offset);
    void Coast(float seconds);
    void GlideToPage(float offset);

    Asset<Sprite> _thumb;
    Color _thumbColor;
    float _offset = 0;
    float _velocity = 0;
    float _draggedThisFrame = 0;
    float _viewLength = 0;
    float _contentLength = 0;
    std::optional<float> _goal;
    bool _horizontal = false;
    bool _paged = false;
    bool _coasts = true;
    bool _isDragged = false;
};

} // namespace solvarin
