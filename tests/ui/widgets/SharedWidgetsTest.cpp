/*
 * Tests shared widgets by building each from a snippet of markup or from its own template, driving
 * it as a screen or a player would, and reading back its visible text. Make registers the snippet
 * and instantiates it under the popup layer, Read flattens the active labels into one string, and
 * Part and Click reach named children. Tests that involve time advance the engine's clock instead
 * of waiting. Where a press should reach the server, the recorded requests are emptied first and
 * compared afterwards.
 */
#include "core/catalogues/SkillProperties.hpp"
#include "core/items/ItemSources.hpp"
#include "engine/platform/Window.hpp"
#include "items/details/PopupShowInfoItem.hpp"
#include "protocol/records/DiscipleRecords.hpp"
#include "protocol/records/RewardRecords.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "protocol/records/SocialRecords.hpp"
#include "tests/world/WorldFixture.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/RedDotList.hpp"
#include "ui/widgets/BtnAttackSkill.hpp"
#include "ui/widgets/ClaimRow.hpp"
#include "ui/widgets/CountdownLabel.hpp"
#include "ui/widgets/SelectPage.hpp"
#include "ui/widgets/cells/EventCells.hpp"
#include "ui/widgets/cells/PartyCells.hpp"
#include "ui/widgets/cells/SkillIcons.hpp"
#include "ui/widgets/items/ItemGrid.hpp"
#include "ui/widgets/items/PopupReward.hpp"
#include "world/model/PartyInfo.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class SharedWidgets : public WorldFixture {
protected:
    template <class T>
    T& Make(std::string_view xml) {
        // The running number gives each snippet its own path, so a later Make in the same test
        // does not redefine an earlier template.
        const std::string path = fmt::format("Test/Widget{}", _made++);
        Templates::Define(path, xml);
        return Templates::Instantiate<T>(path, &Ui().GetPopupLayer());
    }

    /// All that can be read on it; a selected page is in brackets.
    static std::string Read(const Component& widget) {
        std::string text;
        for (const Label* label : widget.GetNode().GetComponentsInChildren<Label>(Search::ActiveOnly)) {
            // The selection mark is a sibling of the label, so it is looked up under the label's
            // parent. Labels without such a sibling are read plainly.
            const Node* mark = label->GetNode().Parent()->Find("onObj");
            if (const std::string word = label->VisibleText(); !word.empty()) {
                text += (text.empty() ? "" : " ") + (mark && mark->IsActiveSelf() ? "[" + word + "]" : word);
            }
        }
        return text;
    }

    // Dereferences the search result without a check, so the name must exist in the widget;
    // inactive parts are found too, which the tests for hidden parts rely on.
    static Node& Part(const Component& widget, std::string_view name) { return *widget.GetNode().FindByName(name); }
    static void Click(const Component& widget, std::string_view name) {
        Part(widget, name).GetComponent<Button>()->Click();
    }

private:
    int _made = 0;
};

TEST_F(SharedWidgets, ASlotShowsTheCountOrTheLevelAndForgetsItsLastItem) {
    auto& slot = Make<ItemSlotUI>("<ItemSlot/>");
    slot.Init(EquipPB{.Id = 9, .infoId = 1001, .Type = 1000, .State = 1, .Level = 7});
    EXPECT_EQ(Read(slot), "+7");
    EXPECT_EQ(slot.GetState(), ItemState::TRANG_BI);
    EXPECT_TRUE(Part(slot, "bgSpine").IsActiveSelf());

    // The same slot is reused, so the equipment's "+7" and its glow must vanish. 1500 is shortened
    // to "1k5", and a count of 1, as in the next call, is not written.
    slot.InitShowSmallInfo(11, 1500);
    EXPECT_EQ(Read(slot), "1k5");
    EXPECT_FALSE(slot.IsEquip() || Part(slot, "bgSpine").IsActiveSelf());

    slot.InitShowSmallInfo(10101, 1);
    EXPECT_EQ(Read(slot), "");
    EXPECT_TRUE(Part(slot, "BigIconItem").IsActiveSelf() && !Part(slot, "IconItem").IsActiveSelf());

    slot.InitShowSmallInfo(1001, 1, 5, "Quà tặng");
    Click(slot, "thisBtn");
    EXPECT_THAT(Read(*Ui().Screens().Find(PopupShowInfoItem::Row)),
                testing::AllOf(HasSubstr("Kiếm Tập Sự +5"), HasSubstr("Quà tặng")));

    // Closes the details popup first, so a blocker count of zero proves that the disposed slot's
    // click opened nothing.
    Ui().Screens().CloseAllPopup();
    slot.Dispose();
    slot.onBtnClick();
    EXPECT_EQ(Game().IsCantGetInput(), 0);
}

TEST_F(SharedWidgets, AGridMakesThePagesItNeedsWithinABound) {
    auto& grid = Make<ItemGrid>(R"(<ItemPages slots="30"/>)");
    const auto shown = [&] { return std::ranges::count_if(grid.Slots(), &ItemSlotUI::IsVisible); };
    for (const auto [capacity, made, visible] :
         {std::array{30, 30, 30}, {31, 60, 30}, {-4, 60, 0}, {INT_MAX, ItemGrid::MostSlots, 30}}) {
        grid.SetCapacity(capacity);
        EXPECT_EQ(grid.SlotCount(), made) << capacity;
        EXPECT_EQ(shown(), visible) << "of the first page, the only one built: " << capacity;
    }
    EXPECT_TRUE(Widget::Of(Part(grid, "scrollbar")).Clips()) << "the other pages would show beside the first";
}

TEST_F(SharedWidgets, AGridBuildsAPageAsTheViewComesNearItAndShowsWhatBelongsThere) {
    auto& grid = Make<ItemGrid>(R"(<ItemPages slots="30" size="600 500"/>)");
    // 235 places round up to eight pages of 30, which is 240 slots, of which the last five stay
    // hidden.
    grid.SetCapacity(235);
    std::vector<Struct_InfoItemSlot> items;
    for (int i = 0; i < 100; ++i) {
        items.push_back(UtilityCode::GetNew_Struct_InfoResouceSlot(11, i + 1, ItemState::TUI_DO));
    }
    grid.Show(items, ItemState::TUI_DO);
    // Encodes a hidden slot as -1, which keeps it apart from a visible empty socket, whose count
    // is 0.
    const auto counts = [&] {
        std::vector<std::int64_t> held;
        for (const ItemSlotUI* slot : grid.Slots()) {
            held.push_back(slot->IsVisible() ? slot->valueCount : -1);
        }
        return held;
    };
    EXPECT_EQ(grid.Slots().size(), 30u);
    engine.Step(10ms);
    EXPECT_EQ(grid.Slots().size(), 60u) << "the page beside the view is ready to be swiped to";

    // Seven steps lead from the first page to the eighth. The 300 frames of 10 ms give the view
    // three seconds to travel and the pages time to be built on the way.
    for (int page = 0; page < 7; ++page) {
        grid.NextPage();
    }
    for (int frame = 0; frame < 300; ++frame) {
        engine.Step(10ms);
    }
    const std::vector<std::int64_t> held = counts();
    ASSERT_EQ(held.size(), 240u);
    // Item i carries the count i + 1, so slot 31 on the second page holds 32.
    EXPECT_EQ(held[31], 32);
    EXPECT_EQ(held[99], 100);
    EXPECT_EQ(held[100], 0) << "an empty socket";
    EXPECT_EQ(held[239], -1) << "beyond the bag's capacity";

    // Of the counts 1 to 40 the filter keeps 20 even ones, packed without gaps: slots 18 and 19
    // hold 38 and 40, and slot 20 is an empty socket.
    grid.Show(std::span(items).first(40), ItemState::TUI_DO,
              [](const Struct_InfoItemSlot& item) { return item.Value % 2 == 0; });
    const std::vector<std::int64_t> even = counts();
    EXPECT_THAT(std::span(even).subspan(18, 3), ElementsAre(38, 40, 0));
}

TEST_F(SharedWidgets, RewardsComeInOrderAndOnlyAContainerOffersTenMore) {
    PopupReward& popup = *Ui().Popups().GetPopupReward();
    const auto ids = [&] {
        std::vector<std::int64_t> shown;
        for (const ItemSlotUI* slot : popup.GetNode().GetComponentsInChildren<ItemSlotUI>(Search::ActiveOnly)) {
            shown.push_back(slot->idInfoItem);
        }
        return shown;
    };
    popup.Show(Enum_AddNewItems::TUI_BAC, {{38, 2}, {11, 1}}, {{.infoId = 1001}}, {{.infoId = 30001}});
    // The plain items are passed first but shown last, after the contents of the two other lists.
    EXPECT_THAT(ids(), ElementsAre(1001, 30001, 38, 11));
    popup.Show(Enum_AddNewItems::TUI_VANG, {{5, 100}}, {}, {});
    EXPECT_THAT(ids(), ElementsAre(5));
    TakeRequests();
    Click(popup, "btnRoll10");
    EXPECT_EQ(TakeRequests(), Lines{"2,32"});
    EXPECT_TRUE(popup.IsShown());

    int containers = 0;
// The item source list is an X-macro that applies this to each of its entries. The popup is shown
// empty for each source, and the button's active flag adds 1 or 0. A new source that offers the
// button changes the expected total.
#define COUNT_CONTAINER(name, value)                \
    popup.Show(Enum_AddNewItems::name, {}, {}, {}); \
    containers += Part(popup, "btnRoll10").IsActiveSelf();
    SOLVARIN_ITEM_SOURCES(COUNT_CONTAINER)
#undef COUNT_CONTAINER
    EXPECT_EQ(containers, 118);
}

// Mended: a row hid its button once the reward was taken, where some screens keep it beside the mark.
TEST_F(SharedWidgets, AClaimShowsItsButtonOrItsMarkAndAsksOnlyWhenTheButtonShows) {
    auto& row = Make<ClaimRow>(R"(<Widget component="ClaimRow" size="150 52">
        <Button name="btnCollect" text="Nhận"/>
        <Label name="colectedObj" text="Đã nhận" pointer="ignore"/>
      </Widget>)");
    int asked = 0;
    row.Claim.Add(&row, [&asked] { ++asked; });
    Button& button = *row.GetNode().FindByName("btnCollect")->GetComponent<Button>();
    const Node& mark = *row.GetNode().FindByName("colectedObj");
    struct Case {
        ClaimState state;
        bool buttonStays;
        bool button, marked;
    };
    const Case cases[] = {
        {ClaimState::Locked, false, false, false},   {ClaimState::Locked, true, false, false},
        {ClaimState::Claimable, false, true, false}, {ClaimState::Claimed, false, false, true},
        {ClaimState::Claimed, true, true, true},
    };
    for (const Case& shown : cases) {
        // Setting a state also ends the wait left by the previous case: the claimed row without a
        // button follows a claimable one that was pressed, and must not be waiting.
        row.SetState(shown.state, shown.buttonStays);
        const std::string which = fmt::format("state {}, stays {}", static_cast<int>(shown.state), shown.buttonStays);
        EXPECT_EQ(button.IsVisible(), shown.button) << which;
        EXPECT_EQ(mark.IsActiveInHierarchy(), shown.marked) << which;
        asked = 0;
        button.Click();
        // The second press falls into the wait begun by the first, so it must not ask again.
        button.Click();
        EXPECT_EQ(asked, shown.button ? 1 : 0) << which << ": once until the server answers";
        EXPECT_EQ(row.IsWaiting(), shown.button) << which;
    }
}

TEST_F(SharedWidgets, ThePageRowSlidesItsWindow) {
    struct Case {
        int width, total, page;
        std::string_view row;
    };
    // In the rows with gaps each ellipsis takes up a place: "1 ... 4 [5] ... 10" fills a width of
    // six. A total of zero still shows page 1.
    constexpr Case Cases[] = {{6, 0, 1, "[1]"},
                              {6, 2, 2, "1 [2]"},
                              {4, 5, 4, "1 2 3 [4] 5"},
                              {6, 6, 4, "1 2 3 [4] ... 6"},
                              {6, 6, 5, "1 ... 3 4 [5] 6"},
                              {6, 10, 5, "1 ... 4 [5] ... 10"},
                              {6, 10, 7, "1 ... [7] 8 9 10"},
                              {8, 20, 10, "1 ... 8 9 [10] 11 ... 20"}};
    for (const auto& [width, total, page, row] : Cases) {
        auto& selector = Make<SelectPage>(fmt::format(R"(<PageSelector maxPageInRow="{}"/>)", width));
        std::vector<int> chosen;
        selector.Init({&observer, [&](int number) { chosen.push_back(number); }});
        selector.UpdateTotalNumberPage(total);
        // On page 1 neither stepping down nor pressing a number may report a choice. The count at
        // the end allows just the steps up, so page 5 expects four reports.
        Click(selector, "btnDown");
        Click(selector, "buttonClick");
        for (int step = 1; step < page; ++step) {
            Click(selector, "btnUp");
        }
        EXPECT_EQ(Read(selector), row);
        EXPECT_EQ(std::ssize(chosen), page - 1) << row;
    }
}

TEST_F(SharedWidgets, ACountdownRunsWhileHiddenAndEndsOnce) {
    auto& countdown = Make<CountdownLabel>(R"(<Label component="CountdownLabel" pattern="Còn {}" ended="Hết"/>)");
    countdown.Ended.Add(&observer, [this] { heard.emplace_back("ended"); });
    // Remaining time is rounded up by default: 2500 ms reads as 3 seconds. After 2.1 seconds, most
    // of them hidden, 400 ms are left and read as 1.
    countdown.Start(2500);
    EXPECT_EQ(Read(countdown), "Còn 00:00:03");
    countdown.GetNode().SetActive(false);
    engine.Advance(2s);
    countdown.GetNode().SetActive(true);
    engine.Advance(100ms);
    EXPECT_EQ(Read(countdown), "Còn 00:00:01");
    engine.Advance(2s);
    EXPECT_EQ(Read(countdown), "Hết");
    EXPECT_EQ(heard, Lines{"ended"});

    // A deadline computed by plainly adding this to the clock would overflow and turn negative.
    countdown.Start(INT64_MAX);
    EXPECT_GT(countdown.RemainingMs(), 0);
}

TEST_F(SharedWidgets, ACountdownRoundedDownShowsTheWholeSecondsLeftAndThenItsEnd) {
    auto& clock = Make<CountdownLabel>(
        R"(<Label component="CountdownLabel" format="seconds" round="down" pattern="{}s" ended="Hết"/>)");
    clock.Start(2000);
    // The waits add up. After 20 ms, 1980 ms are left and read as 1; at 1000 ms it is still 1; at
    // 500 ms it reads 0, and the end text comes when the full 2000 ms have passed.
    const std::pair<std::chrono::milliseconds, std::string> steps[] = {
        {0ms, "2s"}, {20ms, "1s"}, {980ms, "1s"}, {500ms, "0s"}, {500ms, "Hết"}};
    for (const auto& [wait, shown] : steps) {
        engine.Advance(wait);
        EXPECT_EQ(Read(clock), shown) << wait.count();
    }
    EXPECT_FALSE(clock.IsCounting());
}

TEST_F(SharedWidgets, ACountdownOfHoursHasNoLeadingZerosAndAnEmptyEndClearsIt) {
    auto& reset = Make<CountdownLabel>(R"(<Label component="CountdownLabel" format="h:m:s" pattern=" {}" ended=""/>)");
    // 3,723 seconds are 1 hour, 2 minutes and 3 seconds.
    reset.Start(3'723'000);
    EXPECT_EQ(Read(reset), " 1:2:3");
    reset.Start(1000);
    EXPECT_EQ(Read(reset), " 0:0:1");
    engine.Advance(1s);
    EXPECT_EQ(Read(reset), "");
    EXPECT_FALSE(reset.IsCounting());

    // Here the "ended" attribute is absent, not empty, so the label keeps its last value of zero
    // instead of being cleared.
    auto& untold = Make<CountdownLabel>(R"(<Label component="CountdownLabel" format="seconds" pattern="{} giây"/>)");
    untold.Start(1000);
    engine.Advance(1s);
    EXPECT_EQ(Read(untold), "0 giây");
}

TEST_F(SharedWidgets, AFinalDotClearsItsFirstKindOnly) {
    auto& button = Make<Button>(R"(<Button><NoticeDot kinds="3 9" final="true"/></Button>)");
    const Node& dot = Part(button, "redot");
    EXPECT_FALSE(dot.IsActiveSelf());
    // Kind 9 is added first, yet the click clears 3: the order in the "kinds" attribute decides.
    // One request goes out, and the dot stays lit until 9 is removed as well.
    Ui().RedDots().AddDotActionToList(9);
    Ui().RedDots().AddDotActionToList(3);
    TakeRequests();
    button.Click();
    EXPECT_EQ(TakeRequests(), Lines{"2,74"});
    EXPECT_TRUE(dot.IsActiveSelf());
    Ui().RedDots().RemoveDotActionFormList(9);
    EXPECT_FALSE(dot.IsActiveSelf());
}

TEST_F(SharedWidgets, ASkillButtonShowsOnlyItsOwnCooldown) {
    auto& button = Make<BtnAttackSkill>("<SkillButton/>");
    const Image& shade = *Part(button, "iconCooldown").GetComponent<Image>();
    button.InitBtn(999, nullptr);
    button.UpdateCoolDown(120.4f, 300, 999);
    // This update is for another skill and must be ignored, or the label would read "5".
    button.UpdateCoolDown(5, 300, 1000);
    EXPECT_EQ(Read(button), "120");
    // 120.4 of 300 is 0.40133, so the shade uses the unrounded time while the label shows 120.
    EXPECT_NEAR(shade.FillAmount(), 0.40133f, 1e-4f);
    // A time far beyond the total shows no number, and the shade's fill stays at 1 instead of
    // 99999 / 300.
    button.UpdateCoolDown(99999, 300, 999);
    EXPECT_EQ(Read(button), "");
    EXPECT_EQ(shade.FillAmount(), 1);
}

TEST_F(SharedWidgets, PartyCellsShowNamesLiterallyAndOfferOnlyOpenParties) {
    auto& row = Templates::Instantiate<ItemToDoi>(ItemToDoi::TemplatePath, &Ui().GetPopupLayer());
    row.Setup({.Id = 4, .nameMaster = "<b>Gió", .Level = 1, .numberPlayer = 6});
    EXPECT_EQ(Read(row), "<b>Gió - Tân Binh 1 6/6 Đã đầy");
    // Setup runs again on the row that was just full, so the join button has to come back. The
    // second click finds the request already made and sends nothing.
    row.Setup({.Id = 4, .nameMaster = "Gió", .Level = 1, .numberPlayer = 3});
    TakeRequests();
    Click(row, "btnReqJoin");
    Click(row, "btnReqJoin");
    EXPECT_EQ(TakeRequests(), Lines{"2,62"});
    EXPECT_EQ(Read(row), "Gió - Tân Binh 1 3/6 Đã yêu cầu");

    auto& card = Templates::Instantiate<ItemUIInfoSmall>(ItemUIInfoSmall::TemplatePath, &Ui().GetPopupLayer());
    card.Setup("</color>x", "<#FF0000>y", 1, true);
    // Both names hold tags that would alter the colour if they were parsed, so they must be
    // readable as typed.
    EXPECT_THAT(Read(card), HasSubstr("Tên: </color>x  Bang Hội: <#FF0000>y "));
}

TEST_F(SharedWidgets, EventRowsAlternateAndCopyTheirCodeLiterally) {
    std::vector<ItemHoaHongGioiThieu*> rows;
    for (int stt = 1; stt <= 3; ++stt) {
        rows.push_back(&Templates::Instantiate<ItemHoaHongGioiThieu>("UI/Popup/ItemPrefab/ItemHoaHongGioiThieu",
                                                                     &Ui().GetPopupLayer()));
        rows.back()->Init(stt, {.nameMain = "<i>Lan", .Value = 12345});
    }
    // The amount is given in hundredths: 12345 reads as 123.45.
    EXPECT_EQ(Read(*rows[1]), "2 <i>Lan 123.45 Ngọc");
    const auto background = [](const ItemHoaHongGioiThieu* row) {
        return row->GetNode().FindByName("bg")->GetComponent<Image>()->GetSprite();
    };
    // Rows 1 and 3 share a background and row 2 differs, so the sprite follows the parity of the
    // number.
    EXPECT_EQ(background(rows[0]), background(rows[2]));
    EXPECT_NE(background(rows[0]), background(rows[1]));

    auto& gift = Templates::Instantiate<ItemGiftCode>("UI/Popup/ItemPrefab/ItemGiftCode", &Ui().GetPopupLayer());
    gift.Init("TET<b>2027");
    Click(gift, "btnCopy");
    // The clipboard must receive the raw code; a copy taken from escaped label text could carry
    // the escaping along.
    EXPECT_EQ(Service<Window>().Clipboard(), "TET<b>2027");
    const Label& toast = *CanvasNotice::Instance()->GetNode().FindByName("textNoticeTxt")->GetComponent<Label>();
    EXPECT_EQ(toast.VisibleText(), "Copy Gift Code TET<b>2027 Thành Công");
}

TEST_F(SharedWidgets, SkillIconsNameTheirSkillAndItsLevel) {
    auto& skill = Make<ItemIconNhanThuatUI>(R"(<SkillIcon component="ItemIconNhanThuatUI"/>)");
    skill.SetupIcon(1, 1);
    EXPECT_THAT(Read(skill), testing::StartsWith("0/10 "));
    SkillProperties basic;
    // The level in this record is what the icon writes before the slash, here against a limit of
    // 40, where the other setup call shows 10.
    basic.IdCharacter = basic.IndexSkill = 1;
    basic.LevelSkill = 5;
    skill.Setup(basic);
    EXPECT_THAT(Read(skill), testing::StartsWith("5/40 "));

    auto& art = Make<ItemIconBiThuatDeTuUI>(R"(<SkillIcon component="ItemIconBiThuatDeTuUI"/>)");
    // The argument counts from zero: 2 is shown as three stars.
    art.SetupLockChuDong(2);
    EXPECT_EQ(Read(art), "0/10 3 Sao để mở");
}

} // namespace
} // namespace solvarin
