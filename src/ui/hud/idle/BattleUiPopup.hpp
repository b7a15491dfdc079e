#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "ui/ScreenRow.hpp"
#include "ui/widgets/CountdownLabel.hpp"

#include <string_view>

namespace solvarin {

/// A strip with an event battle's map, state, time left and number of players.
class BattleUiPopup final : public UiComponent {
public:
    static constexpr PopupRow Row{"BattleUiPopup", "@PopupSuKien/UIBattle"};

    /// `Time` is in milliseconds. A state that has no caption hides the strip.
    void Show(std::int32_t State, std::int32_t Time, std::int32_t Type, std::string_view nameMap);
    void Hide();
    void UpdateCountRegis(std::int32_t countPlayer);

private:
    Bound<Label> txtMapName{this, "txtMapName"};
    Bound<Label> txtState{this, "txtState"};
    Bound<Label> txtTime{this, "txtTime"};
    Bound<CountdownLabel> _timeCountDown{this, "txtTime"};
    Bound<Label> txtInfo{this, "txtInfo"};
};

} // namespace solvarin
