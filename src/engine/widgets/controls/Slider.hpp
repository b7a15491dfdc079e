#pragma once

#include "engine/assets/Assets.hpp"
#include "engine/base/Event.hpp"
#include "engine/widgets/controls/Control.hpp"

namespace solvarin {

class Sprite;

/// A knob on a horizontal track.
class Slider : public Control {
public:
    Event<float> ValueChanged;

    float Value() const { return _value; }

    /// The value is kept within the range. Listeners hear only of a change.
    void SetValue(float value);
    void SetValueSilently(float value);

    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override;
    bool OnBeginDrag(const PointerEvent& event) override { return Accepts(event); }
    void OnDrag(const PointerEvent& event) override { OnPointerDown(event); }

protected:
    void Configure(const Element& element) override;
    void Draw(DrawList& list, const Affine& transform, const Rect& rect) override;

private:
    /// The line along which the knob's centre travels.
    Rect Travel() const;

    Asset<Sprite> _track;
    Asset<Sprite> _bar;
    Asset<Sprite> _knob;
    Color _color;
    float _min = 0;
    float _max = 1;
    float _step = 0;
    float _value = 0;
};

} // namespace solvarin
