/*
 * Chooses and runs the actions for a stack in the bag. AddActionButtonUse looks the id up in a
 * table of special items; a hit supplies the use function, caption, least count and the question
 * for laying it down. An id that is not in the table gets the general use button, which a second
 * list of materials takes away again. The small functions at the top are the table's use actions:
 * each gets the item id and sends a request, opens a popup or asks the player first.
 */
#include "items/details/PopupShowInfoItem.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"

#include <vector>

// What the buttons do for an item in the bag, which follows from its id alone.
namespace solvarin {
namespace {

using enum ItemType;

/// The ids from `first` to `last`, or `first` alone.
struct Ids {
    bool Contains(std::int32_t id) const { return IsItemBetween(id, first, last); }

    ItemType first;
    // Defaults to `first`, so {X} names a single id. It has to stay declared after `first`,
    // because members are initialised in the order of their declaration.
    ItemType last = first;
};

bool AnyContains(const std::vector<Ids>& ranges, std::int32_t id) {
    return std::ranges::any_of(ranges, [id](const Ids& range) { return range.Contains(id); });
}

void UseOne(std::int32_t id) {
    SendMsgUtils::UseItemResources(id, 1);
}

// The selected disciple eats the bean; with none selected the player does. The choice is made at
// the tap, not when the button is offered.
void EatBean(std::int32_t id) {
    if (const std::int64_t disciple = Ui().Disciples().lastDeTuSelected; disciple != DiscipleList::None) {
        SendMsgUtils::DeTuUseItem(disciple, id, 1);
    } else {
        UseOne(id);
    }
}

void ReadBook(std::int32_t id) {
    if (const std::int64_t disciple = Ui().Disciples().lastDeTuSelected; disciple != DiscipleList::None) {
        SendMsgUtils::DeTuUseSachBiThuat(disciple, id);
    } else {
        SendMsgUtils::SendUseSachBiThuat(id);
    }
}

void OpenBlindBag(std::int32_t id) {
    Dialogs::Confirm("Để mở túi mù bạn cần sử dụng 50 ngọc đỏ, bạn có đồng ý không !", [id] { UseOne(id); });
}

// The dialog receives one of two senders, so both have to take the entered text in the same way.
// Any id other than THE_DOI_TEN renames the disciple.
void Rename(std::int32_t id) {
    Dialogs::AskText("Nhập Tên mới", ItemType{id} == THE_DOI_TEN ? SendMsgUtils::DoiTen : SendMsgUtils::DoiTenDeTu);
}

// The id is not needed, but the parameter has to be there to match the table's function pointer.
// The disciple is looked up only once the player agrees.
void RollDiscipleSkills(std::int32_t) {
    Dialogs::Confirm("Kĩ năng của đệ tử đang chọn sẽ được reset và mở ngẫu nhiên, bạn có chắc chắn không !",
                     [] { SendMsgUtils::DoiSkillDeTu(Ui().Disciples().lastDeTuSelected); });
}

void RollDisciplePoints(std::int32_t id) {
    Dialogs::Confirm(
        "Tiềm năng của đệ tử đang triệu hồi sẽ được reset và cộng lại ngẫu nhiên, bạn có chắc chắn không !",
        [id] { SendMsgUtils::DeTuUseItem(Ui().Disciples().lastDeTuUsed(), id, 1); });
}

void OpenExchange(std::int32_t id) {
    Ui().Popups().ShowPopupDoiVp(id);
}

void OpenAuraExchange(std::int32_t id) {
    Ui().Popups().ShowPopupDoiHQ(id);
}

void OpenGifting(std::int32_t id) {
    // The popup's mode is 0 for diamonds and 1 for the other ticket in the table.
    Ui().Popups().ShowPopupSendKc(ItemType{id} == VE_TANG_KIM_CUONG ? 0 : 1);
}

void OpenRadar(std::int32_t) {
    Ui().Popups().ShowPopupTeleRadarBichlam();
}

// Does not check that ten bags are there; the caller offers the button only from that count on.
void MergeGemBags(std::int32_t id) {
    Dialogs::Confirm("Tốn 10 túi ngọc để ghép lên 1 túi ngọc cao hơn 1 lv.\nBạn có đồng ý không",
                     [id] { SendMsgUtils::DoiManhPet(id); });
}

/// Items that are not used by the count, or that are laid on the ground instead of being thrown away.
struct SpecialItems {
    std::vector<Ids> ids;
    // A plain function pointer, so a table row can name a function or a lambda without captures,
    // but not one that carries state.
    void (*use)(std::int32_t id) = nullptr; ///< Null for no use button.
    std::string_view caption = "Sử dụng";
    std::int64_t leastCount = 0; ///< With fewer there is no use button.
    // When this is empty, the ordinary button for throwing the item away stays.
    std::string_view layDownQuestion;
};

/// The first row that names the item, or null.
const SpecialItems* FindSpecial(std::int32_t id) {
    // Built once, on the first call, and kept until the program ends, so buttons may hold pointers
    // to its rows. If an id fits two rows, the earlier one wins, which makes the order matter for
    // overlapping ranges. A row with ids alone, such as that of CHIA_KHOA, leaves the item with
    // just the throw-away button.
    static const SpecialItems Table[] = {
        {.ids = {{BONG_TAI_HOPLINH, BONG_TAI_HOPLINH_3},
                 {MANH_SACH_KI_NANG},
                 {VE_TINH_SINH_LUC, VE_TINH_NANG_LUONG},
                 {SOLVARIN_1_SAO, SOLVARIN_7_SAO},
                 {SVO_HAC_AM_1S, SVO_HAC_AM_7S}},
         .use = UseOne},
        {.ids = {{CHIA_KHOA}}},
        {.ids = {{MANH_SACH_NANG_TUYET_KI_BAC_SSS, MANH_SACH_NANG_TUYET_KI_BAC_C}, {MANH_SACH_THUC_TINH}},
         .use = SendMsgUtils::SendGhepSachNangBiThuat},
        {.ids = {{MANH_RUONG_HOAN_MY}}, .use = OpenExchange},
        {.ids = {{VE_TANG_KIM_CUONG}, {VE_TANG_NGOC}}, .use = OpenGifting},
        {.ids = {{THE_DOI_TEN}, {THE_DOI_TEN_DE_TU}}, .use = Rename},
        {.ids = {{THE_DOI_SKILL_DE_TU}}, .use = RollDiscipleSkills},
        {.ids = {{THE_TAY_TIEM_NANG_DE_TU}}, .use = RollDisciplePoints},
        {.ids = {{DAU_THAN_1, DAU_THAN_9}}, .use = EatBean},
        {.ids = {{MANH_DAI_NGU}}, .use = SendMsgUtils::DoiManhPet},
        {.ids = {{RADAR_DO_SV_BICHLAM}}, .use = OpenRadar},
        {.ids = {{TUI_MU}}, .use = OpenBlindBag},
        {.ids = {{SACH_MO_TUYET_KI_SUPER_THIENXA, SACH_MO_TUYET_KI_HOA_KHI_KHONG_LO3},
                 {SACH_MO_TUYET_KI_TANG_KINH_NGHIEM, SACH_MO_TUYET_KI_GIAP},
                 {SACH_TUYET_KI_TANG_KI, SACH_TUYET_KI_SIEU_TANG_KI},
                 {SACH_TUYET_KI_SIEU_CAP1, SACH_TUYET_KI_SIEU_CAP3}},
         .use = ReadBook},
        {.ids = {{MANH_SACH_TUYET_KI_SUPERVANXA, MANH_SACH_TUYET_KI_HOA_KHONGLO3},
                 {MANH_SACH_TUYET_KI_KINH_NGHIEM, MANH_SACH_TUYET_KI_GIAP},
                 {MANH_SACH_TUYET_KI_TANG_KI, MANH_SACH_TUYET_KI_SIEU_TANG_KI},
                 {MANH_SACH_TUYET_KI_SIEU_CAP1, MANH_SACH_TUYET_KI_SIEU_CAP3}},
         .use = SendMsgUtils::SendGhepSachMoBiThuat},
        {.ids = {{RUONG_THU_CUNG_TU_CHON, RUONG_THU_CUNG_TU_CHON2}, {MANH_HAO_QUANG}},
         .use = OpenAuraExchange,
         .caption = "Ghép"},
        {.ids = {{MANH_AO_CHOANG_83}, {MANH_SKIN, KET_THUC_MANH_SKIN}},
         .use = SendMsgUtils::DoiManhPet,
         .caption = "Ghép",
         .leastCount = 1000},
        {.ids = {{SOLVARIN_1_SAO_DEN, SOLVARIN_7_SAO_DEN}},
         .layDownQuestion =
             "Solvarin sao đen sẽ được bỏ ra đất và phù phép bạn đã chọn sẽ biến mất.\n Bạn có đồng ý không !"},
        {.ids = {{NGOC_BICHLAM_1_SAO, NGOC_BICHLAM_7_SAO}},
         .use = UseOne,
         .layDownQuestion =
             "Solvarin Bích Lam sẽ được bỏ ra đất và bạn sẽ mất trạng thái đồ sát.\n Bạn có đồng ý không !"},
        {.ids = {{HANG_HA_PHAM, HANG_THUONG_PHAM}},
         .layDownQuestion = "Hàng sẽ được bỏ ra đất và bạn sẽ mất hiệu ứng tăng hp.\n Bạn có đồng ý không !"},
    };
    const auto* row = std::ranges::find_if(Table, [id](const SpecialItems& each) { return AnyContains(each.ids, id); });
    return row == std::end(Table) ? nullptr : row;
}

} // namespace

void PopupShowInfoItem::AddActionButtonUse() {
    constexpr std::int64_t GemBagsToMerge = 10;

    // Offered before the lookup as the default for every item. A special row with a lay-down
    // question replaces it below, which works because Offer discards the button's earlier action.
    Offer(*btnUse2, "Vứt bỏ", [this] { CheckDrop(); });
    const SpecialItems* special = FindSpecial(id);
    if (!special) {
        Offer(*btnUse, "Sử dụng", [this] { WithCount(&PopupShowInfoItem::UseItem); });
        // Must follow the Offer above, which makes the button visible and would undo the hiding.
        HideButtonUse(ItemType{id});
        // With 10 bags of one level the merge button appears, with 9 it does not.
        if (IsItemBetween(id, TUI_NGOC_LV0, TUI_NGOC_LV5) && value >= GemBagsToMerge) {
            Offer(*btnUse3, "Ghép túi", [id = id] { MergeGemBags(id); });
        }
        return;
    }
    // Rows without a least count use 0. For shards that need 1000, a stack of 999 gets no use
    // button and one of 1000 does.
    if (special->use && value >= special->leastCount) {
        Offer(*btnUse, special->caption, [special, id = id] { special->use(id); });
    }
    if (!special->layDownQuestion.empty()) {
        // Lays down a single item, whatever the size of the stack.
        Offer(*btnUse2, "Bỏ ra đất", [special, id = id] {
            Dialogs::Confirm(special->layDownQuestion, [id] { SendMsgUtils::PlayerDropItem(id, 1); });
        });
    }
}

// Affects only the use button, so a material can still be thrown away. It is reached only for ids
// that no special row names, so listing an id here that is also in that table has no effect.
void PopupShowInfoItem::HideButtonUse(ItemType type) {
    static const std::vector<Ids> Materials = {{BAC, VANG_BANG_HOI},
                                               {TINH_THACH, NGOC_LUC_BAO},
                                               {THE_DOANH_TRAI, THE_HUAN_LUYEN},
                                               {PHIEU_GIAM_GIA},
                                               {VE_QUAY_BAC_C, DIEM_NANG_DONG},
                                               {THE_THU_THACH, VE_DAI_CHIEN_BANG_HOI},
                                               {SACH_NANG_TUYET_KI_BAC_SSS, SACH_NANG_TUYET_KI_BAC_C},
                                               {SACH_NANG_CHIEU_DAM_DE_TU, SACH_NANG_CHIEU_CHUONG_DAC_BIET_DE_TU},
                                               {VE_CHUYEN_HOA_SO_CAP, VE_CHUYEN_HOA_CAO_CAP},
                                               {GIAY_MAU, LO_KIM_TUYEN},
                                               {THE_DE_TU},
                                               {E_NGOC_KHAM}};
    if (AnyContains(Materials, ItemId(type))) {
        btnUse->SetVisible(false);
    }
}

} // namespace solvarin
