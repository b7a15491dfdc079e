/*
 * Exercises HUD widgets inside the running UI that the map fixture provides. Nodes are looked up
 * by name from the UI root, driven through their own methods, and judged by the text, sprite,
 * sibling order or outgoing request that results. The joystick test is the exception: it calls a
 * static function and needs no fixture. The last test pins which HUD nodes count as screens, the
 * property that hides the world's labels beneath them.
 */
#include "core/notices/CanvasNotice.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/widgets/UiSystem.hpp"
#include "tests/world/MapFixture.hpp"
#include "ui/hud/HudCanvases.hpp"
#include "ui/hud/controls/PanelJoystick.hpp"
#include "ui/hud/idle/BattleUiPopup.hpp"
#include "ui/hud/idle/PanelFusionEfx.hpp"
#include "ui/hud/popups/PopupKhuVucItem.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {
namespace {

class Hud : public MapFixture {
protected:
    // The search starts at the UI root and yields one node, so a name shared by several screens is
    // ambiguous here. Look under the screen's own node in that case, as the strip test does.
    static Node& Named(std::string_view name) { return *Ref<Node>(Ui().GetNode().FindByName(name)); }
    static std::string TextOf(std::string_view name) { return Named(name).GetComponent<Label>()->VisibleText(); }

    // Each call instantiates another row under the popup layer; the reference stays good as long
    // as that node lives in the UI tree.
    static PopupKhuVucItem& AreaRow() {
        Node& row = Templates::Instantiate("UI/Popup/KhuVuc/ItemKhuVucUi", &Ui().GetPopupLayer());
        return *row.GetComponent<PopupKhuVucItem>();
    }
};

// Each axis gives -1, 0 or 1 by itself. Exactly 0.25 is still dead and 0.26 counts, but on y the
// slightest negative offset, such as -0.01, already means down.
TEST(Joystick, TheDeadZoneIsAQuarterExceptDownwards) {
    const std::pair<Vec2, Vec2> cases[] = {
        {{0, 0}, {0, 0}},      {{0.25f, 0.25f}, {0, 0}}, {{0.26f, 0.26f}, {1, 1}},
        {{-0.25f, 0}, {0, 0}}, {{-0.26f, 0}, {-1, 0}},   {{0, -0.01f}, {0, -1}},
    };
    for (const auto& [offset, direction] : cases) {
        EXPECT_EQ(PanelJoystick::DirectionOf(offset), direction) << offset.x << " " << offset.y;
    }
}

// With 30 places the image changes at 10 and at 20, and 30 of 30 still shares the image of 20. A
// count above the maximum, or a maximum of zero, yields no image.
TEST_F(Hud, AnAreaIsEmptyHalfOrFullByThirds) {
    const PopupKhuVucItem& row = AreaRow();
    EXPECT_EQ(row.GetStatusImage(9, 30), row.GetStatusImage(0, 30));
    EXPECT_NE(row.GetStatusImage(10, 30), row.GetStatusImage(9, 30));
    EXPECT_NE(row.GetStatusImage(20, 30), row.GetStatusImage(19, 30));
    EXPECT_EQ(row.GetStatusImage(30, 30), row.GetStatusImage(20, 30));
    EXPECT_FALSE(row.GetStatusImage(31, 30));
    EXPECT_FALSE(row.GetStatusImage(0, 0));
}

TEST_F(Hud, AGreatWarRowShowsItsAreasBonusAndJoinsThere) {
    Join();
    PopupKhuVucItem& row = AreaRow();
    const AreaInfoPB areas[] = {{.idArea = 2}, {.idArea = 1}, {.idArea = 99}};
    row.LoadDataDaiChienGiaToc(areas, 0, 0, 5, Ui());
    EXPECT_EQ(TextOf("TxtBuff"), "(+15% Hp gốc)");

    // The same row is loaded again, so the bonus text of the first load has to be cleared and not
    // merely left unset.
    row.LoadDataDaiChienGiaToc(areas, 2, 0, 5, Ui());
    EXPECT_EQ(TextOf("TxtBuff"), "");
    row.OnclickMove(0);
    EXPECT_EQ(TakeCount("11,10"), 1);
}

TEST_F(Hud, ALiftedMenuButtonKeepsItsPlaceInTheRow) {
    Node& row = Named("holderBtnRect1");
    Node& button = row.Child(1);
    const float width = Widget::Of(row).PreferredWidth();
    Widget::Of(button).LiftTo(Ui().GetPopupLayer());
    EXPECT_EQ(Widget::Of(row).PreferredWidth(), width);

    button.SetParent(&row);
    EXPECT_EQ(&row.Child(1), &button);
    EXPECT_FALSE(row.Find("fakebtn")->IsActiveSelf());
}

TEST_F(Hud, TheEventBattlesStripCountsDownAndHidesForAnUnknownState) {
    Ui().Popups().OpenBattleUIPopup();
    engine.Advance(1s);
    auto& strip = *Named("BattleUiPopup").GetComponent<BattleUiPopup>();
    strip.Show(7, 62'900, 0, "Đồi");
    Ui().Popups().UpdateCountRegis(1200);
    engine.Advance(500ms);
    // By the strip's own labels: other screens have a time too.
    const auto text = [&](std::string_view name) {
        return strip.GetNode().FindByName(name)->GetComponent<Label>()->VisibleText();
    };
    EXPECT_EQ(text("txtTime"), "1 Phút 1 Giây ");
    EXPECT_EQ(text("txtInfo"), "Số người tham gia: 1,200");

    strip.Show(4, 1000, 0, "");
    EXPECT_FALSE(strip.IsVisible());
}

TEST_F(Hud, TheFusionFlashLiesBehindThePanelsAndCanPlayAgain) {
    PanelFusionEfx& flash = Ui().GetCanvasInfoFreze().GetComponent<PanelCanvasInfoFreze>()->GetPanelFusionEfx();
    EXPECT_EQ(flash.GetNode().SiblingIndex(), 0);
    // Closing first puts the animator through its other state, so "opensplit" afterwards shows
    // that a replay starts.
    flash.CloseSplitEfx();
    flash.OpenSplitEfx();
    EXPECT_EQ(Named("_animatorSplit").GetComponent<Animator>()->CurrentState(), "opensplit");
}

TEST_F(Hud, WhatLiesOverTheWorldHidesTheWorldsLabelsAsThePanelsDo) {
    // A count or a name under the pad would read as a part of it, as under the quest tracker; one that peeks out round
    // a skill's button or a toast reads as a scrap.
    const auto isScreen = [](Node& node) { return Service<UiSystem>().IsScreen(*node.GetComponent<Widget>()); };
    for (const std::string_view name : {"joystickBackground", "scrollLog"}) {
        EXPECT_TRUE(isScreen(Named(name))) << name;
    }
    // The first six slots have a key and a socket; the others show nothing while they are empty.
    for (int slot = 1; slot <= 10; ++slot) {
        Node& place = Named(fmt::format("Slot{}", slot));
        EXPECT_TRUE(isScreen(*place.FindByName("ListBtnNhanThuat"))) << "the button of slot " << slot;
        EXPECT_FALSE(isScreen(place)) << "slot " << slot;
        if (slot <= 6) {
            EXPECT_TRUE(isScreen(place.Child(0))) << "the socket of slot " << slot;
        }
    }
    EXPECT_TRUE(isScreen(*CanvasNotice::Instance()->GetNode().FindByName("textNoticeObj"))) << "the toast";
}

} // namespace
} // namespace solvarin
