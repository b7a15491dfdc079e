#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/text/WorldText.hpp"
#include "protocol/records/MapRecords.hpp"

#include <cstdint>
#include <span>

namespace solvarin {

/// How far across, in window pixels, `bounds` must move to reach under none of `panels`, the least way and at most by
/// its own width, staying within a window `width` wide; 0 where it reaches under none, or where no such move clears.
float ShiftClearOfPanels(const Rect& bounds, std::span<const Rect> panels, float width);

/// The bean tree of a home map: how many beans it holds, and the countdown to its next growth.
class DauThanVisual final : public Component {
public:
    /// Starts the cycle afresh from the server's record.
    void Init(const DauThanPB& pb);

    /// Shows or hides the tree together with its click area.
    void SetActive(bool active);

    /// The beans that a tree of this level holds.
    static std::int32_t GetMaxHat(std::int32_t lv);
    static std::int32_t GetHatPerMin(std::int32_t lv);

    /// One growth. Returns the seconds to the next, or 0 when the tree is full.
    std::int32_t AddHat(std::int32_t lv);

    const DauThanPB& Record() const { return _dauThanPB; }

private:
    void OnFixedStep() override;
    void OnLateFrame() override;

    bool IsFull() const { return _value >= GetMaxHat(_dauThanPB.Lv); }
    void ShowNumber();
    void ShowTime();
    /// Moves the text's holder across, the least way, so that the text reaches under no panel of the interface, which
    /// would hide it; `shift` is how far it stands moved, in world units.
    static void KeepClearOfPanels(Node& holder, const WorldText& text, float& shift);

    Bound<Node> _obj{this, "obj"};
    Bound<WorldText> _timeRemain{this, "timeRemain"};
    Bound<WorldText> _number{this, "number"};
    Bound<Node> _timeRemainHolder{this, "timeRemainHolder"};
    Bound<Node> _numberHolder{this, "numberHolder"};
    float _timeRemainShift = 0;
    float _numberShift = 0;
    DauThanPB _dauThanPB;
    std::int32_t _value = 0;
    std::int64_t _timerMs = 0;
    bool _isCounting = false;
};

} // namespace solvarin
