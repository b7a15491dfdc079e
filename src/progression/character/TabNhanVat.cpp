#include "progression/character/TabNhanVat.hpp"

#include "core/Units.hpp"
#include "core/bundles/Animations.hpp"
#include "core/items/Icons.hpp"
#include "core/text/Labels.hpp"
#include "core/text/NumberFormat.hpp"
#include "progression/character/UiHanhTrang.hpp"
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
namespace {

constexpr int BagHeader = 0;

/// What each of the template's slots holds.
constexpr TypeEquip WornSlots[] = {TypeEquip::VU_KHI,   TypeEquip::GANG,   TypeEquip::NGOC, TypeEquip::NHAN,
                                   TypeEquip::AoChoang, TypeEquip::MU,     TypeEquip::AO,   TypeEquip::QUAN,
                                   TypeEquip::GIAY,     TypeEquip::Aura,   TypeEquip::Pet,  TypeEquip::ThuCuoi,
                                   TypeEquip::DanhHieu, TypeEquip::Bangten};

} // namespace

void TabNhanVat::Init(UiManager& ui) {
    PopupBase::Init(ui);
    pages->SetTabs(listBtnHeader, {{this, &TabNhanVat::ShowUiHanhTrang},
                                   {this, &TabNhanVat::ShowUiTiemNang},
                                   {this, &TabNhanVat::ShowUiNhanThuat},
                                   {this, &TabNhanVat::ShowCollectionWindow}});
    btnCopyFakeId->Clicked.Add(this, &TabNhanVat::CopyfakeId);
}

void TabNhanVat::Show() {
    if (!IsShown()) {
        uiManager->Hub().AddHandleLevelXpUI({this, &TabNhanVat::UpdateExp});
        uiManager->Hub().AddHandleUpdateMyPlayerProperties({this, &TabNhanVat::UpdateInfoPlayerProperty});
        uiManager->Hub().AddHandleUpdateBagInfo({this, &TabNhanVat::UpdateListrangBi});
        Game().Hub().AddSub_UpdateSkinPlayer({this, &TabNhanVat::ChangeType});
        Game().Hub().AddSub_UpdateDanhHieu({this, &TabNhanVat::ChangeDanhHieu});
    }
    PopupBase::Show();
    Game().Me().CallSubUpdateMyExp(true);
    Game().Me().CallUpdateMyProperties();
    // The bag has the inventory published, which fills the worn slots as well.
    pages->Open(BagHeader);
}

void TabNhanVat::Dispose() {
    uiManager->Hub().RemoveHandleLevelXpUI({this, &TabNhanVat::UpdateExp});
    uiManager->Hub().RemoveHandleUpdateMyPlayerProperties({this, &TabNhanVat::UpdateInfoPlayerProperty});
    uiManager->Hub().RemoveHandleUpdateBagInfo({this, &TabNhanVat::UpdateListrangBi});
    Game().Hub().RemoveSub_UpdateSkinPlayer({this, &TabNhanVat::ChangeType});
    Game().Hub().RemoveSub_UpdateDanhHieu({this, &TabNhanVat::ChangeDanhHieu});
}

UiHanhTrang* TabNhanVat::GetUiHanhTrang() {
    auto* bag = pages->Get<UiHanhTrang>(BagPage);
    uiManager->Hud().uiHanhTrang = bag;
    if (bag && bag->GetNode().Parent() != &pages->GetNode()) {
        bag->GetNode().SetParent(&pages->GetNode());
    }
    return bag;
}

void TabNhanVat::ShowUiHanhTrang() {
    if (UiHanhTrang* bag = GetUiHanhTrang()) {
        bag->ShowHanhTrang(Enum_TypeShowHanhTrang::TuiDoNhanVat_SortAll);
    }
}

void TabNhanVat::ShowCollectionWindow() {
    PopupCatalogue& popups = uiManager->Popups();
    popups.ShowPopupBST();
    // It is a window of its own, so the bag is what the player comes back to.
    if (popups.Find(PopupCatalogue::PopupBSTRow)) {
        pages->Open(BagHeader);
    } else {
        pages->ShowNote();
    }
}

void TabNhanVat::UpdateExp(const Struct_UpdateExp& exp) {
    using UtilityCode::ParseNumberToString;
    expBar->SetFillAmount(Fraction(static_cast<double>(exp.ExpCurrent), static_cast<double>(exp.ExpMax)));
    expText->SetText(ParseNumberToString(exp.ExpCurrent) + "/" + ParseNumberToString(exp.ExpMax));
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
    ChangeType(me.TypeCharacter, static_cast<std::int32_t>(me.SkinID));
    ChangeDanhHieu(me.DanhHieu);
    fakeId = me.fakeIdPlayer;
    txtFakeId->SetText(fmt::format("ID: {}", fakeId));
}

void TabNhanVat::UpdateListrangBi(const ItemSlotTable& table) {
    for (ItemSlotUI* slot : ListEquipSlot) {
        slot->Dispose();
    }
    for (const Struct_InfoItemSlot& worn : table[ItemState::TRANG_BI]) {
        const auto* slot = std::ranges::find(WornSlots, TypeEquip{ItemId(worn.Type())});
        if (slot != std::end(WornSlots)) {
            ListEquipSlot[slot - WornSlots].Init(worn);
        }
    }
}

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
    Dialogs::Copy("ID", std::to_string(fakeId));
}

} // namespace solvarin
