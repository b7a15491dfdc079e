#pragma once

#include "core/catalogues/TypeBattle.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "protocol/RecordsFwd.hpp"
#include "ui/widgets/CountdownLabel.hpp"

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

private:
    void ShowState(std::int32_t state, std::int32_t milliseconds);
    /// The state line counts down by itself, also while the page is hidden.
    void StartStateLine(std::string_view pattern, std::int64_t milliseconds);

    Bound<Label> _textNamePhoBan{this, "_textNamePhoBan"};
    Bound<Label> _textLevelPhoBan{this, "_textLevelPhoBan"};
    Bound<CountdownLabel> _textStatusPhoBan{this, "_textStatusPhoBan"};
    Bound<Label> _textGiaTocThanThuPhoBan{this, "_textGiaTocThanThuPhoBan"};
    Bound<Label> _textThanThuHp{this, "_textThanThuHp"};
    Bound<Label> _textThapPointDay{this, "_textThapPointDay"};
    Bound<Label> _textPheTa{this, "_textPheTa"};
    Bound<Label> _textPheDich{this, "_textPheDich"};
    TypeBattle CurentBattleState = TypeBattle::NORMAL;
};

} // namespace solvarin
