/*
 * Opens the item and equipment popups in a test world and checks which buttons they offer, what
 * each press sends and which texts they show. Sent requests are compared as short strings, so the
 * helpers empty the queue after opening a popup and read it again after a press. The last tests
 * need no world: they call the text builders and the bag filter directly with small hand-made
 * records.
 */
#include "engine/text/Markup.hpp"
#include "items/details/EquipTexts.hpp"
#include "items/details/PopupShowInfoEquip.hpp"
#include "items/details/PopupShowInfoItem.hpp"
#include "progression/character/UiHanhTrang.hpp"
#include "protocol/records/ItemRecords.hpp"
#include "tests/world/WorldFixture.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using enum ItemState;
using testing::HasSubstr;

class ItemDetails : public WorldFixture {
protected:
    PopupShowInfoItem& ShowStack(std::int32_t id, std::int64_t count, ItemState state = TUI_DO) {
        Ui().Popups().ShowPopupShowInfoItem(id, count, state);
        // Drops whatever opening the popup sent, so the next TakeRequests returns just what a
        // button caused.
        TakeRequests();
        return *Ui().Popups().GetPopupShowInfoItem();
    }

    PopupShowInfoEquip& ShowPiece(const EquipPB& piece, ItemState state) {
        Ui().Popups().ShowPopupShowInfoEquip(piece, state);
        TakeRequests();
        return *Ui().Popups().GetPopupShowInfoEquip();
    }

    static std::vector<Button*> Actions(const PopupBase& popup) {
        auto buttons = popup.GetNode().GetComponentsInChildren<Button>(Search::ActiveOnly);
        // Buttons without a label inside have no caption to compare, so they are left out. This
        // also lets Captions and Press read Caption from each one that remains.
        std::erase_if(buttons, [](const Button* each) { return !each->GetNode().GetComponentInChildren<Label>(); });
        return buttons;
    }

    static Lines Captions(const PopupBase& popup) {
        Lines captions;
        for (const Button* button : Actions(popup)) {
            captions.push_back(button->Caption().Text());
        }
        return captions;
    }

    /// Presses the button, agrees to whatever it asks and returns what was sent.
    Lines Press(const PopupBase& popup, std::string_view caption) {
        // Clicks the button with this caption and expects the popup to close, so a caption that is
        // not there fails the check too. The question is answered before the requests are read,
        // because some actions send only after consent.
        for (Button* button : Actions(popup)) {
            if (button->Caption().Text() == caption) {
                button->Click();
            }
        }
        EXPECT_FALSE(popup.IsShown()) << caption;
        Answer(true);
        return TakeRequests();
    }

    static std::string TextOf(const PopupBase& popup, std::string_view label) {
        return popup.GetNode().FindByName(label)->GetComponent<Label>()->VisibleText();
    }
};

TEST_F(ItemDetails, TheButtonsOfAStackInTheBagFollowItsIdAndCount) {
    struct Case {
        std::int32_t id;
        std::int64_t count;
        Lines captions;
        Lines sentByLast;
    };
    const Case cases[] = {{5, 1, {"Vứt bỏ"}, {"2,53"}},
                          {7, 1, {"Vứt bỏ", "Sử dụng"}, {"2,32"}},
                          {111, 9, {"Vứt bỏ", "Sử dụng"}, {"2,29"}},
                          {267, 1, {"Vứt bỏ", "Sử dụng"}, {"15,34"}},
                          {275, 3, {"Bỏ ra đất"}, {"2,53"}},
                          {305, 1, {"Vứt bỏ", "Sử dụng"}, {"15,14"}},
                          {411, 3, {"Bỏ ra đất", "Sử dụng"}, {"2,32"}},
                          {524, 2, {"Vứt bỏ", "Sử dụng"}, {"2,26"}},
                          {563, 1, {"Vứt bỏ", "Sử dụng"}, {"2,32"}},
                          {693, 2, {"Vứt bỏ", "Sử dụng"}, {"2,28"}},
                          {17389, 1, {"Vứt bỏ"}, {"2,53"}},
                          {17389, 1000, {"Vứt bỏ", "Ghép"}, {"3,13"}},
                          {17390, 1, {"Vứt bỏ", "Ghép"}, {}}};
    // The last caption is the one pressed. Count matters as well as id: one piece of 17389 can
    // only be thrown away, while 1000 add a button that sends 3,13. A single 17390 shows that
    // button as well, but pressing it sends nothing.
    for (const auto& [id, count, captions, sent] : cases) {
        const PopupBase& popup = ShowStack(id, count);
        EXPECT_EQ(Captions(popup), captions) << id;
        EXPECT_EQ(Press(popup, captions.back()), sent) << id;
    }
    EXPECT_EQ(Captions(ShowStack(445, 9)).size(), 2);
    EXPECT_EQ(Captions(ShowStack(446, 10)).size(), 2);
    EXPECT_EQ(Press(ShowStack(445, 10), "Ghép túi"), Lines{"3,13"});

    Ui().Disciples().lastDeTuSelected = 77;
    EXPECT_EQ(Press(ShowStack(282, 5), "Sử dụng"), Lines{"15,14"});
    EXPECT_EQ(Press(ShowStack(501, 5), "Sử dụng"), Lines{"15,16"});
}

TEST_F(ItemDetails, EvenASingleCardWarnsFirst) {
    // Clicks directly instead of through Press, which would answer the question at once and hide
    // that nothing is sent before consent.
    Actions(ShowStack(32, 1)).back()->Click();
    EXPECT_EQ(TakeRequests(), Lines{});
    Answer(true);
    EXPECT_EQ(NoticeText("textYesNo"),
              "Khi dùng thẻ x4 Vàng, thẻ x2 Vàng hoặc thẻ x8 Vàng đang sử dụng sẽ bị mất. "
              "Bạn có chắc chắn muốn sử dụng ?");
    EXPECT_EQ(TakeRequests(), Lines{"2,32"});
}

TEST_F(ItemDetails, ACountThatIsNoneSendsNothing) {
    PopupShowInfoItem& popup = ShowStack(38, 5);
    // Empty text, letters, a number with a letter behind it, a number too big for 32 bits, zero
    // and a negative number must all be refused, both for using and for dropping. Answer(true)
    // makes sure that no question was left waiting to send later.
    for (const char* typed : {"", "abc", "2x", "99999999999", "0", "-3"}) {
        popup.UseItem(typed);
        popup.DropItem(typed);
        Answer(true);
        EXPECT_EQ(TakeRequests(), Lines{}) << typed;
    }
    // A zero-width space after the digit is tolerated, so this still counts as 3.
    popup.UseItem("3\u200B");
    EXPECT_EQ(TakeRequests(), Lines{"2,32"});
}

TEST_F(ItemDetails, InATradeAStackOfOneMovesOnlyWhenAsked) {
    Ui().Hub().AddHandleActionItemInTrade({&observer, [this](bool toBag, std::int64_t id, std::int64_t count) {
                                               heard.push_back(fmt::format("{} {} {}", toBag, id, count));
                                           }});
    const PopupBase& popup = ShowStack(38, 1, TRADE_BAG);
    // Opening the popup on a single item must not move it by itself; the handler hears of it once
    // the button is pressed.
    EXPECT_EQ(heard, Lines{});
    Press(popup, "Đặt vào");
    EXPECT_EQ(heard, Lines{"false 38 1"});
}

TEST_F(ItemDetails, TheButtonsOfEquipmentFollowItsPlace) {
    struct Case {
        std::int32_t infoId;
        ItemState state;
        Lines captions;
        Lines sentByFirst;
    };
    const Case cases[] = {
        {1001, TRANG_BI, {"Cất"}, {"2,54"}},
        {1001, TRANG_BI_DE_TU, {"Cất"}, {"15,2"}},
        {1001, TUI_DO, {"Vứt bỏ", "Cho Đệ Tử", "Trang Bị"}, {"2,54"}},
        {10101, TUI_DO, {"Vứt bỏ", "Đưa vào BST"}, {"2,54"}},
        {14001, TUI_DO, {"Vứt bỏ"}, {"2,54"}},
        {39001, TUI_DO, {"Phân tách", "Vứt bỏ", "Trang Bị"}, {"3,10"}},
        {10101, SUU_TAP_SU_PHU, {"Bật chỉ số", "Bật chỉ số ĐB", "Tẩy chỉ số", "Xóa bỏ", "Ghim Cải Trang"}, {"2,110"}},
        {10101, SLOT_SUU_TAP_DT, {"Bật chỉ số ĐB", "Tẩy chỉ số", "Đóng", "Tháo"}, {"15,32"}},
        {1001, BAG_CUONGHOA, {"Đóng", "Đặt Vào"}, {}},
        {1001, KHO_DO, {"Đóng"}, {}}};
    // Here the first caption is pressed. The same piece, 1001, offers different buttons worn, in
    // the bag or in storage, so the state decides along with the type. An empty list of requests
    // means that the button just closes the popup.
    for (const auto& [infoId, state, captions, sent] : cases) {
        // Integer division drops the last three digits, so 39001 gets type 39000 and 10101 gets
        // 10000.
        const PopupBase& popup = ShowPiece({.Id = 5, .infoId = infoId, .Type = infoId / 1000 * 1000}, state);
        EXPECT_EQ(Captions(popup), captions) << infoId;
        EXPECT_EQ(Press(popup, captions.front()), sent) << infoId;
    }
    EXPECT_EQ(Captions(ShowPiece({.infoId = 1001, .Type = 1000}, JUST_Watch)), Lines{});
}

TEST_F(ItemDetails, ExpiredEquipmentIsNotWornButExtendedEvenBeyondTheCostTable) {
    const EquipPB starSword{.Id = 5, .infoId = 1007, .Type = 1000, .Expired = true, .canGiaHan = true};
    // The button to wear it is still offered, but pressing it sends nothing; extending the piece
    // does send, after a question that names 500.
    EXPECT_EQ(Press(ShowPiece(starSword, TUI_DO), "Trang Bị"), Lines{});
    EXPECT_EQ(Press(ShowPiece(starSword, TUI_DO), "Gia hạn"), Lines{"3,12"});
    EXPECT_THAT(NoticeText("textYesNo"), HasSubstr("500"));
}

TEST_F(ItemDetails, APreviewShowsTheNextLevelAndAnAbsurdPieceStillOpens) {
    const PopupBase& popup =
        ShowPiece({.infoId = 1001, .Type = 1000, .Level = 4, .propsMains = {{1, 15}}}, JUST_Watch_Equip_Upgrade);
    // The piece has level 4 and a main value of 15; the upgrade preview shows what comes next, +5
    // and +16.
    EXPECT_EQ(TextOf(popup, "nameItem"), "Kiếm Tập Sự +5");
    EXPECT_EQ(TextOf(popup, "txtCoBan"), "Sát thương +16");

    // Values far outside the usual range, such as a negative id, the largest int and 40 gems, must
    // not stop the popup from filling its labels.
    ShowPiece({.infoId = -9, .Level = INT_MAX, .Star = INT_MAX, .Quality = 99, .listNgocKhams = std::vector(40, 1L)},
              JUST_Watch_Equip_Star);
    EXPECT_EQ(TextOf(popup, "listNgocKhamNottice"), "Đã khảm");
}

TEST_F(ItemDetails, AStackThatTheCatalogueLacksOpensUnderItsIdAndCanBeThrownAway) {
    const PopupShowInfoItem& popup = ShowStack(99'999, 3);
    EXPECT_EQ(TextOf(popup, "nameItem"), "Vật phẩm 99999");
    EXPECT_EQ(TextOf(popup, "itemCount"), "Số lượng: 3");
    EXPECT_EQ(Captions(popup), (Lines{"Vứt bỏ", "Sử dụng"}));
}

TEST(EquipTexts, ReachedBonusesAreLit) {
    // Each entry reads level, property, value. At level 5 both entries for 5 are lit and share one
    // heading, the second on an indented line, while the entry for 12 stays plain.
    EquipInfo info{.buffLevel = "5-1-10;5-3-20;12-1-30"};
    info.InitData();
    EXPECT_EQ(EquipTexts::LevelBonuses(info, 5),
              "<color=$lit>+5    Sát thương +10</color><color=$lit>,\n          Hp +20</color>\n"
              "+12   Sát thương +30");

    const TypeSpecialEquip sets[] = {{.typeBo = 1, .des = "a"}, {.typeBo = 2, .des = "x"}, {.typeBo = 1, .des = "b"}};
    // The entry with typeBo 2 is skipped. Of the two that match, a is lit and b is listed but not
    // lit.
    EXPECT_EQ(EquipTexts::SetBonuses(sets, 1, 3), "<color=$lit>a</color>\nb");
}

TEST(EquipTexts, TheClassLineNamesTheWearer) {
    // Types without a wearer of their own, here 6 and 0, give an empty line. A typeCharUse of 2
    // goes before the class, so the last case names the disciple although its type is 1.
    constexpr std::tuple<int, int, std::string_view> Cases[] = {
        {1, 0, "Dùng cho KHA VŨ"}, {5, 0, "Dùng cho THẠCH BÀNG"}, {10, 0, "Dùng cho TÚ DIỆP"}, {6, 0, ""}, {0, 0, ""},
        {1, 2, "Dùng cho Đệ tử"}};
    for (const auto& [characterType, typeCharUse, expected] : Cases) {
        const ItemInfo info{.characterType = characterType};
        EquipData piece;
        piece.ItemInfo = &info;
        piece.typeCharUse = typeCharUse;
        EXPECT_EQ(EquipTexts::Wearer(piece), expected) << characterType;
    }
}

TEST(BagFilters, EachTypeShowsUnderItsFilters) {
    // One mark for each of the character's filters, then for each of the disciple's.
    constexpr std::tuple<int, int, std::string_view> Cases[] = {
        {500, 0, "x.x.. ....."},   {501, 0, "x..x. x.xx."},   {799, 0, "x..x. ...x."},   {474, 0, "x.x.x ....."},
        {1000, 1, "xx... ....."},  {1000, 2, "xx... xx..."},  {12000, 1, "xx... xx..."}, {38000, 2, "xxx.. ....."},
        {39000, 1, "xxx.. xx..."}, {15009, 0, "xx... ....."}, {282, 0, "x.x.. x.x.."}};
    // A wearer of 0 leaves EquipData empty, as for an item that is no equipment. The wearer can
    // change the result: type 1000 passes the filters 100 and 101 for wearer 2 but not for wearer
    // 1.
    for (const auto& [type, wearer, expected] : Cases) {
        const ItemInfo info{.id = type};
        Struct_InfoItemSlot item{.ItemInfo = &info};
        if (wearer != 0) {
            item.EquipData = std::make_shared<EquipData>();
            item.EquipData->type = TypeEquip{type};
            item.EquipData->typeCharUse = wearer;
        }
        std::string marks;
        for (const int filter : {0, 1, 2, 3, 4, 100, 101, 102, 103, 104}) {
            marks += UiHanhTrang::Passes(Enum_TypeShowHanhTrang{filter}, item) ? 'x' : '.';
        }
        // Ten marks become two groups of five. For 282 they read "x.x.. x.x..", which means that
        // filters 0, 2, 100 and 102 let it through.
        EXPECT_EQ(marks.insert(5, " "), expected) << type;
    }
}

} // namespace
} // namespace solvarin
