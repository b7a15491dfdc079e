/*
 * Draws the enhancement page of a costume collection and sends the upgrade request. OnOpen takes
 * the owner from the surrounding window; whenever a collection record is published, SetupText
 * reads the stored level of that owner, looks up the catalogue row for the next level and shows
 * its price, chance and the level after a failure. Items that the player picks pass through
 * InputEquip into the clover or the protection slot, while the crystal slot only mirrors the count
 * in the bag.
 */
#include "progression/collection/TabCuongHoaBST.hpp"

#include "core/catalogues/Catalogues.hpp"
#include "net/SendMsgUtils.hpp"
#include "progression/collection/PopupBST.hpp"
#include "progression/forge/ForgeBench.hpp"
#include "progression/forge/ForgeTexts.hpp"
#include "protocol/records/ItemRecords.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/ProgressState.hpp"

#include <fmt/format.h>
#include <algorithm>

namespace solvarin {
namespace {

constexpr std::int32_t PHA_LE = 9;
constexpr std::int32_t DA_CUONG_HOA = 11;
constexpr std::int32_t CO_MAY_MAN = 70;

} // namespace

void TabCuongHoaBST::Init(UiManager& ui) {
    ForgeTab::Init(ui);
    // Only these two slots hold items that were put in; PhaLeSlot is a display and stays out of
    // the list.
    _holders = {&*DaBaoVeSlot, &*CoMayManSlot};
    // cUONG_HOA_INFO_JSON points into this vector, so changing the vector later would leave that
    // pointer dangling.
    cUONG_HOA_INFO_JSONs = UtilityCode::GetListDataJson<CUONG_HOA_BST>("upgrade_BST");
}

void TabCuongHoaBST::OnOpen() {
    if (const PopupBST* window = GetNode().GetComponentInParent<PopupBST>()) {
        _typeBST = window->State();
    }
    // Placeholders stand until the first record is drawn, so nothing from an earlier opening shows
    // through.
    ClearReq();
    // SetupText has two overloads; the cast picks the one that takes a record, as the listeners
    // need.
    constexpr auto follow = static_cast<void (TabCuongHoaBST::*)(const GalleryPB&)>(&TabCuongHoaBST::SetupText);
    Listen(Game().Hub().NotifyBSTSuPhu, {this, follow});
    Listen(Game().Hub().NotifyBSTDeTu, {this, follow});
    ForgeTab::OnOpen();
}

bool TabCuongHoaBST::Offers(const Struct_InfoItemSlot& item) const {
    return !item.EquipData && (item.Id() == CO_MAY_MAN || item.Id() == PHA_LE || IsProtectionStone(item.Id()));
}

void TabCuongHoaBST::Dress(ItemSlotUI& cell) {
    if (cell.IdItem == PHA_LE && !cell.Record().EquipData) {
        cell.Init(cell.Record(), ItemState::JUST_Watch);
    }
}

const CUONG_HOA_BST* TabCuongHoaBST::RowAfter(std::int32_t level) const {
    // Rows are keyed by the level they lead to: at level 4 the row with level 5 is wanted. The
    // result is null when no such row exists, and callers must check it.
    const auto row = std::ranges::find(cUONG_HOA_INFO_JSONs, level + 1, &CUONG_HOA_BST::level);
    return row != cUONG_HOA_INFO_JSONs.end() ? &*row : nullptr;
}

const GalleryPB& TabCuongHoaBST::Gallery() const {
    const ProgressState& progress = Game().Progress();
    return _typeBST == TypeBST::BST_DETU ? progress.GetInfoBSTDeTu() : progress.GetInfoBSTSuPhu();
}

void TabCuongHoaBST::InputEquip(const Struct_InfoItemSlot& item, std::int64_t count) {
    // Crystals are refused here although Offers lets them into the grid, since they are there to
    // be looked at.
    if (item.EquipData || item.Id() == PHA_LE || item.Id() == DA_CUONG_HOA) {
        return Refuse("Chỉ đặt đá bảo vệ hoặc cỏ may mắn");
    }
    // Whatever else the grid offers is a protection stone.
    Place(item.Id() == CO_MAY_MAN ? *CoMayManSlot : *DaBaoVeSlot, item, count);
}

void TabCuongHoaBST::ClearReq() {
    PhaLeReq->SetVisible(false);
    DaBaoVeReq->SetVisible(false);
    CoMayManReq->SetVisible(false);
    EquipLevelTitle->SetText("Cấp cường hóa: ?");
    kimlangReq->SetText("0");
    rate->SetText("0%");
    downUpgrade->SetText("0");
    cUONG_HOA_INFO_JSON = nullptr;
}

void TabCuongHoaBST::SetupText(const GalleryPB& /*pb*/) {
    // Each owner's record is stored before it is published; the tab reads its own owner's.
    SetupText();
}

void TabCuongHoaBST::SetupText() {
    // Counts come from the bag, so a material that runs out shows 0.
    valuePhaLe = Owned(PHA_LE);
    PhaLeSlot->InitShowSmallInfo(PHA_LE, valuePhaLe);
    ShowHeld(*DaBaoVeSlot, *DaBaoVeReq);
    ShowHeld(*CoMayManSlot, *CoMayManReq);

    const std::int32_t level = Gallery().Start;
    EquipLevelTitle->SetText(fmt::format("Cấp cường hoá: +{}", level));
    _txtLvCur->SetText(fmt::format("+ {}", level));
    _txtLvNext->SetText(fmt::format("+ {}", level + 1));
    LevelReq = level + 1;
    cUONG_HOA_INFO_JSON = RowAfter(level);
    if (!cUONG_HOA_INFO_JSON) {
        // The highest level: there is no price to promise.
        PhaLeReq->SetVisible(false);
        kimlangReq->SetText("?");
        rate->SetText("?");
        downUpgrade->SetText("?");
        return;
    }
    const CUONG_HOA_BST& row = *cUONG_HOA_INFO_JSON;
    PhaLeReq->SetVisible(true);
    PhaLeReq->SetText(ForgeTexts::Requirement(valuePhaLe, row.numberPhaLe));
    kimlangReq->SetText(ForgeTexts::Money(row.numberKimlang));
    rate->SetText(ForgeTexts::Chance(row.rate, Holding(*CoMayManSlot)));
    // The row's level less 1 is the present level, from which the loss is taken. At level 4 the
    // row has level 5; with a loss of 2 this shows 5 - 2 - 1 = 2. At level 0 with a loss of 1 the
    // sum is -1, and the floor makes it 0.
    downUpgrade->SetText(std::to_string(std::max(0, row.level - row.loseLevel - 1)));
}

void TabCuongHoaBST::Onclick_Upgrade() {
    // The server weighs the price; the client sends what the player chose. The stone is not part of the request.
    SendMsgUtils::DucLoBST(static_cast<std::int32_t>(_typeBST), Currency(), Holding(*CoMayManSlot));
}

} // namespace solvarin
