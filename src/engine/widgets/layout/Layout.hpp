#pragma once

#include "engine/widgets/UiComponent.hpp"

namespace solvarin {

/// Sizes and places those children of its widget that have no anchor. While disabled, it leaves them where they are.
class Layout : public UiComponent {
protected:
    friend class Widget;

    void OnAttach() override;
    void OnEnable() override { GetWidget().Invalidate(); }

    /// Calls `Widget::Place` on each child in the flow; `room` is the widget's inner rectangle.
    virtual void Arrange(const Rect& room) = 0;

    /// The children that take part, in order. The next call overwrites the list.
    const std::vector<Widget*>& Flow();

private:
    std::vector<Widget*> _flow;
};

/// What rows and columns share: children one after the other along a main axis.
class LinearLayout : public Layout {
public:
    void SetGap(float gap);

    /// Where children stand when there is room to spare, along and across the line: 0 is left or top, 1 the far end.
    void SetAlignment(float along, float across);

protected:
    void Configure(const Element& element) override;

    /// Hands what `_lengths` leave of `room` to the children that grow; `extent` is a child's along the line.
    void ShareOut(const std::vector<Widget*>& flow, float room, Extent (Widget::*extent)() const);

    /// The distance before the first child, and between neighbours.
    std::pair<float, float> Spacing(float room) const;
    float TotalLength() const;

    std::vector<float> _lengths;
    float _gap = 0;
    float _along = 0;
    float _across = 0.5f;
    bool _spread = false;
};

/// Children from left to right.
class Row final : public LinearLayout {
protected:
    float NaturalWidth() override;
    float NaturalHeight(float width) override;
    void Arrange(const Rect& room) override;

private:
    void DivideWidth(const std::vector<Widget*>& flow, float room);
};

/// Children from top to bottom.
class Column final : public LinearLayout {
protected:
    float NaturalWidth() override;
    float NaturalHeight(float width) override;
    void Arrange(const Rect& room) override;
};

/// Children in equal cells, line by line.
class Grid final : public Layout {
protected:
    void Configure(const Element& element) override;
    float NaturalWidth() override;
    float NaturalHeight(float width) override;
    void Arrange(const Rect& room) override;

private:
    struct Cells {
        int columns;
        Vec2 size;
    };

    Cells Divide(const std::vector<Widget*>& flow, float width) const;
    float CellWidth(const std::vector<Widget*>& flow) const;

    int _columns = 0; ///< 0 for as many as fit.
    std::optional<Vec2> _cell;
    Vec2 _gap;
    float _align = 0.5f;
};

/// The content of a paged scroll view: children side by side, each as wide as the view.
class Pages final : public Layout {
public:
    int Count() { return static_cast<int>(Flow().size()); }

protected:
    float NaturalWidth() override;
    float NaturalHeight(float width) override;
    void Arrange(const Rect& room) override;
};

} // namespace solvarin
