/*
 * Decides whether items from a given source open the reward popup, by checking the source against
 * the list of known sources and a list of silent ones.
 */
#include "core/items/ItemSources.hpp"

#include <algorithm>

namespace solvarin {
namespace {

using enum Enum_AddNewItems;

// Keeps the name of each entry and drops its value, so the array follows the shared list of
// sources by itself.
#define SOLVARIN_MEMBER(name, value) name,
constexpr Enum_AddNewItems KnownSources[] = {SOLVARIN_ITEM_SOURCES(SOLVARIN_MEMBER)};
#undef SOLVARIN_MEMBER

/// The player asked for these items, or their own screen shows them.
constexpr Enum_AddNewItems SilentSources[] = {
    COLLECT_ITEM,
    GO_DA_QUY,
    SU_DUNG,
    BAN_VAT_PHAM_SERVER,
    CUONG_HOA,
    DUC_LO,
    KHAM_NGOC,
    NANG_CAP_AO_CHOANG,
    NANG_CAP_PET,
    NANG_CAP_THU_CUOI,
    TACH_TRANG_BI,
    TAI_CHE,
    OTHER,
    CHAT,
    TRA_THU,
    TAO_GIA_TOC,
    UP_GIA_TOC,
    CONG_HIEN_GIA_TOC,
    RENAME_GIA_TOC,
    OPEN_TECH_GIA_TOC,
    ROLL_TECH_GIA_TOC,
    HOI_SINH,
    THACH_DAU,
    TRADE,
    UPGRADE_SKILL,
    SHOP,
    ADD_DANG_NHAP,
    NHAN_TANG,
    DROP,
    LIMIT_TIME,
    BOSS_WORLD,
    UPGRADE_BI_THUAT,
    TACH_BI_THUAT,
    MAY_DO,
    MERGE_SVO,
};

} // namespace

// A number outside the known list opens nothing. A source newly added to that list opens the popup
// until it is also entered in `SilentSources`.
bool OpensRewardPopup(Enum_AddNewItems source) {
    return std::ranges::count(KnownSources, source) > 0 && std::ranges::count(SilentSources, source) == 0;
}

} // namespace solvarin
