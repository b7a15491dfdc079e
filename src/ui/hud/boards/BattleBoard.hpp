#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "protocol/RecordsFwd.hpp"
#include "ui/hud/StepCountdown.hpp"
#include "world/TypeBattle.hpp"

#include <string_view>

namespace solvarin {

/// The tracker's page for a battle mode: its name, round, state and scores, a line each. Empty lines take no room.
class BattleBoard final : public UiComponent {
public:
    void SetData(const BattleStatePB& state);

    // These two are ignored while the page is hidden.
    void SetDataPhoBan2(const PBListIntInt& sides);
    void SetDataPhoBanThap(const PBInt& points);

    /// The guardian's HP in percent, or the monsters left in a camp.
    void UpdateThanThuHp(float value);

    void ClearLinePhoBan();

    /// One fixed step of the state line's countdown, which goes on while the page is hidden.
    void CountDown();

private:
    void ShowState(std::int32_t state, std::int32_t milliseconds);
    void StartStateLine(std::string_view pattern, std::int64_t milliseconds);
    void WriteStateLine();

    Bound<Label> _textNamePhoBan{this, "_textNamePhoBan"};
    Bound<Label> _textLevelPhoBan{this, "_textLevelPhoBan"};
    Bound<Label> _textStatusPhoBan{this, "_textStatusPhoBan"};
    Bound<Label> _textGiaTocThanThuPhoBan{this, "_textGiaTocThanThuPhoBan"};
    Bound<Label> _textThanThuHp{this, "_textThanThuHp"};
    Bound<Label> _textThapPointDay{this, "_textThapPointDay"};
    Bound<Label> _textPheTa{this, "_textPheTa"};
    Bound<Label> _textPheDich{this, "_textPheDich"};
    TypeBattle CurentBattleState = TypeBattle::NORMAL;
    StepCountdown timePhoBan;

    /// The state line, in which `{0}` stands for the time left.
    std::string_view txt;
};

} // namespace solvarin
