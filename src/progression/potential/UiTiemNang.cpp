/*
 * Shows the character's unspent points, stats and resulting figures, and opens the popup that
 * spends points on a stat. OnOpen subscribes to two hub events and then asks for both updates, so
 * the labels are filled by the handlers and not by OnOpen itself. The unspent points are kept
 * nowhere but in the text of txtPoint, which onClick_UpgradeTIemNang parses again when a plus is
 * pressed.
 */
#include "progression/potential/UiTiemNang.hpp"

#include "characters/model/PlayerProperties.hpp"
#include "engine/base/Log.hpp"
#include "progression/character/SetRows.hpp"
#include "progression/character/model/PotentialPoints.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/model/MyInventory.hpp"
#include "world/state/InventoryState.hpp"
#include "world/state/LocalCharacter.hpp"

#include <algorithm>
#include <charconv>

namespace solvarin {

void UiTiemNang::Init(UiManager& ui) {
    PopupBase::Init(ui);
    using enum PotentialPoints::Stat;
    btnUpSucManh->Clicked.Add(this, [this] { onClick_UpgradeTIemNang(Strength); });
    btnUpNhanhNhen->Clicked.Add(this, [this] { onClick_UpgradeTIemNang(Agility); });
    btnUpTheLuc->Clicked.Add(this, [this] { onClick_UpgradeTIemNang(Vitality); });
    btnUpCharka->Clicked.Add(this, [this] { onClick_UpgradeTIemNang(Intelligence); });
}

void UiTiemNang::OnOpen() {
    // Both subscriptions come before the two calls below, so that an update published during a
    // call is not missed.
    Listen(Game().Hub().NotifyMyProperties, {this, &UiTiemNang::UpdateMyPlayerProperties});
    Listen(Game().Hub().NotifyMyAttributes, {this, &UiTiemNang::UpdatePlayerPropertyPoint});
    GetNode().SetLocalPosition({});
    Game().Me().CallUpdateMyProperties();
    Game().Me().CallSubUpdateMyAttributes();
}

void UiTiemNang::UpdatePlayerPropertyPoint(const PlayerAttributes& a) {
    // Must stay plain digits because onClick_UpgradeTIemNang reads it back. With a separator,
    // "1.200" would be parsed as 1.
    txtPoint->SetText(std::to_string(a.AttributesRemain));
    txtPointSucManh->SetText(std::to_string(a.Strength));
    txtPointNhanhNhen->SetText(std::to_string(a.Agility));
    txtPointTheLuc->SetText(std::to_string(a.Vitality));
    txtPointCharka->SetText(std::to_string(a.Intelligence));
}

void UiTiemNang::UpdateMyPlayerProperties(const MyPlayerProperties& p) {
    // Each label is paired with its figure, widened to 64 bits so that one loop can print them
    // all. A new figure needs only another pair here.
    const std::pair<Label*, std::int64_t> values[] = {{&*txtValueHp, p.HeathPointMax},
                                                      {&*txtValueCharka, p.ManaPointMax},
                                                      {&*txtValueSatThuong, p.DamageCurrent},
                                                      {&*txtValueGiamSatThuong, p.DamageReduction},
                                                      {&*txtValueNeTranh, p.EvasionCurrent},
                                                      {&*txtValueTiLeChiMang, p.CritRate},
                                                      {&*txtValueSatThuongChiMang, p.CritDamage},
                                                      {&*txtValueXuyenGiap, p.XuyenGiap},
                                                      {&*txtValuePhanDon, p.PhanDon},
                                                      {&*txtValueNeHieuUng, p.NeHieuUng},
                                                      {&*txtValueHutMau, p.HutMau},
                                                      {&*txtValueBaoKich, p.BaoKich},
                                                      {&*txtValueChinhXac, p.AccurateCurrent},
                                                      {&*txtValueGiap, p.ArmorCurrent}};
    for (const auto& [label, value] : values) {
        label->SetText(std::to_string(value));
    }
    // The set level comes from the inventory and not from p, so the rows are refreshed along with
    // each property update.
    UpdateKichBoTrangBi();
}

void UiTiemNang::UpdateKichBoTrangBi() {
    // The character's rows light by the set's level, each from its own on.
    constexpr std::int32_t Levels[] = {8, 12, 14, 16};
    // Same order as Levels, lowest first, because Paint gets only the number of rows reached and
    // not which ones.
    const SetRows::Row rows[] = {{&*txtBo8, &*txtValueBo8},
                                 {&*txtBo12, &*txtValueBo12},
                                 {&*txtBo14, &*txtValueBo14},
                                 {&*txtBo16, &*txtValueBo16}};
    // The level is compared with each threshold and the passes are counted: 7 lights no row, 13
    // passes 8 and 12 and lights two, 16 lights all four.
    const std::int32_t level = Game().Inventory().GetMyInventory().kickBoType();
    SetRows::Paint(rows,
                   static_cast<int>(std::ranges::count_if(Levels, [&](std::int32_t each) { return level >= each; })));
}

void UiTiemNang::UpdateTiemNang() {
    Log::Error("Chua Co gi");
}

void UiTiemNang::onClick_UpgradeTIemNang(int type) {
    // A stat without a title is unknown to PotentialPoints, so no popup is opened for it.
    if (PotentialPoints::Title(type).empty()) {
        return;
    }
    const std::string& shown = txtPoint->Text();
    // Starts at 0 because from_chars leaves it untouched when the text does not begin with a
    // number, as with an empty label. The popup then opens with nothing to give and refuses to
    // send.
    std::int32_t points = 0;
    std::from_chars(shown.data(), shown.data() + shown.size(), points);
    uiManager->Popups().ShowPopUpUpgradeTiemNang(type, points);
}

} // namespace solvarin
