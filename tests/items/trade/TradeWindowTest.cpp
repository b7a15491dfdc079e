/*
 * Opens the trade window for two different players and measures its laid-out rectangles: both
 * panels must be filled, keep their slots inside and be about equally wide. Positions are read
 * from the canvas, so LayoutNow has to run after the window opens and before anything is measured.
 */
#include "characters/model/PlayerProperties.hpp"
#include "engine/widgets/UiSystem.hpp"
#include "items/trade/PopupTrade.hpp"
#include "tests/support/ScreenTest.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <algorithm>
#include <vector>

namespace solvarin {
namespace {

class TradeWindow : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Ui().Init();
        me.PlayerID = MyId;
        me.PlayerName = "Mây";
        me.PlayerLevel = 1;
        me.TypeCharacter = TypeCharacter::KHAVU;
        partner.PlayerID = 7;
        partner.PlayerName = "Lan";
        partner.PlayerLevel = 3;
        partner.TypeCharacter = TypeCharacter::LACKHE;
    }

    /// The tallest band of the panel, from its top to its foot, in which nothing of it shows.
    static float TallestEmptyBand(Node& panel) {
        const Rect frame = Widget::Of(panel).CanvasRect();
        std::vector<Rect> shown{Widget::Of(*panel.FindByName("avatars")).CanvasRect(),
                                Widget::Of(*panel.FindByName("Vangs")->Parent()).CanvasRect()};
        // Hidden slots are left out, so the room they would take counts as empty.
        for (ItemSlotUI* slot : panel.GetComponentsInChildren<ItemSlotUI>(Search::ActiveOnly)) {
            shown.push_back(Widget::Of(slot->GetNode()).CanvasRect());
        }
        std::ranges::sort(shown, {}, [](const Rect& rect) { return rect.min.y; });
        float tallest = 0;
        float reached = frame.min.y;
        // Goes down the panel by top edges, with reached as the lowest foot so far. In a frame
        // from 0 to 100 with parts at 10-30, 20-50 and 70-90, the gaps are 10, none and 20, then
        // 10 at the foot, so the result is 20.
        for (const Rect& rect : shown) {
            tallest = std::max(tallest, rect.min.y - reached);
            // The maximum keeps a short part beside a taller one from moving the foot back up.
            reached = std::max(reached, rect.max.y);
        }
        return std::max(tallest, frame.max.y - reached);
    }

    PlayerProperties me;
    PlayerProperties partner;
};

TEST_F(TradeWindow, EachOfferFillsItsPanelAndBothPanelsAreAlike) {
    PopupTrade& window = Open<PopupTrade>(me, partner);
    Service<UiSystem>().LayoutNow();
    Node& mine = Find(window, "mySide");
    Node& theirs = Find(window, "TabTrade");
    // One slot of the player's own panel is the measure for both panels.
    const float slot = Widget::Of(mine.GetComponentInChildren<ItemSlotUI>()->GetNode()).CanvasRect().Height();
    for (Node* panel : {&mine, &theirs}) {
        // A band as tall as a row of slots with nothing in it would leave the panel half bare.
        EXPECT_LT(TallestEmptyBand(*panel), slot / 2) << panel->Name();
        const Rect frame = Widget::Of(*panel).CanvasRect();
        for (ItemSlotUI* cell : panel->GetComponentsInChildren<ItemSlotUI>(Search::ActiveOnly)) {
            const Rect rect = Widget::Of(cell->GetNode()).CanvasRect();
            EXPECT_TRUE(frame.Contains(rect.min) && frame.Contains(rect.max)) << panel->Name();
        }
    }
    EXPECT_NEAR(Widget::Of(mine).CanvasRect().Width(), Widget::Of(theirs).CanvasRect().Width(), 1);
    EXPECT_EQ(Text(window, "mySide/names"), "Mây");
    EXPECT_EQ(Text(window, "TabTrade/names"), "Lan");
}

} // namespace
} // namespace solvarin
