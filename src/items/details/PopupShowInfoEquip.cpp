/*
 * Fills the popup for one piece of equipment. ShowDetails picks between this popup and the one for
 * stacks, and Show copies the piece into equipData1, settles its state and then runs the helpers
 * for stats, sockets, set bonuses and buttons. Those helpers take no piece as an argument but read
 * equipData1, and SetupNgocKham also reads id, so both must be set before they run. The state
 * decides more than the buttons: it also turns on the previews of the next level or star and
 * selects where gem texts come from.
 */
#include "items/details/PopupShowInfoEquip.hpp"

#include "core/items/EquipData.hpp"
#include "core/items/Icons.hpp"
#include "core/text/Labels.hpp"
#include "core/text/NumberFormat.hpp"
#include "items/details/EquipTexts.hpp"
#include "items/details/PopupShowInfoItem.hpp"
#include "protocol/records/CharacterRecords.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"

#include <fmt/core.h>

// What the popup shows. Its buttons are in EquipActions.cpp.
namespace solvarin {
namespace {

/// What the forge promises of the main stats for the next level.
constexpr double UpgradeFactor = 1.1;
constexpr std::int32_t BestGrade = 4;

// Hides only the label itself, so neighbours in the same block stay, unlike ShowSection.
void ShowLine(Label& label, std::string_view text) {
    label.SetText(text);
    label.SetVisible(!text.empty());
}

/// Without a text the label's whole block goes, caption and all.
void ShowSection(Label& label, std::string_view text) {
    // The label must sit under a node of its own, because its direct parent is what gets switched
    // off.
    label.SetText(text);
    label.GetNode().Parent()->SetActive(!text.empty());
}

} // namespace

void PopupShowInfoEquip::ShowDetails(PopupRegistry& popups, const EquipData* equipData, ItemState state,
                                     std::int64_t id, std::int64_t count) {
    if (!equipData) {
        popups.Open<PopupShowInfoItem>(id, count, state);
        return;
    }
    // The state is changed on a copy, so the caller's record keeps its own. With TRADE_BAG the
    // copy becomes TRADE_BAG, while with a state outside these three the piece keeps the one it
    // came with. Passing None below stops Show from replacing that choice.
    EquipData shown = *equipData;
    if (state == ItemState::TRADE_BAG || state == ItemState::TRADE_SLOT || state == ItemState::BAG_CUONGHOA) {
        shown.state = state;
    }
    popups.Open<PopupShowInfoEquip>(shown, ItemState::None);
}

// The piece must come with its catalogue rows, since both EquipInfo and ItemInfo are dereferenced
// without a check.
void PopupShowInfoEquip::Show(const EquipData& equipData, ItemState itemState) {
    equipData1 = equipData;
    if (itemState != ItemState::None) {
        equipData1.state = itemState;
    }
    const EquipData& equip = equipData1;
    id = equip.id;

    const bool previewsUpgrade = equip.state == ItemState::JUST_Watch_Equip_Upgrade;
    // An upgrade preview names the level to come: a piece at level 6 is titled "+7", and a level 0
    // piece outside a preview shows its bare name. The addition saturates, so the highest level
    // cannot wrap round to a negative one.
    const std::int32_t level = SaturatingAdd(equip.level, previewsUpgrade ? 1 : 0);
    const std::string& name = equip.EquipInfo->name;
    ShowHead(UtilityCode::GetNew_Struct_InfoItemSlot(std::make_shared<EquipData>(equip)),
             level > 0 ? fmt::format("{} +{}", name, level) : name, equip.canTrade);
    iconBgItem->SetSprite(UtilityCode::GetBgEquipSprite(level));
    SetBgFrame(equip.level);

    // Grades run from 0 to BestGrade and apply only to types up to NGOC. A grade of 5 or -1, or a
    // later type, clears the icon instead of asking for one.
    const bool hasGrade = equip.type <= TypeEquip::NGOC && equip.tinhAnh >= 0 && equip.tinhAnh <= BestGrade;
    tinhAnhIcon->SetSprite(hasGrade ? UtilityCode::GetIconItem(UtilityCode::GetStringTinhAnh(equip.tinhAnh)) : nullptr);
    levelRq->SetText("Y/c sức mạnh: " + UtilityCode::FormatLongNumber(equip.ItemInfo->expRequire));
    ShowLine(*txtHSD, EquipTexts::TimeLimit(equip));
    ShowLine(*txtClassType, EquipTexts::Wearer(equip));

    ShowStats();
    ShowSockets();
    SetupKichSoMon();
    SetupBtn(equip.state);
    scrollViewTrans->ScrollToStart();
}

void PopupShowInfoEquip::ShowStats() {
    const EquipData& equip = equipData1;
    // Only the main stats are given the factor, so in a preview a main stat of 200 is promised as
    // 220 while the other sections keep their present values.
    const double factor = equip.state == ItemState::JUST_Watch_Equip_Upgrade ? UpgradeFactor : 1;
    ShowSection(*txtCoBan, EquipTexts::Stats(equip.propsMain, factor));
    ShowSection(*txtChiSoDacBiet, EquipTexts::Stats(equip.propsSub));
    ShowSection(*txtChiSoThanThanh, EquipTexts::Stats(equip.propsThanThanh));
    ShowSection(*txtCuongHoa, EquipTexts::LevelBonuses(*equip.EquipInfo, equip.level));
}

void PopupShowInfoEquip::ShowSockets() {
    // A star preview opens one socket more than the piece has: with 3 stars, sockets 0 to 3 are
    // active.
    const int stars = SaturatingAdd(equipData1.star, equipData1.state == ItemState::JUST_Watch_Equip_Star ? 1 : 0);
    NgocKhamObj->SetActive(stars > 0);
    for (int i = 0; i < _sockets.Count(); ++i) {
        // Each socket first gets its empty look, because SetupNgocKham touches only those that
        // hold a gem. The three other lists are indexed by socket number and so need at least as
        // many entries as _sockets.
        _sockets[i].SetActive(i < stars);
        listStar[i].Child(0).SetActive(false);
        listNgocKham[i].SetVisible(false);
        listNgocKhamNottice[i].SetText("<color=$unset>Chưa khảm</color>");
    }
    if (!equipData1.ListNgocKham.empty()) {
        SetupNgocKham();
    }
}

void PopupShowInfoEquip::SetupNgocKham() {
    int socket = 0;
    // When another player's gem list is present and the piece is only being watched, the texts
    // come from that list, matched by the piece's id. The return holds even if no gem matches, so
    // the ids are not then looked up in the player's own inventory.
    const std::vector<ChiSoNgocPB>* othersGems = uiManager->Popups().GetListChiSoNgocCurrentOther();
    if (othersGems && equipData1.state == ItemState::JUST_Watch) {
        for (const ChiSoNgocPB& gem : *othersGems) {
            if (gem.equipId == id) {
                ShowGem(socket++, gem.ngocInfo, EquipTexts::Gem(gem.typeBuff, gem.valueBuff, gem.levelNgoc));
            }
        }
        return;
    }
    for (const std::int64_t gemId : equipData1.ListNgocKham) {
        const std::shared_ptr<EquipData> gem = Game().Inventory().GetMyInventory().GetEquipData(gemId);
        // A gem that is not in the inventory, or has no main stat, still takes up a socket and is
        // marked as set without details. The emptiness check also guards begin(), which is the one
        // stat shown.
        if (gem && !gem->propsMain.empty()) {
            const auto& [kind, value] = *gem->propsMain.begin();
            ShowGem(socket++, gem->infoId, EquipTexts::Gem(kind, value, gem->level));
        } else {
            ShowGem(socket++, ItemId(ItemType::NONE), "Đã khảm");
        }
    }
}

void PopupShowInfoEquip::ShowGem(int socket, std::int32_t infoId, std::string_view text) {
    // Callers count gems on without checking the number of sockets, so gems beyond the last socket
    // are dropped here.
    if (socket < _sockets.Count()) {
        listStar[socket].Child(0).SetActive(true);
        listNgocKham[socket].SetVisible(true);
        listNgocKham[socket].SetSprite(UtilityCode::GetIconItem(infoId));
        listNgocKhamNottice[socket].SetText(text);
    }
}

void PopupShowInfoEquip::SetupKichSoMon() {
    const EquipData& equip = equipData1;
    const bool isWorn = equip.state == ItemState::TRANG_BI || equip.state == ItemState::TRANG_BI_DE_TU;
    const auto wearer = static_cast<std::int32_t>(uiManager->GetStateBST());
    // Pieces of a set are counted only for equipment being worn, by the player or a disciple.
    // Elsewhere the count is 0, so the bonuses are listed with no piece counted.
    const std::int32_t wornPieces =
        isWorn ? Game().Inventory().GetMyInventory().GetSoMonTrangBiKichHoat(equip.typeSpecial, wearer) : 0;
    ShowSection(*txtKichSoMon, EquipTexts::SetBonuses(uiManager->Catalogues().LoadDataTypeSpecialEquipJson(),
                                                      equip.typeSpecial, wornPieces));
}

void PopupCatalogue::ShowPopupShowInfoEquip(const EquipPB& pb, ItemState state) {
    Open<PopupShowInfoEquip>(EquipData(pb), state);
}

void PopupCatalogue::ShowPopupShowInfoEquip(const EquipData& equipData, ItemState state) {
    Open<PopupShowInfoEquip>(equipData, state);
}

void PopupCatalogue::ShowPopupShowInfoItem(const EquipData* equipData, ItemState state, std::int64_t id,
                                           std::int64_t count) {
    // The catalogue passes itself as the registry, so ShowDetails can open either popup from it.
    PopupShowInfoEquip::ShowDetails(*this, equipData, state, id, count);
}

} // namespace solvarin
