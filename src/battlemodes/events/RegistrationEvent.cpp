/*
 * Defines the constant records that let one set of registration pages serve five events. Each
 * record joins a battle mode to its texts, its reward list, its ranking boards and a function that
 * sends the join request when called. The rewards are spans over the constant arrays below and the
 * texts are literals, so the records own nothing and their views stay valid for the whole run.
 */
#include "battlemodes/events/RegistrationEvent.hpp"

#include "net/SendMsgUtils.hpp"

#include <array>

namespace solvarin::RegistrationEvents {
namespace {

using enum RankingState;

constexpr std::string_view WeekTitle = "Phần thưởng Tuần";

// Each pair is an item id and its count, so {477, 2} shows item 477 twice over. Keep the array's
// size equal to its entries: a larger size would add {0, 0} rewards, a smaller one does not
// compile.
constexpr std::array<EventReward, 4> ArenaRewards{{{865, 1}, {477, 2}, {2, 100}, {5, 50'000}}};
constexpr std::array<EventReward, 3> JuniorRewards{{{478, 1}, {2, 50}, {5, 20'000}}};
constexpr std::array<EventReward, 3> PremierRewards{{{865, 2}, {867, 1}, {2, 200}}};
constexpr std::array<EventReward, 3> ClanRewards{{{6, 500}, {206, 1}, {2, 150}}};
// The squad war's chest is shown without a count.
constexpr std::array<EventReward, 3> SquadRewards{{{866, 0}, {477, 1}, {2, 80}}};

} // namespace

// The join lambda must capture nothing, because the field is a plain function pointer.
const RegistrationEvent Arena{
    .mode = TypeBattle::DAI_HOI_VO_THUAT,
    .title = "Đấu Trường",
    .about = "Báo danh rồi so tài một chọi một với các cao thủ khác",
    .rewards = ArenaRewards,
    .firstBoard = TOP_DAU_TRUONG_MV_WEEK,
    .firstTitle = WeekTitle,
    .monthBoard = TOP_DAU_TRUONG_MV_MONTH,
    .join = [] { SendMsgUtils::JoinDauTruongMorvath(0); },
};

const RegistrationEvent JuniorTournament{
    .mode = TypeBattle::DHVT_NHI_DONG,
    .title = "Đại Hội Võ Thuật Nhi Đồng",
    .about = "Giải đấu dành cho các võ sĩ nhỏ tuổi, báo danh trước giờ thi đấu",
    .rewards = JuniorRewards,
    .firstBoard = TOP_NHI_DONG_WEEK,
    .firstTitle = WeekTitle,
    .monthBoard = TOP_NHI_DONG_MONTH,
    .join = [] { SendMsgUtils::RegisterDaiHoiVoThuat_NhiDong(); },
};

const RegistrationEvent PremierTournament{
    .mode = TypeBattle::DHVT_NGOAI_HANG,
    .title = "Đại Hội Võ Thuật Ngoại Hạng",
    .about = "Giải đấu của những người mạnh nhất, báo danh trước giờ thi đấu",
    .rewards = PremierRewards,
    .firstBoard = TOP_NGOAI_HANG_WEEK,
    .firstTitle = WeekTitle,
    .monthBoard = TOP_NGOAI_HANG_MONTH,
    .join = [] { SendMsgUtils::RegisterDaiHoiVoThuat_NgoaiHang(); },
};

// Of the five records this one alone sets byGuild; the others keep the default of false.
const RegistrationEvent ClanWar{
    .mode = TypeBattle::DAI_CHIEN_GIA_TOC,
    .title = "Bang Hội Chiến",
    .about = "Bang chủ báo danh cho cả bang, rồi các bang tranh tài với nhau",
    .rewards = ClanRewards,
    .firstBoard = TOP_DAI_CHIEN_GIA_TOC_WEEK,
    .firstTitle = WeekTitle,
    .monthBoard = TOP_DAI_CHIEN_GIA_TOC_MONTH,
    .join = [] { SendMsgUtils::JoinDaiChienGiaToc(0); },
    .byGuild = true,
};

// Without a monthBoard the optional stays empty, so readers must test it before use.
const RegistrationEvent SquadWar{
    .mode = TypeBattle::TIEU_DOI_CHIEN,
    .title = "Tiểu Đội Chiến",
    .about = "Cùng tổ đội báo danh và chiến đấu với các tiểu đội khác",
    .rewards = SquadRewards,
    .firstBoard = TOP_TIEU_DOI_CHIEN,
    .firstTitle = "Phần thưởng Ngày",
    .join = [] { SendMsgUtils::JoinTieuDoiChien(); },
    .logsStates = true,
};

} // namespace solvarin::RegistrationEvents
