/*
 * Fills a cell with a run of areas and sends the request when one is pressed. LoadData copies the
 * cell's areas into data, whose positions match the button slots, and the press, the highlight and
 * the bonus texts all read them from there. The great war's variant builds on LoadData and then
 * switches the purpose, which decides what a press sends.
 */
#include "ui/hud/popups/PopupKhuVucItem.hpp"

#include "core/catalogues/LazyCatalogue.hpp"
#include "core/items/BuffTexts.hpp"
#include "engine/base/Log.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/templates/Element.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/hud/popups/PopupKhuVuc.hpp"
#include "ui/manager/PopupRegistry.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/join/MapJoin.hpp"

namespace solvarin {
namespace {

// The shares of its capacity below which an area counts as empty, and as half full.
constexpr float ClearBelow = 0.33f;
constexpr float HalfBelow = 0.66f;

struct AreaBonuses {
    LazyCatalogue<khuVucDaiChienBuff> catalogue{"dc_morvath_infobuff"};
};

std::string BonusOf(std::int32_t area) {
    const std::vector<khuVucDaiChienBuff>& rows = Service<AreaBonuses>().catalogue.Rows();
    // Areas count from 1 and rows from 0: with 12 rows, area 1 reads rows[0] and area 12 reads
    // rows[11], while 0 and 13 are logged and give an empty text.
    if (area < 1 || area > std::ssize(rows)) {
        Log::Warning("The great war's area {} has no bonus in the catalogue", area);
        return {};
    }
    const khuVucDaiChienBuff& bonus = rows[area - 1];
    // The division is between integers, so 550 becomes 5.
    return fmt::format("(+{} gốc)", UtilityCode::GetStringItemBuff2(bonus.typeBuff, bonus.valueBuff / 100));
}

} // namespace

void PopupKhuVucItem::Configure(const Element& element) {
    ClearRoomSprite = SpriteAttribute(element, "clearSprite");
    HalfRoomSprite = SpriteAttribute(element, "halfSprite");
    FullRoomSprite = SpriteAttribute(element, "fullSprite");
}

void PopupKhuVucItem::OnCreate() {
    for (int slot = 0; slot < Btns.Count(); ++slot) {
        // The slot is captured by value, since the loop variable is gone by the time of a press.
        Btns[slot].Clicked.Add(this, [this, slot] { OnclickMove(slot); });
    }
}

void PopupKhuVucItem::LoadData(Areas list, std::size_t startingIndex, std::int32_t mapId, std::int32_t typeMap,
                               UiManager& ui) {
    state = Purpose::ChangeArea;
    uiManager = ui;
    currentIdMap = mapId;
    currentTypeMap = typeMap;

    data.clear();
    for (int slot = 0; slot < Btns.Count(); ++slot) {
        // With 6 areas, a start of 4 and 4 buttons, slots 0 and 1 are filled and slots 2 and 3 are
        // hidden.
        const bool exists = startingIndex + slot < list.size();
        Btns[slot].SetVisible(exists);
        if (exists) {
            data.push_back(list[startingIndex + slot]);
            ShowArea(slot);
        }
    }
}

void PopupKhuVucItem::LoadDataDaiChienGiaToc(Areas list, std::size_t startingIndex, std::int32_t mapId,
                                             std::int32_t typeMap, UiManager& ui) {
    // This must come first: it sets the purpose to ChangeArea, shows the groups and hides the
    // bonuses, all of which is turned round below.
    LoadData(list, startingIndex, mapId, typeMap, ui);
    state = Purpose::JoinGreatWar;
    for (std::size_t slot = 0; slot < data.size(); ++slot) {
        TxtNhom[slot].GetNode().Parent()->SetActive(false);
        TxtBuff[slot].SetVisible(true);
        TxtBuff[slot].SetText(BonusOf(data[slot].idArea));
    }
}

void PopupKhuVucItem::ShowArea(std::size_t slot) {
    const AreaInfoPB& area = data[slot];
    StatusImg[slot].SetSprite(GetStatusImage(area.numberPlayer, area.maxPlayer));
    TxtIndexs[slot].SetText(std::to_string(area.idArea));
    TxtDanSo[slot].SetText(fmt::format("{}/{}", area.numberPlayer, area.maxPlayer));
    TxtNhom[slot].SetText(std::to_string(area.numberNhom));
    TxtNhom[slot].GetNode().Parent()->SetActive(true);
    TxtBuff[slot].SetVisible(false);
}

void PopupKhuVucItem::MarkCurrent(std::int32_t area) {
    // Goes over data, not the buttons, so hidden slots are left out; the areas must be loaded
    // before.
    for (std::size_t slot = 0; slot < data.size(); ++slot) {
        Btns[slot].SetSelected(data[slot].idArea == area);
    }
}

Asset<Sprite> PopupKhuVucItem::GetStatusImage(std::int32_t value, std::int32_t max) const {
    // Also keeps a capacity of 0 out of the division.
    if (max <= 0 || value > max) {
        return nullptr;
    }
    const float ratio = Fraction(value, max);
    // Of 20 places, 6 taken is 0.30 and clear, 10 is 0.50 and half, 14 is 0.70 and full.
    if (ratio < ClearBelow) {
        return ClearRoomSprite;
    }
    return ratio < HalfBelow ? HalfRoomSprite : FullRoomSprite;
}

void PopupKhuVucItem::OnclickItem(std::int32_t area) {
    if (state == Purpose::JoinGreatWar) {
        SendMsgUtils::JoinDaiChienMorvath(area);
        uiManager->Screens().CloseAllPopup();
    } else {
        Game().Join().SendDoiKhuVuc(currentIdMap, area, currentTypeMap);
        uiManager->Screens().Close<PopupKhuVuc>();
    }
}

} // namespace solvarin
