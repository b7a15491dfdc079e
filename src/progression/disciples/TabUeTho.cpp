/*
 * Drives the disciple tab from what the disciple cache publishes. Opening it subscribes and then
 * requests the list; the list fills the portrait cells and clicks one, the click requests that
 * disciple's details, and their arrival stores the disciple and redraws the stage, the two buttons
 * and the open page. Until then the stored disciple is empty, which the summon button, the
 * equipment slots and the pages other than the bag check for. The bag is one widget shared with
 * the character tab, so it is moved here when shown and closed before another page is filled.
 */
#include "progression/disciples/TabUeTho.hpp"

#include "core/Units.hpp"
#include "core/bundles/Animations.hpp"
#include "core/catalogues/TypeBattle.hpp"
#include "core/items/Icons.hpp"
#include "core/items/ItemInfo.hpp"
#include "core/text/NumberFormat.hpp"
#include "engine/templates/Templates.hpp"
#include "net/SendMsgUtils.hpp"
#include "progression/character/EquipmentSlots.hpp"
#include "progression/character/PopupCharacter.hpp"
#include "progression/character/TabNhanVat.hpp"
#include "progression/character/UiHanhTrang.hpp"
#include "progression/disciples/model/DiscipleTexts.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/model/MyInventory.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/InventoryState.hpp"

#include <algorithm>

namespace solvarin {
namespace {

constexpr std::string_view CellTemplate = "UI/Popup/PopupCharacter/TabUeTho/ItemSelectUeTho";

} // namespace

void TabUeTho::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnTrieuHoi->Clicked.Add(this, &TabUeTho::OnclickTrieuHoi);
    btnThuHoi->Clicked.Add(this, &TabUeTho::OnclickThuHoi);
    // The first entry names no page, because its content is the shared bag that ShowUiHanhTrang
    // fetches itself. The order matters: Open(0) elsewhere in this class means the bag.
    pages->SetPages(*tabBar,
                    {
                        {.caption = "Hành trang", .then = {this, &TabUeTho::ShowUiHanhTrang}},
                        {.caption = "Kĩ năng", .page = SkillsPage, .then = {this, &TabUeTho::ShowUiNhanThuat}},
                        {.caption = "Bồi dưỡng", .page = CultivationPage, .then = {this, &TabUeTho::ShowUiBoiDuong}},
                        {.caption = "Thông tin", .page = InfoPage, .then = {this, &TabUeTho::ShowUiThongTin}},
                    });
}

void TabUeTho::OnOpen() {
    GetNode().SetLocalPosition({});
    UiHub& hub = uiManager->Hub();
    // The list and detail listeners are added before the request below, so an answer published
    // during that call is not missed.
    Listen(hub.NotifyInfoDetu, {this, &TabUeTho::SetupInfoUeTho});
    Listen(hub.NotifyInfoDetu, {this, &TabUeTho::UpdateExpDeTu});
    Listen(hub.NotifyInfoAllDetu, {this, &TabUeTho::SetupDataDeTuPb});
    uiManager->Disciples().Call_GetInfoAllDetu();
    Listen(Game().Hub().NotifyMyInv, {this, &TabUeTho::UpdateListrangBi});
    pages->Open(0);
}

void TabUeTho::Dispose() {
    // The selection is kept in the shared list and not in this tab, so it has to be reset here or
    // it would go on naming a disciple after the tab is gone.
    uiManager->Disciples().lastDeTuSelected = DiscipleList::None;
}

void TabUeTho::SetupDataDeTuPb(const std::vector<DeTuData>& deTuPBs, std::int64_t lastUsed) {
    if (deTuPBs.empty()) {
        currentDetuData.reset();
        characterPreview->GetNode().SetActive(false);
        // Without this, the same figure coming back later would count as unchanged in ShowFigure
        // and would not be loaded again.
        _figurePath.clear();
        SetupStar(0);
        txtBac->SetText("");
        txtLevel->SetText("");
        txtName->SetText("");
        imgRank->GetNode().SetActive(false);
        btnTrieuHoi->GetNode().SetActive(false);
        btnThuHoi->GetNode().SetActive(false);
        UpdateListAllBtnSelectDeTu(nullptr);
        pages->Open(0);
        return;
    }
    // Stored before the click below, since SetupInfoUeTho compares this id to choose between
    // summon and recall.
    LastUsed1 = lastUsed;
    UpdateListAllBtnSelectDeTu(&deTuPBs);
    // The disciple shown stays shown while it is in the list.
    int chosen = 0;
    if (currentDetuData) {
        const auto kept = std::ranges::find(deTuPBs, currentDetuData->id, &DeTuData::id);
        // With ids 11, 12 and 13 in the list and 12 shown, this gives 1; if 12 has left the list
        // it gives 0. Cell 0 exists because an empty list has returned above.
        chosen = kept == deTuPBs.end() ? 0 : static_cast<int>(kept - deTuPBs.begin());
    }
    ListItemSelectUeTho[chosen]->Click();
}

// Reuses the cells: all are hidden, only missing ones are made, and the first ones are filled and
// shown again. With 5 cells and 3 disciples, cells 0 to 2 return and cells 3 and 4 stay hidden. A
// null list leaves all of them hidden.
void TabUeTho::UpdateListAllBtnSelectDeTu(const std::vector<DeTuData>* deTuPBs) {
    for (const Ref<ItemSelectUeTho>& cell : ListItemSelectUeTho) {
        cell->GetNode().SetActive(false);
    }
    if (!deTuPBs) {
        return;
    }
    while (ListItemSelectUeTho.size() < deTuPBs->size()) {
        ListItemSelectUeTho.emplace_back(Templates::Instantiate<ItemSelectUeTho>(CellTemplate, &*ContentListDetu));
    }
    for (std::size_t i = 0; i < deTuPBs->size(); ++i) {
        ItemSelectUeTho& cell = *ListItemSelectUeTho[i];
        cell.GetNode().SetActive(true);
        cell.Init((*deTuPBs)[i], {this, [this, &cell, i] { SetlectIconUeTho(cell, static_cast<int>(i)); }});
    }
}

void TabUeTho::SetlectIconUeTho(ItemSelectUeTho& itemSelectUeTho, int /*a*/) {
    for (const Ref<ItemSelectUeTho>& cell : ListItemSelectUeTho) {
        // Cells are compared by address, so only the tapped one is marked, whatever data the
        // others hold.
        cell->SetupSelect(&*cell == &itemSelectUeTho);
    }
    uiManager->Disciples().lastDeTuSelected = itemSelectUeTho.id;
    uiManager->Disciples().Call_GetInfoDetu(itemSelectUeTho.id);
    Game().Inventory().CallSub_MyInv();
}

void TabUeTho::SetupInfoUeTho(const DeTuData& deTuPB) {
    currentDetuData = deTuPB;
    CallDataForTab(deTuPB);
    uiManager->Disciples().lastDeTuSelected = deTuPB.id;
    // Exactly one of the two buttons shows. With LastUsed1 at 12, disciple 12 gets recall and
    // disciple 11 gets summon.
    btnTrieuHoi->GetNode().SetActive(LastUsed1 != deTuPB.id);
    btnThuHoi->GetNode().SetActive(LastUsed1 == deTuPB.id);
    ShowFigure(deTuPB);
    SetupStar(deTuPB.star);
    imgRank->SetSprite(IconEquipTinhAnhUeTho(deTuPB.quality));
    imgRank->GetNode().SetActive(true);
    txtBac->SetText("Bậc " + std::to_string(deTuPB.levelThucTinh));
    const ItemInfo* item = UtilityCode::GetItemInfoJson(deTuPB.infoId);
    txtName->SetPlainText(item ? item->name : std::string());
    // This has to follow the storing of currentDetuData, because UpdateListrangBi picks the worn
    // items by the ids kept there.
    Game().Inventory().CallSub_MyInv();
}

void TabUeTho::ShowFigure(const DeTuData& disciple) {
    characterPreview->GetNode().SetActive(true);
    const std::string classPath = UtilityCode::GetPathAssetCharacter(TypeCharacter{disciple.characterId});
    const std::string path = disciple.skinId != 0 ? UtilityCode::GetPathAssetCharacter(disciple.skinId) : classPath;
    // A refresh of the same disciple does not start its breath again.
    if (std::exchange(_figurePath, path) != path) {
        UtilityCode::SetAssetDataSpineInstance_BundlePlayer(*characterPreview, path, {}, classPath);
        characterPreview->Play("Idle", {.loop = true});
    }
}

void TabUeTho::UpdateExpDeTu(const DeTuData& deTuData) {
    txtLevel->SetText(UtilityCode::ParseNumberToString(deTuData.exp));
}

void TabUeTho::SetupStar(int star) {
    for (int i = 0; i < ListStarObj.Count(); ++i) {
        // A star of 3 lights objects 0 to 2 and a star of 0 turns them all off; a star above the
        // number of objects lights them all.
        ListStarObj[i].SetActive(i < star);
    }
}

void TabUeTho::UpdateListrangBi(const ItemSlotTable& data) {
    // The inventory can be published before a disciple has arrived, or after a recall has dropped
    // it.
    if (!currentDetuData) {
        return;
    }
    // Of the TRANG_BI_DE_TU items only those whose id is in this list pass the filter, so gear
    // worn by another disciple does not get into these slots.
    const std::vector<std::int64_t>& worn = currentDetuData->listEquipsActive;
    EquipmentSlots::Fill(
        ListEquipSlot, data[ItemState::TRANG_BI_DE_TU],
        [&](const Struct_InfoItemSlot& item) { return std::ranges::find(worn, item.Id()) != worn.end(); },
        ItemState::None);
}

void TabUeTho::CallDataForTab(const DeTuData& deTuPB) {
    for (const PopupRow& row : {SkillsPage, CultivationPage, InfoPage}) {
        // A page that is missing or closed is skipped. It misses nothing, because its tab button
        // runs a ShowUi method that hands it the stored disciple.
        if (auto* page = dynamic_cast<DisciplePage*>(pages->Get(row)); page && page->IsShown()) {
            page->ShowDisciple(deTuPB);
        }
    }
}

Asset<Sprite> TabUeTho::IconEquipTinhAnhUeTho(std::int32_t grade) {
    const std::string_view name = DiscipleTexts::GradeName(grade);
    return name.empty() ? nullptr : UtilityCode::GetIconItem(name);
}

// Callers may dereference currentDetuData only after a true result. On false the tab has already
// gone back to the bag, so they must do nothing more.
bool TabUeTho::OnClick_Header_Btn() {
    if (currentDetuData) {
        return true;
    }
    Dialogs::Toast("Bạn cần sở hữu Đệ Tử để thực hiện");
    pages->Open(0);
    return false;
}

UiHanhTrang* TabUeTho::GetUiHanhTrang() {
    UiHanhTrang* bag = uiManager->Hud().uiHanhTrang.Get();
    if (!bag) {
        // The bag lives in the character tab, which makes it.
        if (PopupCharacter* window = uiManager->Popups().GetPopUpCharacter()) {
            if (TabNhanVat* character = window->GetTabNhanVat()) {
                bag = character->GetUiHanhTrang();
            }
        }
    }
    // The parent also serves as the record of who has the bag: CloseUiHanhTrang reads it to tell
    // whether the bag is in this tab.
    if (bag && bag->GetNode().Parent() != &pages->GetNode()) {
        bag->GetNode().SetParent(&pages->GetNode());
    }
    return bag;
}

void TabUeTho::ShowUiHanhTrang() {
    if (UiHanhTrang* bag = GetUiHanhTrang()) {
        bag->ShowHanhTrang(Enum_TypeShowHanhTrang::TuiDoDeTu_SortAll);
    }
}

void TabUeTho::CloseUiHanhTrang() {
    // A bag under another parent is left alone, since the character tab may be showing the same
    // widget.
    if (UiHanhTrang* bag = uiManager->Hud().uiHanhTrang.Get(); bag && bag->GetNode().Parent() == &pages->GetNode()) {
        bag->Close();
    }
}

void TabUeTho::CloseAllTab() {
    CloseUiHanhTrang();
    pages->CloseAll();
}

void TabUeTho::ShowUiThongTin() {
    CloseUiHanhTrang();
    if (OnClick_Header_Btn()) {
        CallDataForTab(*currentDetuData);
    }
}

void TabUeTho::ShowUiNhanThuat() {
    CloseUiHanhTrang();
    if (OnClick_Header_Btn()) {
        CallDataForTab(*currentDetuData);
    }
}

void TabUeTho::ShowUiBoiDuong() {
    CloseUiHanhTrang();
    if (OnClick_Header_Btn()) {
        CallDataForTab(*currentDetuData);
    }
}

void TabUeTho::OnclickTrieuHoi() {
    if (!IsOpenWorld(Game().Map().TypeMapCurrent())) {
        Dialogs::Toast("Không thể triệu hồi Đệ Tử tại đây!");
        return;
    }
    if (currentDetuData) {
        SendMsgUtils::PlayerUseDeTu(currentDetuData->id);
    }
}

void TabUeTho::OnclickThuHoi() {
    // Id 0 recalls whichever disciple is out. The local id and the shared list are set at once,
    // without waiting for the server. With the stored disciple dropped, the next list selects its
    // first entry.
    SendMsgUtils::PlayerUseDeTu(0);
    LastUsed1 = 0;
    uiManager->Disciples().SetLastDeTuUsed(0);
    currentDetuData.reset();
}

} // namespace solvarin
