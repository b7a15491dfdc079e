/*
 * Runs the costume collection window for two owners, the master and the disciple chosen in the
 * portrait row. SwitchOwner records the owner, asks for its data and reopens the first page;
 * answers come back through the listeners set in OnOpen, and those that draw a figure or the
 * disciple list check State() first, so a late answer for the other owner is dropped. For
 * disciples the chain is longer: the list fills the portrait cells, the first cell is clicked, and
 * that click stores the chosen id and asks for details, bag and skin. Bag tables then redraw the
 * grid to suit the page on show.
 */
#include "progression/collection/PopupBST.hpp"

#include "characters/disciples/DeTuData.hpp"
#include "characters/model/PlayerProperties.hpp"
#include "core/Units.hpp"
#include "core/bundles/Animations.hpp"
#include "engine/templates/Templates.hpp"
#include "net/SendMsgUtils.hpp"
#include "progression/collection/TabCuongHoaBST.hpp"
#include "progression/collection/TabKhamNgocBST.hpp"
#include "progression/collection/TabThongTinBST.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/model/MyInventory.hpp"
#include "world/state/InventoryState.hpp"
#include "world/state/LocalCharacter.hpp"
#include "world/state/ProgressState.hpp"

namespace solvarin {
namespace {

constexpr std::string_view CellTemplate = "UI/Popup/PopupCharacter/TabUeTho/ItemSelectUeTho";

/// The states of a skin that lies in its collection without being worn.
bool InCollection(std::int64_t state) {
    // Any other value means that the skin is worn. For a disciple's skin that value is the
    // wearer's id, which SetUpBagThongTin compares with the chosen one.
    return state == 0 || state == 1;
}

} // namespace

void PopupBST::Init(UiManager& ui) {
    ForgeBench::Init(ui);
    btnClose->Clicked.Add(this, &PopupBST::Close);
    btnSuPhu->Clicked.Add(this, [this] { SwitchOwner(TypeBST::BST_SUPHU); });
    btnDeTu->Clicked.Add(this, [this] { SwitchOwner(TypeBST::BST_DETU); });
    btnNextPage->Clicked.Add(this, [this] { scollView->NextPage(); });
    btnPrepPage->Clicked.Add(this, [this] { scollView->PrepPage(); });
    pages->SetPages(
        *tabBar, {
                     {.caption = "Thông tin", .page = TabThongTinBST::Row, .then = {this, &PopupBST::ShowTabThongTin}},
                     {.caption = "Cường hóa", .page = TabCuongHoaBST::Row, .then = {this, &PopupBST::ShowTabCuongHoa}},
                     {.caption = "Khảm ngọc", .page = TabKhamNgocBST::Row, .then = {this, &PopupBST::ShowTabKhamNgoc}},
                 });
    // No sockets until UpdateNumberSlotBag brings the bag's size.
    scollView->SetCapacity(0);
    slotSkinUse->Dispose();
}

void PopupBST::OnOpen() {
    GetNode().SetLocalPosition({});
    uiManager->Hud().ShowPanelMoney(*this);
    // Every listener below reads whose collection is shown, so switching the owner needs no new subscriptions.
    Listen(Game().Hub().NotifySkinPlayer, {this, [this](TypeCharacter type, std::int32_t skinId) {
                                               if (State() == TypeBST::BST_SUPHU) {
                                                   ChangeType(type, skinId);
                                               }
                                           }});
    Listen(Game().Hub().NotifyMyProperties, {this, &PopupBST::UpdateInfoPlayerProperty});
    UiHub& hub = uiManager->Hub();
    Listen(hub.NotifyInfoAllDetu, {this, &PopupBST::SetupDataDeTuPb});
    Listen(hub.NotifyInfoDetu, {this, &PopupBST::SetupInfoUeTho});
    Listen(Game().Hub().NotifyNumberSlotBag, {this, &PopupBST::UpdateNumberSlotBag});
    Listen(Game().Hub().NotifyMyInv, {this, &PopupBST::UpdateBag});
    // Comes last because it sends the first requests: the listeners above must already be in place
    // when the answers are published.
    SwitchOwner(State());
}

void PopupBST::Dispose() {
    // The choice is kept in DiscipleList, outside this window, so it has to be reset here and
    // would otherwise still name a disciple after closing.
    uiManager->Disciples().lastDeTuSelected = DiscipleList::None;
    pages->CloseAll();
    ForgetBag();
}

void PopupBST::SwitchOwner(TypeBST owner) {
    stateBST = owner;
    const bool master = owner == TypeBST::BST_SUPHU;
    // Clicking these toggles runs this very method, so their state is set silently.
    btnSuPhu->SetOnSilently(master);
    btnDeTu->SetOnSilently(!master);
    objSelectDT->SetActive(!master);
    txtNoDisciple->GetNode().SetActive(false);
    // Must precede the requests below. With None, a bag table that arrives before the disciple
    // list gives an empty grid, and details of the disciple chosen earlier fail the id check in
    // SetupInfoUeTho.
    uiManager->Disciples().lastDeTuSelected = DiscipleList::None;
    ShowPreview();
    // Page 0 is followed by ShowTabThongTin, which reads State(); the owner is therefore stored
    // first.
    pages->Open(0);
}

void PopupBST::ShowPreview() {
    if (State() == TypeBST::BST_SUPHU) {
        Game().Me().CallUpdateMyProperties();
    } else {
        HidePreview();
        uiManager->Disciples().Call_GetInfoAllDetu();
    }
}

void PopupBST::HidePreview() {
    characterPreview->GetNode().SetActive(false);
    // Forgetting the path makes the next ChangeType load the figure and start its animation even
    // when it is the same one as before.
    _figurePath.clear();
}

void PopupBST::ShowTabThongTin() {
    if (auto* tab = pages->Find<TabThongTinBST>()) {
        tab->Show(*this, State());
    }
    AskForBag();
}

void PopupBST::ShowTabCuongHoa() {
    AskForBag();
}

void PopupBST::ShowTabKhamNgoc() {
    AskForBag();
}

void PopupBST::AskForBag() {
    Game().Inventory().CallSub_GetNumberSlogBag();
    Game().Inventory().CallSub_MyInv();
}

void PopupBST::UpdateBag(const ItemSlotTable& table) {
    // The enhancement and gem tabs are workbenches: the grid is what of the bag they take.
    const bool workbench = CurrentTab() != nullptr;
    // The info page is a plain PopupBase and no ForgeTab, so it counts as no current tab and gets
    // the skins instead of materials.
    txtGridTitle->SetText(workbench ? "Hành trang" : "Trang phục");
    if (workbench) {
        UpdateListInBag(table);
    } else {
        SetUpBagThongTin(table);
    }
}

void PopupBST::UpdateNumberSlotBag(std::int32_t sizeBag, std::int32_t /*sizeKhoDo*/) {
    bag = sizeBag;
    scollView->SetCapacity(sizeBag);
}

void PopupBST::SetUpBagThongTin(const ItemSlotTable& table) {
    // The loops below fill this slot only when they find a worn skin; without the reset, the skin
    // of the previous owner would stay in it.
    slotSkinUse->Dispose();
    const ProgressState& progress = Game().Progress();
    if (State() == TypeBST::BST_SUPHU) {
        const auto& skins = table[ItemState::SUU_TAP_SU_PHU];
        for (const Struct_InfoItemSlot& skin : skins) {
            // The grid below filters by the same test, so a skin of the master is either in the
            // slot or in the grid, never in both.
            if (!InCollection(progress.GetStateEquipBSTSP(skin.Id()))) {
                slotSkinUse->Init(skin, ItemState::SLOT_SUU_TAP_SP);
            }
        }
        scollView->Show(skins, ItemState::SUU_TAP_SU_PHU, [&progress](const Struct_InfoItemSlot& skin) {
            return InCollection(progress.GetStateEquipBSTSP(skin.Id()));
        });
        return;
    }
    const std::int64_t chosen = uiManager->Disciples().lastDeTuSelected;
    if (chosen == DiscipleList::None) {
        scollView->Show({}, ItemState::SUU_TAP_DE_TU);
        return;
    }
    const auto& skins = table[ItemState::SUU_TAP_DE_TU];
    for (const Struct_InfoItemSlot& skin : skins) {
        // With disciple 57 chosen, a skin of state 57 goes to the slot, one of state 0 or 1 to the
        // grid, and one of state 58 to neither.
        if (progress.GetStateEquipBSTDT(skin.Id()) == chosen) {
            slotSkinUse->Init(skin, ItemState::SLOT_SUU_TAP_DT);
        }
    }
    // A skin worn by another disciple shows nowhere while this one is chosen.
    scollView->Show(skins, ItemState::SUU_TAP_DE_TU, [&progress](const Struct_InfoItemSlot& skin) {
        return InCollection(progress.GetStateEquipBSTDT(skin.Id()));
    });
}

void PopupBST::SetupDataDeTuPb(const std::vector<DeTuData>& list, std::int64_t /*lastUsed*/) {
    // The list may arrive after the player has gone back to the master's collection.
    if (State() != TypeBST::BST_DETU) {
        return;
    }
    if (list.empty()) {
        HidePreview();
        UpdateListAllBtnSelectDeTu(nullptr);
        txtNoDisciple->GetNode().SetActive(true);
        pages->Open(0);
        return;
    }
    txtNoDisciple->GetNode().SetActive(false);
    UpdateListAllBtnSelectDeTu(&list);
    // Goes through the cell's own click, so the first disciple is selected exactly as by a tap.
    // The cells must be filled before this, and each new list moves the selection back to its
    // first entry.
    ListItemSelectUeTho.front()->Click();
}

void PopupBST::UpdateListAllBtnSelectDeTu(const std::vector<DeTuData>* list) {
    for (const Ref<ItemSelectUeTho>& cell : ListItemSelectUeTho) {
        cell->GetNode().SetActive(false);
    }
    if (!list) {
        return;
    }
    // Cells are kept and reused, never removed: after a list of five, a list of three shows cells
    // 0 to 2 again and leaves the other two hidden.
    while (ListItemSelectUeTho.size() < list->size()) {
        ListItemSelectUeTho.emplace_back(Templates::Instantiate<ItemSelectUeTho>(CellTemplate, &*ContentListDetu));
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        ItemSelectUeTho& cell = *ListItemSelectUeTho[i];
        cell.GetNode().SetActive(true);
        // The callback refers to the cell itself and not to its place in the vector, so later
        // growth of the vector does not disturb it.
        cell.Init((*list)[i], {this, [this, &cell, i] { SetlectIconUeTho(cell, static_cast<int>(i)); }});
    }
}

void PopupBST::SetlectIconUeTho(ItemSelectUeTho& cell, int /*index*/) {
    for (const Ref<ItemSelectUeTho>& other : ListItemSelectUeTho) {
        other->SetupSelect(&*other == &cell);
    }
    // Stored before the requests, because their answers are matched against it: SetupInfoUeTho
    // compares ids and SetUpBagThongTin picks the worn skin by it.
    uiManager->Disciples().lastDeTuSelected = cell.id;
    uiManager->Disciples().Call_GetInfoDetu(cell.id);
    Game().Inventory().CallSub_MyInv();
    SendMsgUtils::GetInfoidSkinBSTDT(cell.id);
}

void PopupBST::UpdateInfoPlayerProperty(const PlayerProperties& me) {
    if (State() == TypeBST::BST_SUPHU) {
        ChangeType(me.TypeCharacter, static_cast<std::int32_t>(me.SkinID));
    }
}

void PopupBST::SetupInfoUeTho(const DeTuData& disciple) {
    // After quick taps on two disciples, the answer for the first no longer matches the selection
    // and is ignored.
    if (State() == TypeBST::BST_DETU && disciple.id == uiManager->Disciples().lastDeTuSelected) {
        ChangeType(TypeCharacter{disciple.characterId}, static_cast<std::int32_t>(disciple.skinId));
    }
}

void PopupBST::ChangeType(TypeCharacter type, std::int32_t skinId) {
    characterPreview->GetNode().SetActive(true);
    const std::string typePath = UtilityCode::GetPathAssetCharacter(type);
    // Skin 0 stands for no costume and falls back to the figure of the character type.
    const std::string path = skinId != 0 ? UtilityCode::GetPathAssetCharacter(skinId) : typePath;
    // The exchange stores the new path and returns the old one. Repeated updates with an unchanged
    // figure thus neither reload it nor restart its idle animation.
    if (std::exchange(_figurePath, path) != path) {
        UtilityCode::SetAssetDataSpineInstance_BundlePlayer(*characterPreview, path, {}, typePath);
        characterPreview->Play("Idle", {.loop = true});
    }
}

} // namespace solvarin
