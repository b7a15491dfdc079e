/*
 * Decides which buttons the equipment popup offers for a piece and what each of them sends.
 * SetupBtn hides all buttons, picks a set by the state the piece is in, and then shows just the
 * button rows that are in use. The actions run later, on a tap: they send a request with the
 * piece's id or call the UI hub, and those that destroy the piece or cost something ask for
 * confirmation first. Requests for a disciple read the selection when they run, not when the
 * button is offered.
 */
#include "core/Config.hpp"
#include "engine/base/Log.hpp"
#include "items/details/PopupShowInfoEquip.hpp"
#include "net/SendMsgUtils.hpp"
#include "progression/character/UiHanhTrang.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"
#include "world/GameManager.hpp"
#include "world/state/ProgressState.hpp"

#include <fmt/core.h>

// The buttons of the equipment popup.
namespace solvarin {
namespace {

// May return DiscipleList::None, so a caller that needs a real disciple has to compare with it
// first.
std::int64_t SelectedDisciple() {
    return Ui().Disciples().lastDeTuSelected;
}

// A quality outside the table takes the cost of the nearest row and leaves a warning. With five
// rows, quality 7 is charged as row 4 and quality -1 as row 0. The table must have at least one
// row, because std::clamp needs an upper bound that is not below the lower one.
int ExtensionCost(std::int32_t quality) {
    const auto& costs = Config::gia_han_vat_pham_su_dung;
    const std::int32_t row = std::clamp(quality, 0, static_cast<std::int32_t>(costs.size()) - 1);
    if (row != quality) {
        Log::Warning("The cost of extending equipment of quality {} is not known", quality);
    }
    return costs.at(row);
}

std::string_view ExtensionMaterial(TypeEquip type) {
    if (type == TypeEquip::AoChoang || type == TypeEquip::TrangPhuc) {
        return "Tinh thạch";
    }
    return type == TypeEquip::Pet || type == TypeEquip::ThuCuoi ? "Đá công nghệ" : "";
}

} // namespace

void PopupShowInfoEquip::SetupBtn(ItemState state) {
    // The cases below only switch buttons on, so whatever the previous piece left visible has to
    // go first.
    for (const Node* row : {_buttons.Get(), _extraButtons.Get()}) {
        for (const auto& button : row->Children()) {
            button->SetActive(false);
        }
    }

    // A pointer, so that the lambdas below copy just the pointer; a reference captured by value
    // would copy the hub itself.
    UiHub* hub = &uiManager->Hub();
    switch (state) {
        case ItemState::TRANG_BI:
            // The state sent is where the piece shall go, while the case names where it is now. A
            // master's piece and a disciple's both return to the bag, but the disciple's request
            // also needs the disciple's id.
            OfferForWorn([this] { SendMsgUtils::PlayerSetStateItem(id, ItemState::TUI_DO); });
            break;
        case ItemState::TRANG_BI_DE_TU:
            OfferForWorn([this] { SendMsgUtils::PlayerSetStateEquipDeTu(SelectedDisciple(), id, ItemState::TUI_DO); });
            break;
        case ItemState::TUI_DO:
            OfferForBag();
            break;
        case ItemState::SUU_TAP_SU_PHU:
            OfferForCollected(TypeBST::BST_SUPHU);
            break;
        case ItemState::SUU_TAP_DE_TU:
            OfferForCollected(TypeBST::BST_DETU);
            break;
        case ItemState::SLOT_SUU_TAP_SP:
            OfferForPinned(TypeBST::BST_SUPHU);
            break;
        case ItemState::SLOT_SUU_TAP_DT:
            OfferForPinned(TypeBST::BST_DETU);
            break;
        case ItemState::TRADE_BAG:
            // The flag gives the direction: false puts the piece into the trade, true takes it out
            // again.
            OfferMove("Đặt vào", [this, hub] { hub->CallHandleActionItemInTrade(false, id, 0); });
            break;
        case ItemState::TRADE_SLOT:
            OfferMove("Cất", [this, hub] { hub->CallHandleActionItemInTrade(true, id, 0); });
            break;
        case ItemState::BAG_CUONGHOA:
            OfferMove("Đặt Vào", [this, hub] { hub->CallUpdataPushBagToSlot(id, 1); });
            break;
        case ItemState::Slot_CUONGHOA:
            OfferMove("Bỏ Ra", [this, hub] { hub->CallUpdataPushSlotToBag(id, 1); });
            break;
        case ItemState::SALE_KY_GUI:
            OfferMove("Ký gửi", [this, hub] { hub->CallKyGuiEquipSetup(id, 1, nameItem->Text()); });
            break;
        // Pieces that are only looked at get no button, so the loop at the end hides both rows.
        case ItemState::JUST_Watch:
        case ItemState::JUST_Watch_Equip_Upgrade:
        case ItemState::JUST_Watch_Equip_Star:
            break;
        default:
            // Both buttons would only close here, under the captions of whatever piece was shown before, which name
            // actions they no longer take. One button says what it does.
            Offer(*btnCancel, "Đóng");
    }

    // Runs after the cases, since it looks at the buttons they switched on. It also brings back a
    // row that an earlier piece left hidden.
    for (Node* row : {_buttons.Get(), _extraButtons.Get()}) {
        row->SetActive(std::ranges::any_of(row->Children(), &Node::IsActiveSelf));
    }
}

// The caller supplies the request for taking the piece off. A piece with neither time flag set
// gets that one button only.
void PopupShowInfoEquip::OfferForWorn(Action takeOff) {
    Offer(*btnUse, "Cất", std::move(takeOff));
    if (equipData1.coHanSuDung || equipData1.HetHan) {
        Offer(*btnCancel, "Gia hạn", [this] { OnClick_GiaHan(); });
    }
}

// The second button, for discarding, is there for every piece in the bag; the others depend on its
// type and time limit. A costume goes to the collection instead of being worn, and gems and
// VeKhanGia have no use button.
void PopupShowInfoEquip::OfferForBag() {
    const TypeEquip type = equipData1.type;
    if (type == TypeEquip::TrangPhuc) {
        Offer(*btnUse, "Đưa vào BST", [this] { SendMsgUtils::AddSkinVaoBST(uiManager->GetStateBST(), id); });
    } else if (type != TypeEquip::NGOC_KHAM && type != TypeEquip::VeKhanGia) {
        Offer(*btnUse, "Trang Bị", [this] { Wear(); });
    }
    Offer(*btnCancel, "Vứt bỏ", [this] { OnClick_Drop(); });

    if (equipData1.CanGiaHan) {
        Offer(*btnGiaHan, "Gia hạn", [this] { OnClick_GiaHan(); });
    }
    // The range relies on the order of the enum: a type inserted between VU_KHI and NGOC would get
    // this button too.
    if (type >= TypeEquip::VU_KHI && type <= TypeEquip::NGOC) {
        Offer(*btnTradeTrangBiDeTu, "Cho Đệ Tử", [this] { OnClick_TradeTrangBiDeTu(); });
    } else if (type == TypeEquip::Aura) {
        // The id is copied into the lambda, so the confirmation still concerns this piece if the
        // popup shows another before the player answers.
        Offer(*btnSoSuuTam, "Phân tách", [id = id] {
            Dialogs::Confirm("Bạn có muốn tách hào quang này không, bạn sẽ nhận lại lượng mảnh đã ghép hào quang này",
                             [id] { SendMsgUtils::TaiCheEquip(id); });
        });
    }
}

void PopupShowInfoEquip::OfferMove(std::string_view caption, Action move) {
    Offer(*btnUse, caption, std::move(move));
    Offer(*btnCancel, "Đóng");
}

void PopupShowInfoEquip::OfferForCollected(TypeBST collection) {
    const bool isMasters = collection == TypeBST::BST_SUPHU;
    Offer(*btnUse, isMasters ? "Ghim Cải Trang" : "Ghim", [this, collection] { Pin(collection, id); });
    Offer(*btnCancel, "Xóa bỏ", [collection, id = id] {
        Dialogs::Confirm("Sẽ mất vĩnh viễn vật phẩm này, bạn chắc chứ?",
                         [collection, id] { SendMsgUtils::XoaSkin(collection, id); });
    });

    const ProgressState& progress = Game().Progress();
    // Any state other than zero counts as switched on, so exactly one of the two stat buttons
    // appears.
    if ((isMasters ? progress.GetStateEquipBSTSP(id) : progress.GetStateEquipBSTDT(id)) != 0) {
        Offer(*btnUnActiveChiSo, "Tắt chỉ số", [this, collection] { SendMsgUtils::ActiveSkin(id, false, collection); });
    } else {
        Offer(*btnActiveChiSo, "Bật chỉ số", [this, collection] { SendMsgUtils::ActiveSkin(id, true, collection); });
    }
    OfferSkinStats(collection);
}

void PopupShowInfoEquip::OfferForPinned(TypeBST collection) {
    // Taking a skin off is sent as pinning skin id 0 in the same collection.
    OfferMove("Tháo", [this, collection] { Pin(collection, 0); });
    OfferSkinStats(collection);
}

void PopupShowInfoEquip::OfferSkinStats(TypeBST collection) {
    // Both functions must have the same signature for this choice to compile. The button used next
    // also serves for splitting an aura, but that is offered only in the bag state.
    const auto send =
        collection == TypeBST::BST_SUPHU ? SendMsgUtils::UseChiSoDBSkin : SendMsgUtils::BatChiSoDBSkinDeTu;
    Offer(*btnSoSuuTam, "Bật chỉ số ĐB", [send, id = id] { send(id); });
    RollChiSoSkin(id, equipData1.infoId);
}

// The reset button appears only for skins with a row in the price table. The question is built now
// and copied into the action, so the price row is not needed at the time of the tap.
void PopupShowInfoEquip::RollChiSoSkin(std::int64_t idEquip, std::int32_t infoId) {
    const Json_PriceResetSkin* price = json_PriceResetSkins.Find(&Json_PriceResetSkin::itemType, infoId);
    if (!price) {
        return;
    }
    const std::string question = fmt::format(
        "Bạn có muốn tẩy chỉ số của skin này với <color=yellow>{} Thẻ tẩy chỉ số</color> không!", price->number);
    Offer(*btnReset, "Tẩy chỉ số",
          [question, idEquip] { Dialogs::Confirm(question, [idEquip] { SendMsgUtils::ResetSkin(idEquip); }); });
}

// The master's collection sends 0 in place of a disciple's id.
void PopupShowInfoEquip::Pin(TypeBST collection, std::int64_t skinId) {
    SendMsgUtils::UseSkinInBST(collection, skinId, collection == TypeBST::BST_SUPHU ? 0 : SelectedDisciple());
}

// A disciple's piece can be put on only while the disciple bag is showing. Any other piece goes to
// the selected disciple if there is one, and otherwise to the master. The expiry check stands only
// in the last branch, because OnClick_equip_UeTho makes its own.
void PopupShowInfoEquip::Wear() {
    const TypeEquip type = equipData1.type;
    if (type >= TypeEquip::E_VU_KHI_DE_TU && type <= TypeEquip::E_NGOC_DE_TU) {
        const Ref<UiHanhTrang>& bag = uiManager->Hud().uiHanhTrang;
        if (bag && bag->ShowsDiscipleBag()) {
            OnClick_equip_UeTho();
        } else {
            Dialogs::Toast("Trang bị cần được sử dụng trong phần Đệ tử");
        }
    } else if (SelectedDisciple() != DiscipleList::None) {
        OnClick_equip_UeTho();
    } else if (!RefuseExpired()) {
        SendMsgUtils::PlayerSetStateItem(id, ItemState::TRANG_BI);
    }
}

// Zero time alone is not enough to refuse a piece, since pieces without a limit may report it too;
// the flag has to be set as well. Besides answering, this shows the message, so call it once per
// attempt.
bool PopupShowInfoEquip::RefuseExpired() const {
    const bool isOver = equipData1.CanGiaHan && equipData1.GetTimeRemain() == 0;
    if (isOver) {
        Dialogs::Toast("Trang bị đã hết hạn");
    }
    return isOver;
}

void PopupShowInfoEquip::OnClick_equip_UeTho() {
    if (RefuseExpired()) {
        return;
    }
    // Still needed after Wear, whose disciple bag branch does not look at the selection.
    if (SelectedDisciple() == DiscipleList::None) {
        Dialogs::Toast("Bạn chưa sở hữu Đệ tử");
    } else {
        SendMsgUtils::PlayerSetStateEquipDeTu(SelectedDisciple(), id, ItemState::TRANG_BI_DE_TU);
    }
}

void PopupShowInfoEquip::OnClick_Drop() {
    Dialogs::Confirm("Trang bị sau khi vứt sẽ mất vĩnh viễn.\n Bạn có đồng ý không!",
                     [id = id] { SendMsgUtils::PlayerSetStateItem(id, ItemState::DROP); });
}

// Reads the quality through ItemInfo, which therefore has to be set before the button is tapped.
void PopupShowInfoEquip::OnClick_GiaHan() {
    Dialogs::Confirm(fmt::format("Gia hạn tốn <color=$price>{0} {1}</color> ",
                                 ExtensionCost(equipData1.ItemInfo->quality), ExtensionMaterial(equipData1.type)),
                     [id = id] { SendMsgUtils::GiaHanVatPham(id); });
}

void PopupShowInfoEquip::OnClick_TradeTrangBiDeTu() {
    Dialogs::Confirm("Bạn có muốn chuyển trang bị này thành trang bị Đệ tử không ?",
                     [id = id] { SendMsgUtils::BienDoiVatPhamDeTu(id); });
}

void PopupShowInfoEquip::OnClick_SuuTam() {
    Close();
    Dialogs::Confirm(CollectQuestion, [id = id] { SendMsgUtils::ChangeEquipToCollection(id); });
}

} // namespace solvarin
