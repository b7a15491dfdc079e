#include "core/catalogues/RankingState.hpp"
#include "protocol/records/BattleModeRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/game/Rules.hpp"
#include "sandbox/world/BattleRuns.hpp"
#include "sandbox/world/Vitals.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// The leaderboards. Every board is worked out anew from the characters of the world whenever it is asked for, and
// sent whole, with the time of its last calculation: boards are recalculated every five minutes of the clock. A few
// champions who are never online stand on the boards from the start, so that no board is empty.
namespace solvarin::sandbox {
namespace {

using enum RankingState;

constexpr int64_t RecalculationMs = 5 * 60 * 1000;

struct Champion {
    std::string_view name;
    int32_t type;
    int32_t level;
    std::string_view guild;
};

constexpr std::array<Champion, 6> Champions{{
    {"ThanhLong", 1, 38, "Rồng Lửa"},
    {"BachHo", 2, 33, "Rồng Lửa"},
    {"HuyenVu", 3, 29, "Mây Trắng"},
    {"ChuTuoc", 4, 26, "Mây Trắng"},
    {"KyLan", 5, 21, ""},
    {"PhuongHoang", 10, 17, "Sóng Bạc"},
}};

struct Hall {
    static constexpr std::string_view Name = "rankingHall";
    bool seated = false;
};

/// The champions are made once, as characters of accounts that nobody logs in to.
void SeatChampions(Game& game) {
    Hall& hall = game.State<Hall>();
    if (hall.seated) {
        return;
    }
    hall.seated = true;
    for (const Champion& champion : Champions) {
        if (game.FindCharacter(champion.name)) {
            continue;
        }
        Account& account = game.accounts.Create();
        Character& character = game.CreateCharacter(account, std::string(champion.name), champion.type);
        character.isScripted = true;
        character.main.guildName = std::string(champion.guild);
        RaiseToLevel(game, character, champion.level);
    }
}

/// The race that a board of one race is of, 0 for the boards of all.
int32_t RaceOf(RankingState board) {
    switch (board) {
        case CapDoKHAVU:
        case TOP_KILL_BOSS_KHAVU:
        case SIEU_TAN_BINH_KHAVU:
            return 1;
        case CapDoHANDUC:
        case TOP_KILL_BOSS_HANDUC:
        case SIEU_TAN_BINH_HANDUC:
            return 2;
        case CapDoLACKHE:
        case TOP_KILL_BOSS_LACKHE:
        case SIEU_TAN_BINH_LACKHE:
            return 3;
        case CapDoXICHDIEM:
        case TOP_KILL_BOSS_XICHDIEM:
        case SIEU_TAN_BINH_XICHDIEM:
            return 4;
        case CapDoTHACHBANG:
        case TOP_KILL_BOSS_THACHBANG:
        case SIEU_TAN_BINH_THACHBANG:
            return 5;
        case CapDoTUDIEP:
        case TOP_KILL_BOSS_TUDIEP:
        case SIEU_TAN_BINH_TUDIEP:
            return 10;
        default:
            return 0;
    }
}

bool RanksByPower(RankingState board) {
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
            return true;
        default:
            return false;
    }
}

/// Points that a character has on a board of points: steady for the same board, and more for a higher level.
int64_t PointsOf(const Character& character, RankingState board) {
    const auto seed = static_cast<uint64_t>(character.Id()) * 2654435761u + static_cast<uint64_t>(board) * 40503u;
    return character.main.Level * 40 + static_cast<int64_t>(seed % 997);
}

RankPB RowOf(Game& game, Character& character, RankingState board) {
    RankPB row{.playerId = character.Id(),
               .Avatar = character.main.Type,
               .Name = character.main.Name,
               .subName = character.main.guildName,
               .idShow = character.Id()};
    if (RanksByPower(board)) {
        row.Value = std::max<int64_t>(character.stats.ValueOr(Stat::Power), character.main.Level * 1000);
    } else if (board == ThapVoCuc) {
        // The floor that the character has cleared in the tower, or else one for every three levels, climbed in a
        // minute and a half each.
        const BestFloor& best = character.State<BestFloor>();
        row.Value = 1 + character.main.Level / 3;
        row.subValue = row.Value * 90'000 + PointsOf(character, board) * 10;
        if (best.floor > row.Value) {
            row.Value = best.floor;
            row.subValue = best.climbMs;
        }
    } else if (board == TOP_DE_TU) {
        row.Name = "Đệ tử của " + character.main.Name;
        row.subName = character.main.Name;
        row.Value = character.main.Level * 700 + PointsOf(character, board);
    } else {
        // The world bosses' boards add what was dealt in the fights to a character's points.
        const std::map<int32_t, int64_t>& dealt = character.State<BossDamage>().dealt;
        const auto fought = dealt.find(static_cast<int32_t>(board));
        row.Value = PointsOf(character, board) + (fought == dealt.end() ? 0 : fought->second);
    }
    (void)game;
    return row;
}

/// The guilds of the world, each with the first member met as its leader.
std::vector<RankPB> GuildRows(Game& game, RankingState board) {
    std::vector<RankPB> rows;
    for (auto& [id, character] : game.Characters()) {
        const std::string& guild = character.main.guildName;
        if (guild.empty()) {
            continue;
        }
        auto known = std::ranges::find(rows, guild, &RankPB::Name);
        if (known == rows.end()) {
            rows.push_back({.playerId = id,
                            .Avatar = static_cast<int32_t>(1 + rows.size()),
                            .Name = guild,
                            .subName = character.main.Name,
                            .idShow = id});
            known = rows.end() - 1;
        }
        known->Value += PointsOf(character, board);
    }
    return rows;
}

LeaderBoardPB BoardOf(Game& game, RankingState board) {
    LeaderBoardPB pb{.timeCalRank = game.Now() / RecalculationMs * RecalculationMs,
                     .typeRank = static_cast<int32_t>(board)};
    if (board == TOP_DAI_CHIEN_GIA_TOC_WEEK || board == TOP_DAI_CHIEN_GIA_TOC_MONTH || board == GiaToc) {
        pb.listRanks = GuildRows(game, board);
    } else {
        const int32_t race = RaceOf(board);
        for (auto& [id, character] : game.Characters()) {
            if (race == 0 || character.main.Type == race) {
                pb.listRanks.push_back(RowOf(game, character, board));
            }
        }
    }
    // The tower ranks the highest floor first and, on one floor, the quicker climb.
    std::ranges::sort(pb.listRanks, [board](const RankPB& a, const RankPB& b) {
        if (a.Value != b.Value) {
            return a.Value > b.Value;
        }
        return board == ThapVoCuc ? a.subValue < b.subValue : a.playerId < b.playerId;
    });
    for (std::size_t i = 0; i < pb.listRanks.size(); ++i) {
        pb.listRanks[i].Rank = static_cast<int32_t>(i + 1);
    }
    return pb;
}

/// The board asked for, whole, whatever version the client holds; a kind that is no board has no answer.
void GetRankInfo(Session& session, const PBIntLong& request) {
    constexpr std::array<int32_t, 6> Gaps{6, 7, 13, 20, 53, 54}; // numbers between the kinds that name no board
    const bool inRange = request.Key >= 0 && request.Key <= static_cast<int32_t>(TOP_MISSION);
    if (!inRange || std::ranges::find(Gaps, request.Key) != Gaps.end()) {
        return;
    }
    SeatChampions(session.game);
    session.Send(CMDClient::RABK_INFO, BoardOf(session.game, static_cast<RankingState>(request.Key)));
}

} // namespace

void AddRankingRules(Rules& rules) {
    rules.On(Request::GetRankInfo, GetRankInfo);
}

} // namespace solvarin::sandbox
