/*
 * Shows the player's figure, worn equipment, name and experience beside a host that holds one of
 * several pages. Init wires the tab headers and buttons; OnOpen subscribes to the world's notices,
 * asks for fresh data and opens the bag. From then on the Update and Change methods redraw their
 * part as notices arrive. The bag page can be moved to another parent, so it is reached through
 * GetUiHanhTrang, which brings it back under this host.
 */
#include "progression/character/TabNhanVat.hpp"

#include "core/Units.hpp"
#include "core/bundles/Animations.hpp"
#include "core/items/Icons.hpp"
#include "core/text/Labels.hpp"
#include "core/text/NumberFormat.hpp"
#include "progression/character/EquipmentSlots.hpp"
#include "progression/character/UiHanhTrang.hpp"
#include "progression/potential/UiTiemNang.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"
#include "world/state/LocalCharacter.hpp"

#include <fmt/core.h>

namespace solvarin {

void TabNhanVat::Init(UiManager& ui) {
    PopupBase::Init(ui);
    // The bag's header also runs ShowBag, which returns the page to the character's own items
    // after it has shown the disciple's. The last header names no page and relies on its callback
    // alone.
    pages->SetPages(*tabBar,
                    {
                        {.caption = "Hành trang", .page = UiHanhTrang::Row, .then = {this, &TabNhanVat::ShowBag}},
                        {.caption = "Tiềm năng", .page = UiTiemNang::Row},
                        {.caption = "Kĩ năng", .page = SkillsPage},
                        {.caption = "Sưu tập", .then = {this, &TabNhanVat::ShowCollectionWindow}},
                    });
    btnCopyFakeId->Clicked.Add(this, &TabNhanVat::CopyfakeId);
    btnSoSuuTam->Clicked.Add(this, &TabNhanVat::ShowSoSuuTam);
    btnBiThuat->Clicked.Add(this, &TabNhanVat::ShowUiBiThuat);
}

void TabNhanVat::OnOpen() {
    WorldHub& world = Game().Hub();
    // The listeners go in before the requests below, so that data published during those calls
    // already reaches this tab.
    Listen(world.NotifyMyExp, {this, &TabNhanVat::UpdateExp});
    Listen(world.NotifyMyProperties, {this, &TabNhanVat::UpdateInfoPlayerProperty});
    Listen(world.NotifyMyInv, {this, &TabNhanVat::UpdateListrangBi});
    Listen(world.NotifySkinPlayer, {this, &TabNhanVat::ChangeType});
    Listen(world.NotifyDanhHieu, {this, &TabNhanVat::ChangeDanhHieu});
    Game().Me().CallSubUpdateMyExp(true);
    Game().Me().CallUpdateMyProperties();
    // The bag has the inventory published, which fills the worn slots as well.
    ShowUiHanhTrang();
}

void TabNhanVat::ShowUiTiemNang() {
    pages->Open(UiTiemNang::Row);
}

void TabNhanVat::CloseUiTiemNang() {
    pages->Close(UiTiemNang::Row);
}

PopupBase* TabNhanVat::GetUiTiemNang() {
    return pages->Get(UiTiemNang::Row);
}

void TabNhanVat::UpdateKickBoTrangBi() {
    // Find leaves a page that has not been made alone, where Get would make it just to redraw it.
    if (UiTiemNang* page = pages->Find<UiTiemNang>()) {
        page->UpdateKichBoTrangBi();
    }
}

UiHanhTrang* TabNhanVat::GetUiHanhTrang() {
    auto* bag = pages->Get<UiHanhTrang>();
    // The HUD's link is refreshed on every call, and becomes null when there is no bag page.
    uiManager->Hud().uiHanhTrang = bag;
    // Reparenting is skipped when the bag already sits under this host.
    if (bag && bag->GetNode().Parent() != &pages->GetNode()) {
        bag->GetNode().SetParent(&pages->GetNode());
    }
    return bag;
}

void TabNhanVat::ShowBag() {
    if (UiHanhTrang* bag = GetUiHanhTrang()) {
        bag->ShowHanhTrang(Enum_TypeShowHanhTrang::TuiDoNhanVat_SortAll);
    }
}

void TabNhanVat::ShowCollectionWindow() {
    PopupCatalogue& popups = uiManager->Popups();
    popups.ShowPopupBST();
    // It is a window of its own, so the bag is what the player comes back to.
    if (popups.Find("PopupBST")) {
        ShowUiHanhTrang();
    } else {
        pages->ShowNote();
    }
}

void TabNhanVat::UpdateExp(const Struct_UpdateExp& exp) {
    using UtilityCode::ParseNumberToString;
    // Both counts are converted to double first, so the division keeps its fractional part: 50 of
    // 200 fills a quarter of the bar.
    expBar->SetFillAmount(Fraction(static_cast<double>(exp.ExpCurrent), static_cast<double>(exp.ExpMax)));
    expText->SetText(ParseNumberToString(exp.ExpCurrent) + "/" + ParseNumberToString(exp.ExpMax));
    // An update without a current title leaves both title labels as they were, so a change of
    // experience alone does not blank them.
    if (!exp.TitleCurrent.empty()) {
        titleCurrent->SetText(exp.TitleCurrent);
        titleNext->SetText(exp.TitleNext);
    }
}

void TabNhanVat::UpdateInfoPlayerProperty(const PlayerProperties& me) {
    txtName->SetPlainText(me.PlayerName);
    txtLevel->SetText(std::to_string(me.PlayerLevel));
    txtGuild->SetPlainText(me.GuildName.empty() ? "Chưa có Bang Hội" : me.GuildName);
    txtDiemTanSat->SetText(fmt::format("Điểm đồ sát: {}", me.DiemTanAc));
    imgElement->SetSprite(UtilityCode::GetTypeElementClass(me.TypeCharacter));
    // The skin and the title also have notices of their own; both routes end in the same two
    // methods, so they draw alike.
    ChangeType(me.TypeCharacter, static_cast<std::int32_t>(me.SkinID));
    ChangeDanhHieu(me.DanhHieu);
    fakeId = me.fakeIdPlayer;
    txtFakeId->SetText(fmt::format("ID: {}", fakeId));
}

void TabNhanVat::UpdateListrangBi(const ItemSlotTable& table) {
    // The predicate accepts every item, since the list of worn items needs no further filter.
    EquipmentSlots::Fill(
        ListEquipSlot, table[ItemState::TRANG_BI], [](const Struct_InfoItemSlot&) { return true; }, ItemState::None);
}

// A skin id of 0 means no skin, and the figure then comes from the character type. Any other id
// picks the skin's asset, with the type's path passed along as well.
void TabNhanVat::ChangeType(TypeCharacter type, std::int32_t idSkin) {
    const std::string typePath = UtilityCode::GetPathAssetCharacter(type);
    const std::string path = idSkin != 0 ? UtilityCode::GetPathAssetCharacter(idSkin) : typePath;
    // Every change of a stat comes by here, and must not make the figure start its breath again.
    if (std::exchange(_figurePath, path) != path) {
        UtilityCode::SetAssetDataSpineInstance_BundlePlayer(*characterPreview, path, {}, typePath);
        characterPreview->Play("Idle", {.loop = true});
    }
}

void TabNhanVat::ChangeDanhHieu(std::int32_t titleId) {
    std::string name;
    UtilityCode::GetDanhHieu(titleId, name);
    txtRank->SetText(name);
}

void TabNhanVat::CopyfakeId() {
    // Copies the bare number: a label reading "ID: 42" puts 42 in the copy, with "ID" passed
    // separately as its name.
    Dialogs::Copy("ID", std::to_string(fakeId));
}

} // namespace solvarin
