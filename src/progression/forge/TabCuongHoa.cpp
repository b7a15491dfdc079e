/*
 * Enhances one piece by a level, with an optional protection stone and clover. The piece's level
 * picks the catalogue row for cost, chance and loss, and also the entries that say which helpers
 * are allowed, so the piece must be in before either of them. Each change of the slots leads to
 * SetupText, which redraws everything from the slots and the inventory. Pressing the button checks
 * the same data once more before the request goes out.
 */
#include "progression/forge/TabCuongHoa.hpp"

#include "core/Config.hpp"
#include "core/catalogues/Catalogues.hpp"
#include "core/items/EquipInfo.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "net/SendMsgUtils.hpp"
#include "progression/forge/ForgeTexts.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

constexpr std::int32_t BreakthroughMaxLevel = 20;
constexpr std::int32_t FirstAccessory = 9001;
constexpr std::int32_t FirstDiscipleKind = 30000;
constexpr std::int32_t LastDiscipleKind = 38999;
constexpr std::int64_t NoKind = 100;
// A marker in loseLevel and not a number of levels, so it must be tested before any subtraction.
constexpr std::int32_t DestroysPiece = -1;

/// The entry of a table by level; 0, which allows nothing, past its end.
template <std::size_t N>
std::int64_t EntryAt(const std::array<std::int64_t, N>& table, std::int32_t level) {
    return level >= 0 && static_cast<std::size_t>(level) < N ? table[static_cast<std::size_t>(level)] : 0;
}

} // namespace

void TabCuongHoa::Init(UiManager& ui) {
    ForgeTab::Init(ui);
    // The piece leads because the stone and the clover are checked against its level. When Retake
    // brings back a piece at a new level, a stone that no longer fits is refused and its slot
    // stays empty.
    _holders = {&*equipSlot, &*DaBaoVeSlot, &*CoMayManSlot};
    cUONG_HOA_INFO_JSONs = UtilityCode::GetListDataJson<CUONG_HOA_INFO_JSON>("upgrade_equip_info");
}

bool TabCuongHoa::Offers(const Struct_InfoItemSlot& item) const {
    if (item.EquipData) {
        const std::int32_t info = item.IdInfo();
        // Info ids below 9001 pass, as do 30000 to 38999: 9000 is offered, 9001 and 29999 are not.
        return static_cast<std::int64_t>(item.Type()) != NoKind &&
               (info < FirstAccessory || (info >= FirstDiscipleKind && info <= LastDiscipleKind));
    }
    return IsProtectionStone(item.Id()) || item.Id() == CO_MAY_MAN;
}

const CUONG_HOA_INFO_JSON* TabCuongHoa::RowAfter(std::int32_t level) const {
    for (const CUONG_HOA_INFO_JSON& row : cUONG_HOA_INFO_JSONs) {
        // Rows are keyed by the level they lead to, so a +7 piece uses row 8. The pointer reaches
        // into the member vector and holds only while that is not reloaded.
        if (row.level == level + 1) {
            return &row;
        }
    }
    return nullptr;
}

std::int32_t TabCuongHoa::MaxLevel(const Struct_InfoItemSlot& item) {
    if (item.EquipData && !item.EquipData->propsThanThanh.empty()) {
        return BreakthroughMaxLevel;
    }
    // A piece without its catalogue entry gets 0, which AcceptEquipment treats as already at the
    // top.
    return item.EquipData && item.EquipData->EquipInfo ? item.EquipData->EquipInfo->maxLevel : 0;
}

std::int32_t TabCuongHoa::Level() const {
    return equipSlot->Record().EquipData ? equipSlot->Record().EquipData->level : 0;
}

void TabCuongHoa::InputEquip(const Struct_InfoItemSlot& item, std::int64_t count) {
    if (item.EquipData) {
        AcceptEquipment(item);
    } else if (item.Id() == CO_MAY_MAN) {
        AcceptClover(item, count);
    } else {
        AcceptStone(item, count);
    }
}

void TabCuongHoa::AcceptEquipment(const Struct_InfoItemSlot& item) {
    // Another piece sends the stone and the clover back with the old one. In Retake the slot is
    // already empty here, so the helpers stay and are checked in their turn.
    if (Holding(*equipSlot) && equipSlot->IdItem != item.Id()) {
        Release(*equipSlot);
    }
    // With a maximum of 10, +9 is accepted and +10 refused. This is also how a piece leaves the
    // tab after reaching its top level: its slot is cleared, and the helpers that Retake tries
    // next are refused for want of a piece.
    if (item.EquipData->level >= MaxLevel(item)) {
        ClearItemSlotCuongHoa();
        return Refuse("Trang bị đã đạt cấp tối đa");
    }
    Place(*equipSlot, item, 1);
}

void TabCuongHoa::AcceptClover(const Struct_InfoItemSlot& item, std::int64_t count) {
    if (!Holding(*equipSlot)) {
        return Refuse("Bạn cần đặt trang bị nâng cấp vào trước");
    }
    // The table holds the clover's own id at the levels that allow it, and EntryAt gives 0 past
    // its end.
    if (EntryAt(Config::RateCoMayManLevelCuongHoa, Level()) != CO_MAY_MAN) {
        return Refuse("Không được sử dụng cỏ may mắn ở mốc nâng cấp này");
    }
    Place(*CoMayManSlot, item, count);
}

void TabCuongHoa::AcceptStone(const Struct_InfoItemSlot& item, std::int64_t count) {
    if (!Holding(*equipSlot)) {
        return Refuse("Bạn cần đặt trang bị nâng cấp vào trước");
    }
    // The entry is the id of the one stone that this level takes, so a stone of another grade is
    // refused even if it is a better one.
    const std::int64_t accepted = EntryAt(Config::RateDabaoVeLevelCuongHoa, Level());
    if (accepted == 0) {
        return Refuse("Không được sử dụng đá bảo vệ ở mốc nâng cấp này");
    }
    if (item.Id() != accepted) {
        return Refuse("Đá bảo vệ không hợp lệ");
    }
    Place(*DaBaoVeSlot, item, count);
}

void TabCuongHoa::Release(ItemSlotUI& slot) {
    if (&slot == &*equipSlot) {
        // The stone and the clover were for this piece.
        DaBaoVeSlot->Dispose();
        CoMayManSlot->Dispose();
        nextEquipSlot->Dispose();
    }
    slot.Dispose();
}

void TabCuongHoa::ClearItemSlotCuongHoa() {
    equipSlot->Dispose();
    nextEquipSlot->Dispose();
}

void TabCuongHoa::ClearReq() {
    DaCuongHoaReq->SetVisible(false);
    PhaLeReq->SetVisible(false);
    EquipLevelTitle->SetText("Cấp cường hóa: ?");
    kimlangReq->SetText("0");
    rate->SetText("0%");
    downUpgrade->SetText("Thất bại trở về cấp: 0");
    nextEquipSlot->Dispose();
}

void TabCuongHoa::SetupText() {
    const std::int64_t stones = Owned(DA_CUONG_HOA);
    const std::int64_t crystals = Owned(PHA_LE);
    DaCuongHoaSlot->InitShowSmallInfo(DA_CUONG_HOA, stones);
    PhaLeSlot->InitShowSmallInfo(PHA_LE, crystals);
    // The stocks and the helper lines are drawn before the early return, so they are right for an
    // empty tab too.
    ShowHeld(*DaBaoVeSlot, *DaBaoVeReq);
    ShowHeld(*CoMayManSlot, *CoMayManReq);
    if (!Holding(*equipSlot)) {
        return ClearReq();
    }
    const std::int32_t level = Level();
    EquipLevelTitle->SetText(fmt::format("Cấp cường hoá: +{}", level));
    // The preview is a raised copy, so the held piece keeps its real level.
    nextEquipSlot->Init(Raised(equipSlot->Record(), 1, 0), ItemState::JUST_Watch_Equip_Upgrade);
    const CUONG_HOA_INFO_JSON* row = RowAfter(level);
    if (!row) {
        // A level that the catalogue does not know: nothing to promise.
        DaCuongHoaReq->SetText("?");
        PhaLeReq->SetText("?");
        kimlangReq->SetText("?");
        rate->SetText("?");
        downUpgrade->SetText("Thất bại trở về cấp: ?");
        return;
    }
    // ClearReq hides these lines while no piece is in, so they are shown again here.
    DaCuongHoaReq->SetVisible(true);
    DaCuongHoaReq->SetText(ForgeTexts::Requirement(stones, row->daCuongHoa));
    PhaLeReq->SetVisible(true);
    PhaLeReq->SetText(ForgeTexts::Requirement(crystals, row->numberPhaLe));
    kimlangReq->SetText(ForgeTexts::Money(row->numberKimlang));
    rate->SetText(ForgeTexts::Chance(row->rate, Holding(*CoMayManSlot)));
    // A +9 piece that loses 2 falls to 7, and a +1 piece that loses 3 stops at 0.
    downUpgrade->SetText(row->loseLevel == DestroysPiece
                             ? std::string("Thất bại mất trang bị !")
                             : fmt::format("Thất bại trở về cấp: {}", std::max(0, level - row->loseLevel)));
}

void TabCuongHoa::Onclick_Upgrade() {
    const CUONG_HOA_INFO_JSON* row = Holding(*equipSlot) ? RowAfter(Level()) : nullptr;
    // Only a try that can destroy the piece asks first. With no row there is nothing to confirm,
    // and SenUpgrade gives the refusal.
    if (row && row->loseLevel == DestroysPiece) {
        CanvasNotice::Instance()->ShowNoticeYesNo("Trang bị sẽ mất nếu nâng cấp thất bại!",
                                                  {this, &TabCuongHoa::SenUpgrade});
        return;
    }
    SenUpgrade();
}

void TabCuongHoa::SenUpgrade() {
    // The row is looked up again and not handed over, because the slots and the bag may change
    // while the question is open.
    const CUONG_HOA_INFO_JSON* row = Holding(*equipSlot) ? RowAfter(Level()) : nullptr;
    if (!row) {
        return Refuse("Không có trang bị để cường hóa");
    }
    // An empty stone slot passes, since protection is optional; a stone that does not match the
    // present level does not.
    if (Holding(*DaBaoVeSlot) && DaBaoVeSlot->IdItem != EntryAt(Config::RateDabaoVeLevelCuongHoa, Level())) {
        return Refuse("Đá bảo vệ không hợp lệ");
    }
    if (Owned(DA_CUONG_HOA) < row->daCuongHoa || Owned(PHA_LE) < row->numberPhaLe) {
        return Refuse("Không đủ nguyên vật liệu để cường hóa");
    }
    // The helpers go as yes or no, whatever count their slots hold. The slots stay filled, and
    // Retake renews them when the inventory changes.
    SendMsgUtils::UpgradeEquip(equipSlot->IdItem, Holding(*DaBaoVeSlot), Holding(*CoMayManSlot), Currency());
}

} // namespace solvarin
