#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/text/WorldText.hpp"
#include "protocol/records/MapRecords.hpp"

#include <cstdint>

namespace solvarin {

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

    bool IsFull() const { return _value >= GetMaxHat(_dauThanPB.Lv); }
    void ShowNumber();
    void ShowTime();

    Bound<Node> _obj{this, "obj"};
    Bound<WorldText> _timeRemain{this, "timeRemain"};
    Bound<WorldText> _number{this, "number"};
    DauThanPB _dauThanPB;
    std::int32_t _value = 0;
    std::int64_t _timerMs = 0;
    bool _isCounting = false;
};

} // namespace solvarin
