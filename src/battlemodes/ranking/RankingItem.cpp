/*
 * Fills one leaderboard row from a record, in wording that depends on the board. RowKindOf sorts
 * the boards into five kinds, and LinesOf and IsGuildBoard both go by it, so the text, the picture
 * and the tap agree on which rows are guilds. LoadData stores the UI manager and passes on to
 * SetupValue, which keeps the record for the copy button and the tap to use later.
 */
#include "battlemodes/ranking/RankingItem.hpp"

#include "core/items/Icons.hpp"
#include "core/text/NumberFormat.hpp"
#include "core/text/TimeFormat.hpp"
#include "engine/text/Markup.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"

#include <string>

namespace solvarin {
namespace {

using enum RankingState;

enum class RowKind { Power, Disciple, Tower, Points, Guild };

RowKind RowKindOf(RankingState board) {
    switch (board) {
        case AllCapDo:
        case CapDoKHAVU:
        case CapDoHANDUC:
        case CapDoTHACHBANG:
        case CapDoLACKHE:
        case CapDoXICHDIEM:
        case CapDoTUDIEP:
        case SIEU_TAN_BINH_KHAVU:
        case SIEU_TAN_BINH_HANDUC:
        case SIEU_TAN_BINH_LACKHE:
        case SIEU_TAN_BINH_XICHDIEM:
        case SIEU_TAN_BINH_THACHBANG:
        case SIEU_TAN_BINH_TUDIEP:
            return RowKind::Power;
        case TOP_DE_TU:
            return RowKind::Disciple;
        case ThapVoCuc:
            return RowKind::Tower;
        case TOP_DAI_CHIEN_GIA_TOC_WEEK:
        case TOP_DAI_CHIEN_GIA_TOC_MONTH:
            return RowKind::Guild;
        // A board not listed above, a newly added one included, reads as points with a guild line.
        default:
            return RowKind::Points;
    }
}

std::string GuildOrNone(std::string_view guild) {
    if (guild.empty()) {
        return Markup::Format("Bang Hội: <color=$partyGuild>Chưa tham gia </color>");
    }
    return Markup::Format("Bang Hội: <color=$partyGuild>{} </color>", guild);
}

std::string PointsLine(std::int64_t points) {
    return Markup::Format("Điểm: <color=$partyGuild>{} </color>", points);
}

} // namespace

bool RankingItem::IsGuildBoard(RankingState board) {
    return RowKindOf(board) == RowKind::Guild;
}

PlayerCard::Lines RankingItem::LinesOf(const RankPB& record, RankingState board) {
    switch (RowKindOf(board)) {
        case RowKind::Power:
            return {
                NameLine(record.Name), GuildOrNone(record.subName),
                Markup::Format("SM: <color=$partyLevel>{} </color>", UtilityCode::FormatNumberSucManh(record.Value))};
        case RowKind::Disciple: {
            std::string master;
            // subName is the master here, not a guild; without one the second line stays blank.
            if (!record.subName.empty()) {
                master = Markup::Format("Sư phụ: <color=$partyGuild>{} </color>", record.subName);
            }
            return {
                NameLine(record.Name), std::move(master),
                Markup::Format("SM: <color=$partyLevel>{} </color>", UtilityCode::FormatNumberSucManh(record.Value))};
        }
        case RowKind::Tower:
            return {NameLine(record.Name), Markup::Format("Tầng: <color=$partyGuild>{} </color>", record.Value),
                    UtilityCode::ConvertTime_Dot(record.subValue / 1000)};
        // On these boards Name is the guild and subName its leader, shown as "?" when empty.
        case RowKind::Guild:
            return {Markup::Format("Bang Hội: <color=$partyName>{} </color>", record.Name),
                    Markup::Format("Chủ Bang Hội: <color=$partyGuild>{} </color>",
                                   record.subName.empty() ? std::string_view("?") : std::string_view(record.subName)),
                    PointsLine(record.Value)};
        // Points leaves the switch for the return below, which also serves as the function's last
        // way out.
        case RowKind::Points:
            break;
    }
    return {NameLine(record.Name), GuildOrNone(record.subName), PointsLine(record.Value)};
}

std::string RankingItem::IdLine(const RankPB& record) {
    return Markup::Format("ID: <color=$idShown>{} </color>", record.idShow);
}

void RankingItem::OnCreate() {
    btnCopyID->Clicked.Add(this, &RankingItem::OnClickCopyID);
    SetAction({this, &RankingItem::OnClickShow});
}

void RankingItem::LoadData(const RankPB& record, RankingState board, UiManager& ui) {
    uiManager = &ui;
    SetupValue(record, board);
}

void RankingItem::SetupValue(const RankPB& record, RankingState board) {
    id = record.playerId;
    // A copy, because the store replaces its rows when a newer board is filed, while this cell may
    // still be tapped.
    rank = record;
    rankingState = board;
    const Lines lines = LinesOf(record, board);
    // On a guild board Avatar is the number of a guild icon, so the form of Show that takes a
    // player is passed over.
    if (IsGuildBoard(board)) {
        ShowLines(lines, false);
        avatar->SetSprite(UtilityCode::GetIconGiaToc(record.Avatar));
    } else {
        Show(record.playerId, record.Avatar, lines, false);
    }
    // Despite its name this label carries the ID; the strength or score is among the lines above.
    txtSucManh->SetText(IdLine(record));
    badge->Show(record.Rank);
}

void RankingItem::OnClickCopyID() {
    // Copies the bare number of idShow, without the markup of IdLine.
    Dialogs::Copy("ID:", std::to_string(rank.idShow));
}

void RankingItem::OnClickShow() {
    // A row filled by SetupValue alone has no uiManager, and a guild row has no player whose menu
    // could open.
    if (!uiManager || IsGuildBoard(rankingState)) {
        return;
    }
    uiManager->Popups().ShowPopupCommunicateRank(rank);
}

} // namespace solvarin
