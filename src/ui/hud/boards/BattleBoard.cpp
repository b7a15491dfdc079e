/*
 * Turns battle messages into the text lines of the tracker's battle page. SetData starts afresh:
 * it clears the lines, remembers the mode, then writes the title, the progress and the state with
 * its time. Scores and the guardian's line come through their own methods, and UpdateThanThuHp
 * uses the remembered mode to choose its wording. Time goes to the state line, to the HUD's battle
 * clock or to both, depending on the state.
 */
#include "ui/hud/boards/BattleBoard.hpp"

#include "core/catalogues/GameTables.hpp"
#include "core/text/NumberFormat.hpp"
#include "core/text/TimeFormat.hpp"
#include "engine/base/Log.hpp"
#include "engine/text/Markup.hpp"
#include "protocol/records/BattleModeRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {
namespace {

using enum TypeBattle;

constexpr std::int32_t MsPerSecond = 1000;

// The states that have a line of their own.
constexpr std::int32_t Waiting = 1;
constexpr std::int32_t Ended = 3;
constexpr std::int32_t BetweenRounds = 4;
constexpr std::int32_t Guarding = 9;

/// What a mode counts its progress in.
enum class Progress { None, Milestone, Round, Floor };

struct Mode {
    TypeBattle type;
    std::string_view name;
    Progress progress;
};

// A mode without an entry gets neither title nor progress line; its state and time are still
// shown.
constexpr Mode Modes[] = {
    {DOANH_TRAI, "Doanh trại", Progress::Milestone},
    {DAI_CHIEN_MORVATH, "Solvarin sao đen", Progress::None},
    {DAI_CHIEN_GIA_TOC, "Bang hội đại chiến", Progress::Round},
    {THAP_THU_THACH, "Phòng Thời Gian", Progress::Floor},
    {DAI_HOI_VO_THUAT, "Đại hội võ thuật", Progress::Round},
    {THAP_SU_KIEN, "Phòng Sự Kiện", Progress::Floor},
    {DOANH_TRAI_AC_MONG, "Doanh trại Ác Mộng", Progress::Milestone},
    {DHVT_NHI_DONG, "Giải nhi đồng", Progress::Round},
    {DHVT_NGOAI_HANG, "Giải ngoại hạng", Progress::Round},
};

// Hiding goes with emptying, so a caller clears a line by passing no text, and the next write
// shows it again.
void Write(Label& line, std::string_view markup) {
    line.SetText(markup);
    line.SetVisible(!markup.empty());
}

// Floors are shown from 0, milestones and rounds from 1: level 0 gives a line for a floor but none
// for a round.
std::string ProgressLine(Progress progress, std::int32_t level) {
    if (progress == Progress::Milestone && level > 0) {
        return "<color=$lime>- Mốc:</color> " + UtilityCode::LevelTitle(level);
    }
    if (progress == Progress::Round && level > 0) {
        return fmt::format("<color=$lime>- Vòng:</color> {}", level);
    }
    if (progress == Progress::Floor && level >= 0) {
        return fmt::format("<color=$lime>- Tầng:</color> {}", level);
    }
    return {};
}

// The clock takes seconds: 90500 ms are passed on as 90.5.
void StartBattleClock(std::int32_t milliseconds) {
    Ui().Hud().UpdateTimePhoBan(static_cast<float>(milliseconds) / MsPerSecond);
}

} // namespace

void BattleBoard::SetData(const BattleStatePB& state) {
    ClearLinePhoBan();
    CurentBattleState = TypeBattle{state.typeBattle};
    // Outside battle the page stays empty, as the old mode's lines are already gone.
    if (IsOpenWorld(CurentBattleState)) {
        return;
    }
    if (const Mode* mode = std::ranges::find(Modes, CurentBattleState, &Mode::type); mode != std::end(Modes)) {
        Write(*_textNamePhoBan, fmt::format("<color=$battleTitle>{}</color>", mode->name));
        Write(*_textLevelPhoBan, ProgressLine(mode->progress, state.Type));
    }
    ShowState(state.State, state.Time);

    const bool isWar = CurentBattleState == DAI_CHIEN_MORVATH || CurentBattleState == DAI_CHIEN_GIA_TOC;
    if (isWar && !state.nameMap.empty()) {
        Write(*_textGiaTocThanThuPhoBan, Markup::Format("<color=$lime>- {}</color>", state.nameMap));
    }
}

void BattleBoard::ShowState(std::int32_t state, std::int32_t milliseconds) {
    // A negative time marks the wait for other teams, whose line starts at 0 ms; a waiting state
    // with time above zero falls to the default case and runs the clock.
    if (state == Waiting && milliseconds < 0) {
        StartStateLine("<color=$lime>- Chờ đội khác thi đấu xong</color> ", 0);
    }
    if (milliseconds <= 0) {
        return;
    }
    switch (state) {
        case Ended:
            StartStateLine("<color=$lime>- Kết Thúc.", milliseconds);
            StartBattleClock(milliseconds);
            break;
        case BetweenRounds:
            StartStateLine(
                "<color=$lime>- Số thời gian chờ vòng đấu tiếp theo sau khi tất cả đều hoàn thành vòng "
                "đấu cũ :</color> {0} giây đếm ngược",
                milliseconds);
            break;
        case Guarding:
            // Drops the part below a second: 12750 ms start the line at 12000.
            StartStateLine("<color=$lime>- Thời gian Omega :</color> {0}s", milliseconds - milliseconds % MsPerSecond);
            break;
        default:
            StartBattleClock(milliseconds);
    }
}

void BattleBoard::StartStateLine(std::string_view pattern, std::int64_t milliseconds) {
    _textStatusPhoBan->SetPattern(std::string(pattern));
    _textStatusPhoBan->Start(milliseconds);
    // ClearLinePhoBan has hidden this label, and the countdown is not started through Write, so it
    // is shown here.
    _textStatusPhoBan->GetNode().GetComponent<Label>()->SetVisible(true);
}

void BattleBoard::SetDataPhoBan2(const PBListIntInt& sides) {
    if (!IsVisible()) {
        return;
    }
    // Entry 0 is taken as the player's side and entry 1 as the other; further entries are ignored.
    if (sides.Lists.size() < 2) {
        Log::Warning("A battle has {} sides", sides.Lists.size());
        return;
    }
    const PBIntInt& own = sides.Lists[0];
    const PBIntInt& enemy = sides.Lists[1];
    Write(*_textPheTa, fmt::format("<color=$lime>- Phe Ta:</color> {}/{}", own.Key, own.Value));
    Write(*_textPheDich, fmt::format("<color=$lime>- Phe Địch:</color> {}/{}", enemy.Key, enemy.Value));
}

void BattleBoard::SetDataPhoBanThap(const PBInt& points) {
    if (IsVisible()) {
        Write(*_textThapPointDay, fmt::format("<color=$lime>- Số điểm kiếm được :</color> {}", points.Value));
    }
}

// Outside these three modes the value is dropped. In a camp 2.6 gives 3 left, while 0 or less
// gives the line for a finished camp.
void BattleBoard::UpdateThanThuHp(float value) {
    if (CurentBattleState == DAI_CHIEN_MORVATH) {
        Write(*_textThanThuHp, fmt::format("<color=$lime>- Omega:</color> {:.7g}%", value));
    } else if (CurentBattleState == DOANH_TRAI || CurentBattleState == DOANH_TRAI_AC_MONG) {
        const std::string left = UtilityCode::ParseNumberToString(Truncate(std::round(value)));
        Write(*_textThanThuHp, value > 0 ? "<color=$lime>- Kẻ địch còn lại:</color> " + left
                                         : "<color=$lime>- Hoàn thành doanh trại hiện tại</color>");
    }
}

void BattleBoard::ClearLinePhoBan() {
    // Stopped first, so the countdown is no longer running when its label is emptied with the
    // rest.
    _textStatusPhoBan->Stop();
    for (Label* line : GetNode().GetComponentsInChildren<Label>()) {
        Write(*line, {});
    }
}

} // namespace solvarin
