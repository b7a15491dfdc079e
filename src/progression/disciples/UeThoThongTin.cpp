/*
 * Fills the disciple's info page from a stored copy and keeps it current through signals.
 * SetupDataUeTho writes the whole page except the timed-item icons, and the health and ki bars,
 * the set rows and the icons each have a listener that redraws only its own part. Icons are
 * borrowed from a pool: UpdateEfx replaces the whole set, and the fixed step hands back those
 * whose time has run out. The disciple has to be stored first, because the bars take their maximum
 * from it.
 */
#include "progression/disciples/UeThoThongTin.hpp"

#include "core/Config.hpp"
#include "core/PoolingObject.hpp"
#include "core/catalogues/Catalogues.hpp"
#include "core/items/BuffTexts.hpp"
#include "core/text/NumberFormat.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Math.hpp"
#include "engine/widgets/Widget.hpp"
#include "net/SendMsgUtils.hpp"
#include "progression/character/SetRows.hpp"
#include "progression/disciples/model/DiscipleTexts.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

// UpdateEfx gets milliseconds while an icon counts seconds. The division drops the remainder, so
// 1999 becomes 1 and anything below 1000 becomes 0.
constexpr std::int64_t MsPerSecond = 1000;

// Both counts become doubles before the division, so 50 of 200 fills a quarter of the bar instead
// of rounding down to nothing.
void ShowBar(Image& bar, Label& text, std::int64_t current, std::int64_t maximum) {
    bar.SetFillAmount(Fraction(static_cast<double>(current), static_cast<double>(maximum)));
    text.SetText(fmt::format("{}/{}", current, maximum));
}

} // namespace

void UeThoThongTin::Init(UiManager& ui) {
    PopupBase::Init(ui);
    try {
        playerExpLevelUpInfos = UtilityCode::GetListDataJson<PlayerLevelUpInfo>("level_info_de_tu");
    } catch (const JsonError& error) {
        // A failed read is only logged and the page still opens. The list then stays empty, and
        // SetupDataUeTho takes its branch for a level without a row.
        Log::Error("level_info_de_tu: {}", error.what());
    }
}

void UeThoThongTin::OnOpen() {
    UiHub& hub = uiManager->Hub();
    Listen(hub.Call_UpdateCurentHpMPDetu, {this, &UeThoThongTin::UpdateHpMPDetu});
    Listen(hub.Call_CallUpdateTimeItemDeTu, {this, &UeThoThongTin::UpdateEfx});
    Listen(hub.NotifyCheckBoCuongHoa, {this, &UeThoThongTin::UpdateKichBoTrangBi});
}

void UeThoThongTin::Show() {
    PopupBase::Show();
    GetNode().SetLocalPosition({});
}

// Draws what is already known at once, then asks for the disciple's info by id.
void UeThoThongTin::Show(const DeTuData& deTuData) {
    Show();
    SetupDataUeTho(deTuData);
    uiManager->Disciples().Call_GetInfoDetu(deTuData.id);
}

void UeThoThongTin::SetupDataUeTho(const DeTuData& deTuData) {
    // Has to come first: SetupChiSoNoitai and UpdateHpMPDetu below read the stored disciple and
    // not the argument.
    currentDetu = deTuData;
    txtTiemNangDes->SetText(DiscipleTexts::PotentialGrowth(deTuData.quality, Config::TiemNangDeTuLenCap()));
    SendMsgUtils::GetTimeItemByDeTu(deTuData.id);

    txtPointSucManh->SetText(std::to_string(deTuData.pointDamage));
    txtPointNhanhNhen->SetText(std::to_string(deTuData.pointThanPhap));
    txtPointTheLuc->SetText(std::to_string(deTuData.pointHp));
    txtPointCharka->SetText(std::to_string(deTuData.pointChakra));
    using enum PlayerStats;
    // The pairing decides what a label shows, not the label's name. The five txtValueKhang labels,
    // for one, show XUYEN_GIAP, PHAN_SAT_THUONG, NE_HIEU_UNG, HUT_MAU and BAO_KICH.
    const std::pair<Label*, PlayerStats> stats[] = {
        {&*txtValueHp, MAX_HP},
        {&*txtValueCharka, MAX_MANA},
        {&*txtValueSatThuong, CURRENT_DAMAGE},
        {&*txtValueGiamSatThuong, GIAM_SAT_THUONG},
        {&*txtValueNeTranh, AVOID},
        {&*txtValueTiLeChiMang, PERCENT_CRIT},
        {&*txtValueSatThuongChiMang, CRIT},
        {&*txtValueKhangPhong, XUYEN_GIAP},
        {&*txtValueKhangLoi, PHAN_SAT_THUONG},
        {&*txtValueKhangThuy, NE_HIEU_UNG},
        {&*txtValueKhangHoa, HUT_MAU},
        {&*txtValueKhangTho, BAO_KICH},
        {&*txtValueChinhXac, CHINH_XAC},
        {&*txtValueGiap, DEFEND},
    };
    for (const auto& [label, stat] : stats) {
        label->SetText(std::to_string(deTuData.GetChiSo(stat)));
    }

    std::string awakening;
    for (const auto& [kind, value] : deTuData.listChiSoThucTinh) {
        awakening += UtilityCode::GetStringItemBuff2(ItemTypeBuff{kind}, value) + "\n";
    }
    txtThucTinh->SetText(awakening);
    // The heading hides along with an empty list, so it never stands above nothing.
    titleThucTinh->SetActive(!awakening.empty());

    // A level without a row, or without one after it, has no more to reach.
    const bool hasRow = deTuData.level >= 0 && static_cast<std::size_t>(deTuData.level) < playerExpLevelUpInfos.size();
    if (hasRow) {
        // The level is used directly as the index. With 100 rows, level 99 shows row 99 and "Max"
        // as the next one, while level 100 has no row and gets "Max" with a full bar.
        const PlayerLevelUpInfo& row = playerExpLevelUpInfos[static_cast<std::size_t>(deTuData.level)];
        txtValueExp->SetText(" " + UtilityCode::ParseNumberToString(deTuData.exp) + " / " +
                             UtilityCode::ParseNumberToString(row.exp));
        imgValueExp->SetFillAmount(Fraction(static_cast<double>(deTuData.exp), static_cast<double>(row.exp)));
        txtDH1->SetText(row.des);
        const auto next = static_cast<std::size_t>(deTuData.level) + 1;
        txtDH2->SetText(next < playerExpLevelUpInfos.size() ? playerExpLevelUpInfos[next].des : std::string("Max"));
    } else {
        txtValueExp->SetText("Max");
        imgValueExp->SetFillAmount(1);
        txtDH1->SetText("");
        txtDH2->SetText("");
    }
    SetupChiSoNoitai();
    UpdateHpMPDetu(deTuData.currentHp(), deTuData.currentMana());
    UpdateKichBoTrangBi();
    // Comes last, so that the layout is worked out from the final texts.
    Widget::Of(GetNode()).LayoutNow();
}

void UeThoThongTin::SetupChiSoNoitai() {
    txtNoitai->SetText(currentDetu ? DiscipleTexts::InfoInnate(*currentDetu) : std::string());
}

// Only current values arrive here; the maxima come from the stored disciple, so a signal that
// comes before the first disciple is dropped.
void UeThoThongTin::UpdateHpMPDetu(std::int64_t curentHp, std::int64_t curentMp) {
    if (!currentDetu) {
        return;
    }
    if (curentHp != DiscipleList::None) {
        ShowBar(*hPBar, *txtHPBar, curentHp, currentDetu->maxHp());
    }
    if (curentMp != DiscipleList::None) {
        ShowBar(*mPBar, *txtMPBar, curentMp, currentDetu->maxMana());
    }
}

// The count comes from the inventory state and not from the stored disciple, so this also works as
// a signal listener before a disciple is set.
void UeThoThongTin::UpdateKichBoTrangBi() {
    const SetRows::Row rows[] = {{&*txtBo8, &*txtValueBo8},
                                 {&*txtBo12, &*txtValueBo12},
                                 {&*txtBo14, &*txtValueBo14},
                                 {&*txtBo16, &*txtValueBo16}};
    // The disciple's tier counts the rows that it lights.
    SetRows::Paint(rows, Game().Inventory().GetSoMonCuongHoaDt());
}

// Treats the data as the complete set: every icon goes back to the pool before the new ones are
// drawn, so an item missing from the data disappears.
void UeThoThongTin::UpdateEfx(const OrderedMap<std::int32_t, std::int64_t>& dataa) {
    bufParent->SetActive(!dataa.empty());
    // Ends only because RemoveIconBuff erases the icon it is given from this same list.
    while (!ListBuffIcon.empty()) {
        RemoveIconBuff(*ListBuffIcon.back());
    }
    for (const auto& [itemId, milliseconds] : dataa) {
        SetIconBuff(itemId, milliseconds);
    }
}

void UeThoThongTin::SetIconBuff(std::int32_t AvatarId, std::int64_t time) {
    CheckBuff(AvatarId).Init(AvatarId, time / MsPerSecond);
}

// Finds the icon of this item or adds one, so setting an item twice restarts its icon instead of
// showing a second.
CharacterBuffIcon& UeThoThongTin::CheckBuff(std::int32_t id) {
    for (const Ref<CharacterBuffIcon>& icon : ListBuffIcon) {
        if (icon && icon->ItemId() == id) {
            return *icon;
        }
    }
    auto& icon = PoolingObject::Instance()->Get<CharacterBuffIcon>("CharacterBuffIcon");
    // A pooled icon may still carry the parent, place and scale of its last use, so all three are
    // set again.
    icon.GetNode().SetParent(BuffIconHolderTrans.Get());
    icon.GetNode().SetLocalPosition({});
    icon.GetNode().SetLocalScale({1, 1});
    ListBuffIcon.emplace_back(icon);
    return icon;
}

// The icon leaves the list before it goes back to the pool; otherwise the list could still hold an
// icon that the pool has handed out elsewhere. Entries are matched by address, not by item id.
void UeThoThongTin::RemoveIconBuff(CharacterBuffIcon& icon) {
    icon.Dispose();
    std::erase_if(ListBuffIcon, [&](const Ref<CharacterBuffIcon>& each) { return each.Get() == &icon; });
    PoolingObject::Instance()->ReturnObject(icon);
}

void UeThoThongTin::OnFixedStep() {
    UpdateTimeIconBuff();
}

void UeThoThongTin::UpdateTimeIconBuff() {
    // Walks backwards because a removal shifts the later entries down. If icon 2 of 4 runs out,
    // icon 3 moves into place 2 after it has already been checked, so none is skipped.
    for (std::size_t i = ListBuffIcon.size(); i-- > 0;) {
        if (ListBuffIcon[i] && ListBuffIcon[i]->TimeDown() <= 0) {
            RemoveIconBuff(*ListBuffIcon[i]);
        }
    }
}

} // namespace solvarin
