/*
 * Plays the item guide through the client's own widgets and checks the rows on show and the
 * requests that reach the sandbox server. One journey leafs through groups and pages and opens a
 * row's source. The other starts at a bag item and follows the link in its hint to a confirmed
 * room change. Rows are picked by item id and links by probing the label, so both turn into taps
 * at real places on screen.
 */
#include "engine/widgets/Label.hpp"
#include "engine/widgets/UiSystem.hpp"
#include "items/guide/HuongDanItem.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using testing::HasSubstr;

constexpr std::int32_t Bean = 282;

class ItemGuideJourney : public Journey {
protected:
    void SetUp() override { EnterWorld("MayTrang", 1); }

    static std::vector<HuongDanItem*> Rows() {
        return Ui().GetPopupLayer().GetComponentsInChildren<HuongDanItem>(Search::ActiveOnly);
    }

    /// Taps "Nguồn gốc" on the row of the item.
    void TapSourceOf(std::int32_t item) {
        const auto rows = Rows();
        const auto row = std::ranges::find(rows, item, &HuongDanItem::itemInfoId);
        // A failed assertion leaves only this helper, not the test that called it; it keeps the
        // end iterator from being dereferenced below.
        ASSERT_NE(row, rows.end());
        (*row)->GetNode().SetName("wanted");
        // The row bears its own name just for this tap, so that the path means one row among many
        // alike.
        Tap("wanted/btnShowInfo");
        (*row)->GetNode().SetName("HuongDanItem");
    }

    /// Taps the label where its text is the link, as a finger would.
    void TapLink(const Target& label, std::string_view link) {
        Label& text = *WaitFor(label).GetComponent<Label>();
        const Rect rect = text.GetWidget().CanvasRect();
        // Probes lie 4 canvas units apart, starting 4 inside the corner: a label 20 high is tried
        // at 4, 8, 12 and 16. A link thinner than that could be missed.
        constexpr float Step = 4;
        for (float y = rect.min.y + Step; y < rect.max.y; y += Step) {
            for (float x = rect.min.x + Step; x < rect.max.x; x += Step) {
                if (text.LinkAt({x, y}) == link) {
                    // The label is probed in canvas coordinates while a tap needs window ones.
                    // Returning here ends both loops, so the link is tapped once.
                    return TapAt(Service<UiSystem>().CanvasToWindow().Point({x, y}));
                }
            }
        }
        FAIL() << "no link " << link;
    }

    template <class Record>
    std::size_t Asked(RequestId<Record> request) {
        // A request sent by the last tap needs a few frames to arrive before it can be counted.
        Wait(3 * FrameTime);
        return Server().RequestBodies(request).size();
    }
};

TEST_F(ItemGuideJourney, TheGuideIsLeafedThroughByGroupAndPage) {
    Tap(Text("Chỉ dẫn"));
    WaitFor("PopupHuongDan");
    EXPECT_EQ(Rows().size(), 20);
    Tap("selectPage/lastPage/buttonClick");
    WaitUntil([] { return Rows().size() == 13; }, "the second page");

    Tap(Text("Thuốc"));
    WaitUntil([] { return Rows().size() == 12; }, "the potions");
    // Twelve rows fit on one page, as the first page above held 20, so there is no last page to
    // offer.
    EXPECT_FALSE(Shows("selectPage/lastPage"));
    TapSourceOf(Bean);
    EXPECT_THAT(TextOf("PopupSearching/txtReceive"), HasSubstr("Thu hoạch tại Cây Đậu thần ở làng."));
}

TEST_F(ItemGuideJourney, AnItemsHintLeadsByItsLinkToTheBeanTree) {
    Tap(Text("Nhân vật"));
    WaitUntil([] { return !Ui().GetPopupLayer().GetComponentsInChildren<ItemSlotUI>(Search::ActiveOnly).empty(); });
    for (ItemSlotUI* slot : Ui().GetPopupLayer().GetComponentsInChildren<ItemSlotUI>(Search::ActiveOnly)) {
        if (slot->idInfoItem == Bean) {
            slot->GetNode().SetName("bean");
        }
    }
    Tap("bean/thisBtn");
    Tap("PopupShowInfoItem/btnHuongDan");
    WaitFor("PopupSearching");
    EXPECT_FALSE(Shows("PopupShowInfoItem"));
    // Joins sent before the link are counted first; only the difference of one is checked at the
    // end.
    const std::size_t joins = Asked(Request::SendJoinRoom);
    TapLink("PopupSearching/txtReceive", "1");
    EXPECT_FALSE(Shows("PopupSearching"));
    Tap(Text("Đồng ý"));
    EXPECT_EQ(Asked(Request::SendJoinRoom), joins + 1);
}

} // namespace
} // namespace solvarin
